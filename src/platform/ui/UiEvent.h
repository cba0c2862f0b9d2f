#pragma once
#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

// What a button, toggle or slider calls when used. Listeners added in code run after the
// calls set in the template ("persistent" calls: a message by name to an object, as
// SendMessage sends it), each in the order added. Listeners may add or remove listeners
// while the event runs; the change counts from the next Invoke.
//   button.onClick.RemoveAllListeners();          // code's listeners only
//   button.onClick.AddListener([this] { OnClose(); });
template <typename... Args>
class UiEvent {
public:
    using Listener = std::function<void(Args...)>;

    // Set in templates (the owner describes them): targets[i] receives methods[i].
    std::vector<Ref<GameObject>> persistentTargets;
    std::vector<std::string> persistentMethods;

    // Returns an id for RemoveListener.
    int AddListener(Listener listener) {
        _listeners.push_back({++_lastId, std::move(listener)});
        return _lastId;
    }
    void RemoveListener(int id) {
        std::erase_if(_listeners, [id](const Entry& entry) { return entry.id == id; });
    }
    void RemoveAllListeners() { _listeners.clear(); }
    size_t ListenerCount() const { return _listeners.size(); }

    void Invoke(Args... args) {
        size_t persistent = std::min(persistentTargets.size(), persistentMethods.size());
        std::vector<Ref<GameObject>> targets(persistentTargets.begin(),
                                             persistentTargets.begin() + persistent);
        std::vector<std::string> methods(persistentMethods.begin(), persistentMethods.begin() + persistent);
        std::vector<Entry> listeners = _listeners;
        for (size_t i = 0; i < persistent; ++i)
            if (GameObject* target = targets[i].Get()) target->SendMessage(methods[i]);
        for (Entry& entry : listeners)
            if (entry.call) entry.call(args...);
    }

private:
    struct Entry {
        int id;
        Listener call;
    };
    std::vector<Entry> _listeners;
    int _lastId = 0;
};
