#pragma once
#include "platform/app/sdl/KeySteering.h"
#include "platform/app/sdl/Letterbox.h"
#include "platform/app/sdl/WindowInput.h"

union SDL_Event;

// The window's SDL events as the game's input, by WindowInput's rules (one pointer for
// mouse and touch, the letterbox, the desktop's key names and the steering keys). The
// mouse events SDL makes up from touches are dropped, so a tap counts once. F3, F11 and
// F12 belong to the front end and are not passed on.
class SdlInput {
public:
    enum class Action { None, Quit, Resized, ToggleFullscreen, SaveScreenshot, ToggleFrameOverlay };

    explicit SdlInput(KeySteering& steering) : _window(steering) {}

    // Feeds what the event means to Input and says what the front end must do about it.
    // `dragThreshold` is the event system's, for the virtual finger the keys drive.
    Action Handle(const SDL_Event& event, const Letterbox& box, float dragThreshold);
    // Lifts the pointer and every key (the window lost focus: nothing may stick).
    void ReleaseAll(float dragThreshold) { _window.ReleaseAll(dragThreshold); }
    // Forgets what is held without a word to Input (a new engine starts with nothing held).
    void Forget() { _window.Forget(); }
    bool PointerHeld() const { return _window.PointerHeld(); }

private:
    Action Key(const SDL_Event& event, bool down);

    WindowInput _window;
};
