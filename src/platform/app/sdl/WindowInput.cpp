/*
 * Merges the mouse, fingers and steering keys into one pointer and a set of held keys, and feeds
 * Input from them. A press inside the game area makes its source the holder, and until that source
 * lets go, other presses, moves and releases are ignored. The held set pairs key-downs with
 * key-ups.
 */
#include "platform/app/sdl/WindowInput.h"

#include <optional>

#include "platform/ui/Input.h"

namespace {

std::optional<KeySteering::Side> SteeringSide(const std::string& name) {
    if (name == "Left" || name == "A") return KeySteering::Side::Left;
    if (name == "Right" || name == "D") return KeySteering::Side::Right;
    return std::nullopt;
}

}  // namespace

bool WindowInput::Holds(Holder holder, int64_t finger) const {
    // Finger ids matter only between fingers; the mouse is a single holder.
    return _holder == holder && (holder != Holder::Finger || _finger == finger);
}

void WindowInput::PointerDown(Holder holder, int64_t finger, Vector2 window, const Letterbox& box,
                              float dragThreshold) {
    Vector2 at = box.WindowToGame(window);
    if (_holder != Holder::None || !box.InGame(at)) return;
    // Comes before the new press is fed, so the virtual finger's release is not mixed into the
    // hand's drag.
    _steering.Lift(dragThreshold);  // the hand takes the pointer from the keys
    _holder = holder;
    _finger = finger;
    _last = at;
    Input::FeedPointerDown(at);
}

void WindowInput::PointerMove(Holder holder, int64_t finger, Vector2 window, const Letterbox& box) {
    Vector2 at = box.WindowToGame(window);
    if (Holds(holder, finger)) {
        // A drag that leaves the game area goes on along its edge. The point is kept for
        // ReleaseAll, which has no event to take one from.
        _last = box.ClampToGame(at);
        Input::FeedPointerMove(_last);
    } else if (_holder == Holder::None && holder == Holder::Mouse && !_steering.Dragging() &&
               box.InGame(at)) {
        Input::FeedPointerMove(at);  // hovering
    }
}

void WindowInput::PointerUp(Holder holder, int64_t finger, Vector2 window, const Letterbox& box) {
    if (!Holds(holder, finger)) return;
    _last = box.ClampToGame(box.WindowToGame(window));
    Input::FeedPointerUp(_last);
    _holder = Holder::None;
}

void WindowInput::Key(const std::string& name, bool down) {
    if (name.empty()) return;
    // Steering keys are also fed to Input by name below, like other keys.
    if (auto side = SteeringSide(name)) _steering.SetHeld(*side, down);
    if (down && !_keysHeld.count(name)) {
        _keysHeld.insert(name);
        Input::FeedKeyDown(name);
    } else if (!down && _keysHeld.erase(name)) {
        // Fed only for a key still in the set, so a release arriving after ReleaseAll is dropped.
        Input::FeedKeyUp(name);
    }
}

void WindowInput::Forget() {
    _holder = Holder::None;
    _keysHeld.clear();
    _steering.Forget();
}

void WindowInput::ReleaseAll(float dragThreshold) {
    // Ends the press at its last known point, before the steering and the keys are let go.
    if (_holder != Holder::None) Input::FeedPointerUp(_last);
    _holder = Holder::None;
    _steering.Reset(dragThreshold);
    for (const std::string& name : _keysHeld) Input::FeedKeyUp(name);
    _keysHeld.clear();
}
