/*
 * Queues pointer and key events as they are fed and turns them into per-frame state in BeginFrame.
 * Held state carries over between frames, while the down and up marks are rebuilt each time. Names
 * are lower-cased both when queued and when asked for, so they meet in the sets.
 */
#include "platform/ui/InputState.h"

#include <cctype>

std::string InputState::Normalize(std::string_view name) {
    std::string lower(name);
    for (char& c : lower) c = char(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

void InputState::KeyDown(std::string_view name) {
    _keyQueue.push_back({true, Normalize(name)});
}

void InputState::KeyUp(std::string_view name) {
    _keyQueue.push_back({false, Normalize(name)});
}

void InputState::BeginFrame(float unscaledDeltaTime) {
    // Runs before the queue is taken, so what the gesture feeds applies this same frame.
    if (!_gestures.empty() && _gestures.front().Advance(*this, unscaledDeltaTime)) _gestures.pop_front();
    _pointerWentDown = _pointerWentUp = false;
    _keysDown.clear();
    _keysUp.clear();
    _framePointer.swap(_queue);
    _queue.clear();
    for (const PointerEvent& event : _framePointer) {
        _pointerPosition = event.position;
        if (event.kind == PointerEvent::Kind::Down) {
            _pointerHeld = true;
            _pointerWentDown = true;
        } else if (event.kind == PointerEvent::Kind::Up) {
            // An up without a held pointer is no release, but it must not erase one seen earlier
            // this frame.
            _pointerWentUp = _pointerHeld || _pointerWentUp;
            _pointerHeld = false;
        }
    }
    for (const KeyEvent& event : _keyQueue) {
        if (event.down) {
            // Inserting a name already held reports false, so a repeated down is not a new press.
            if (_keysHeld.insert(event.name).second) _keysDown.insert(event.name);
        } else if (_keysHeld.erase(event.name) > 0) {
            _keysUp.insert(event.name);
        }
    }
    _keyQueue.clear();
}

bool InputState::Key(std::string_view name) const {
    return _keysHeld.count(Normalize(name)) > 0;
}

bool InputState::KeyWentDown(std::string_view name) const {
    return _keysDown.count(Normalize(name)) > 0;
}

bool InputState::KeyWentUp(std::string_view name) const {
    return _keysUp.count(Normalize(name)) > 0;
}
