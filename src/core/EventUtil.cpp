#include "core/EventUtil.h"

EventSender<EventKey, EventArg>& EventUtil::Sender() {
    static EventSender<EventKey, EventArg> sender;
    return sender;
}

void EventUtil::AddListener(EventKey eventType, Handler handler) {
    Sender().AddListener(eventType, std::move(handler));
}

void EventUtil::RemoveListener(EventKey eventType, const Handler& handler) {
    Sender().RemoveListener(eventType, handler);
}

bool EventUtil::HasListener(EventKey eventType) {
    return Sender().HasListener(eventType);
}

void EventUtil::SendMessage(EventKey eventType) {
    Sender().SendMessage(eventType, std::nullopt);
}

void EventUtil::SendMessage(EventKey eventType, EventArg eventArg) {
    Sender().SendMessage(eventType, eventArg);
}

void EventUtil::Clear() {
    Sender().Clear();
}
