/*
 * Replays a scripted gesture through the InputState, one step per Advance call. The factories fill
 * in just the fields their kind uses; the owner calls Advance once a frame and must stop after it
 * returns true, since the frame and time counts do not start over.
 */
#include "platform/ui/detail/Gesture.h"

#include "platform/ui/InputState.h"

namespace detail {

Gesture Gesture::Tap(Vector2 at) {
    Gesture g;
    g._kind = Kind::Tap;
    g._from = g._to = at;
    return g;
}

Gesture Gesture::Drag(Vector2 from, Vector2 to, float seconds) {
    Gesture g;
    g._kind = Kind::Drag;
    g._from = from;
    g._to = to;
    g._seconds = seconds;
    return g;
}

Gesture Gesture::Key(std::string name) {
    Gesture g;
    g._kind = Kind::Key;
    g._key = std::move(name);
    return g;
}

bool Gesture::Advance(InputState& input, float unscaledDeltaTime) {
    int frame = _frame++;
    if (_kind == Kind::Key) {
        if (frame == 0)
            input.KeyDown(_key);
        else
            input.KeyUp(_key);
        return frame > 0;
    }
    if (frame == 0) {
        input.PointerDown(_from);
        return false;
    }
    if (_kind == Kind::Tap) {
        input.PointerUp(_to);
        return true;
    }
    _elapsed += unscaledDeltaTime;
    // Frame times summed in floats fall a hair short of a whole number of frames.
    bool done = _elapsed >= _seconds - 1e-4f;
    // Done is tested first, so a drag of 0 seconds avoids dividing by zero and the last move lands
    // on _to.
    float t = done ? 1 : _elapsed / _seconds;
    input.PointerMove(_from + (_to - _from) * t);
    if (!done) return false;
    input.PointerUp(_to);
    return true;
}

}  // namespace detail
