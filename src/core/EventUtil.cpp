/*
 * Passes the static bus calls on to one shared sender, and records each message before dispatch,
 * even when nobody listens.
 */
#include "core/EventUtil.h"

EventSender<EventKey, EventArg>& EventUtil::Sender() {
    // Built on the first call, so even another file's static initialiser can add a listener.
    static EventSender<EventKey, EventArg> sender;
    return sender;
}

std::optional<SentEvent>& EventUtil::Last() {
    static std::optional<SentEvent> last;
    return last;
}

const std::optional<SentEvent>& EventUtil::LastSent() {
    return Last();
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
    // Handlers get an empty argument, which stays distinct from a sent 0.
    SendMessage(eventType, std::nullopt);
}

void EventUtil::SendMessage(EventKey eventType, EventArg eventArg) {
    // Kept before the handlers run, so one that sends again leaves its own as the last.
    Last() = SentEvent{eventType, eventArg};
    Sender().SendMessage(eventType, eventArg);
}

void EventUtil::Clear() {
    // Called from a handler, this does not stop the send under way, which walks its own snapshot.
    Sender().Clear();
    Last().reset();
}
