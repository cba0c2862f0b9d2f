#pragma once
#include <algorithm>
#include <map>
#include <vector>

#include "core/EventHandler.h"

// A keyed publish/subscribe dispatcher. Each key keeps its handlers in the order they were
// added (the same handler may be there twice); a key stays in the map only while it has a
// live handler.
//
// Sending calls a snapshot of the key's handlers: a handler that adds or removes listeners
// while it runs changes the next send, not this one. A handler whose owner was destroyed,
// even by an earlier handler of the same send, is skipped and dropped.
template <typename TKey, typename TValue>
class EventSender {
public:
    using Handler = EventHandler<TValue>;

    void AddListener(const TKey& eventType, Handler handler) {
        std::vector<Handler>& handlers = _dict[eventType];
        DropDead(handlers);
        handlers.push_back(std::move(handler));
    }

    // Removes every occurrence of an equal handler; nothing happens for an unknown key.
    void RemoveListener(const TKey& eventType, const Handler& handler) {
        auto found = _dict.find(eventType);
        if (found == _dict.end()) return;
        std::erase_if(found->second, [&](const Handler& h) { return h == handler || !h.IsAlive(); });
        if (found->second.empty()) _dict.erase(found);
    }

    bool HasListener(const TKey& eventType) const {
        auto found = _dict.find(eventType);
        return found != _dict.end() && std::any_of(found->second.begin(), found->second.end(),
                                                   [](const Handler& h) { return h.IsAlive(); });
    }

    void SendMessage(const TKey& eventType, const TValue& eventArg) {
        auto found = _dict.find(eventType);
        if (found == _dict.end()) return;
        DropDead(found->second);
        if (found->second.empty()) {
            _dict.erase(found);
            return;
        }
        const std::vector<Handler> snapshot = found->second;
        for (const Handler& handler : snapshot) handler.Invoke(eventArg);
    }

    void Clear() { _dict.clear(); }

private:
    static void DropDead(std::vector<Handler>& handlers) {
        std::erase_if(handlers, [](const Handler& h) { return !h.IsAlive(); });
    }

    std::map<TKey, std::vector<Handler>> _dict;
};
