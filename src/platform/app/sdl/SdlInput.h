#pragma once
#include <cstdint>
#include <set>
#include <string>

#include "platform/app/sdl/KeySteering.h"
#include "platform/app/sdl/Letterbox.h"

union SDL_Event;

// The window's events as the game's input. Mouse and touch are one pointer: whichever
// goes down first has it until it goes up (other fingers are ignored meanwhile), and the
// mouse events SDL makes up from touches are dropped, so a tap counts once. Points are
// turned into game pixels through the letterbox; a press on the bars is not the game's,
// a held pointer that leaves the game area is held at its edge. Keys go to the game by
// their SDL names ("Escape", "Space", "Left", "A"); the arrows and A/D also steer
// (KeySteering). F3, F11 and F12 belong to the front end and are not passed on.
class SdlInput {
public:
    enum class Action { None, Quit, Resized, ToggleFullscreen, SaveScreenshot, ToggleFrameOverlay };

    explicit SdlInput(KeySteering& steering) : _steering(steering) {}

    // Feeds what the event means to Input and says what the front end must do about it.
    // `dragThreshold` is the event system's, for the virtual finger the keys drive.
    Action Handle(const SDL_Event& event, const Letterbox& box, float dragThreshold);
    // Lifts the pointer and every key (the window lost focus: nothing may stick).
    void ReleaseAll(float dragThreshold);
    // Forgets what is held without a word to Input (a new engine starts with nothing held).
    void Forget();

    bool PointerHeld() const { return _holder != Holder::None; }

private:
    enum class Holder { None, Mouse, Finger };

    void PointerDown(Holder holder, int64_t finger, Vector2 window, const Letterbox& box,
                     float dragThreshold);
    void PointerMove(Holder holder, int64_t finger, Vector2 window, const Letterbox& box);
    void PointerUp(Holder holder, int64_t finger, Vector2 window, const Letterbox& box);
    Action Key(const SDL_Event& event, bool down);
    bool Holds(Holder holder, int64_t finger) const;

    KeySteering& _steering;
    Holder _holder = Holder::None;
    int64_t _finger = 0;
    Vector2 _last{0, 0};  // game pixels
    std::set<std::string> _keysHeld;
};
