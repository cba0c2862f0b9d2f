#pragma once
#include <string>

#include "platform/math/Math.h"

class InputState;

namespace detail {

// A scripted touch or key press, played out over frames as a finger would: a tap goes
// down in one frame and up in the next; a drag goes down, moves evenly over its seconds
// (on real time) and goes up where it ends; a key is held for one frame.
class Gesture {
public:
    static Gesture Tap(Vector2 at);
    static Gesture Drag(Vector2 from, Vector2 to, float seconds);
    static Gesture Key(std::string name);

    // Feeds this frame's part into `input`; true once the gesture is over.
    bool Advance(InputState& input, float unscaledDeltaTime);

private:
    enum class Kind { Tap, Drag, Key };
    Kind _kind = Kind::Tap;
    Vector2 _from{0, 0};
    Vector2 _to{0, 0};
    float _seconds = 0;
    std::string _key;
    int _frame = 0;
    float _elapsed = 0;
};

}  // namespace detail
