#pragma once
#include <optional>

#include "core/EventEnum.h"
#include "core/EventHandler.h"
#include "core/EventKey.h"
#include "core/EventSender.h"

// What an event carries: an int, or nothing.
using EventArg = std::optional<int>;

// One message as it was sent.
struct SentEvent {
    EventKey key;
    EventArg arg;
};

// The game's one event bus, keyed by any enumeration value (EventEnum in practice).
//
//   EventUtil::AddListener(EventEnum::UpGold, *this, &BattleHud::UpGold);  // void UpGold(EventArg)
//   EventUtil::SendMessage(EventEnum::EndWinGold, endGold);
//   EventUtil::RemoveListener(EventEnum::UpGold, *this, &BattleHud::UpGold);
//
// Listeners are held weakly: one whose object was destroyed is never called, so a listener
// that is never removed costs nothing once its owner is gone.
class EventUtil {
public:
    using Handler = EventHandler<EventArg>;

    static void AddListener(EventKey eventType, Handler handler);
    static void RemoveListener(EventKey eventType, const Handler& handler);
    template <typename Owner, typename Class>
    static void AddListener(EventKey eventType, Owner& owner, void (Class::*method)(EventArg)) {
        AddListener(eventType, Handler(owner, method));
    }
    template <typename Owner, typename Class>
    static void RemoveListener(EventKey eventType, Owner& owner, void (Class::*method)(EventArg)) {
        RemoveListener(eventType, Handler(owner, method));
    }

    static bool HasListener(EventKey eventType);
    static void SendMessage(EventKey eventType);  // with no argument
    static void SendMessage(EventKey eventType, EventArg eventArg);
    static void Clear();  // also forgets the last message sent

    // The last message sent, with or without listeners; none since the start or Clear.
    static const std::optional<SentEvent>& LastSent();

private:
    // Made on first use and kept for the whole run.
    static EventSender<EventKey, EventArg>& Sender();
    static std::optional<SentEvent>& Last();
};
