#pragma once
#include <cstdint>
#include <set>
#include <string>

#include "platform/app/sdl/KeySteering.h"
#include "platform/app/sdl/Letterbox.h"

// A window's pointer and keys as the game's input, whatever the window system (SdlInput
// on the desktop, WebInput in a page decode their events into these calls). Mouse and
// touch are one pointer: whichever goes down first has it until it goes up (other fingers
// are ignored meanwhile). Points come in window points and are turned into game pixels
// through the letterbox; a press on the bars is not the game's, a held pointer that
// leaves the game area is held at its edge. Keys go to the game by the desktop's names
// ("Escape", "Space", "Left", "A"); the arrows and A/D also steer (KeySteering).
class WindowInput {
public:
    enum class Holder { None, Mouse, Finger };

    explicit WindowInput(KeySteering& steering) : _steering(steering) {}

    void PointerDown(Holder holder, int64_t finger, Vector2 window, const Letterbox& box,
                     float dragThreshold);
    void PointerMove(Holder holder, int64_t finger, Vector2 window, const Letterbox& box);
    void PointerUp(Holder holder, int64_t finger, Vector2 window, const Letterbox& box);
    void Key(const std::string& name, bool down);
    // Lifts the pointer and every key (the window lost focus: nothing may stick).
    void ReleaseAll(float dragThreshold);
    // Forgets what is held without a word to Input (a new engine starts with nothing held).
    void Forget();
    bool PointerHeld() const { return _holder != Holder::None; }

private:
    bool Holds(Holder holder, int64_t finger) const;

    KeySteering& _steering;
    Holder _holder = Holder::None;
    int64_t _finger = 0;
    Vector2 _last{0, 0};  // game pixels
    std::set<std::string> _keysHeld;
};
