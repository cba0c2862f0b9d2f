/*
 * Turns SDL events into pointer and key calls on WindowInput, and returns an action for what the
 * front end must do itself. Mouse and finger events meet in the same three pointer calls, in
 * window points, told apart by holder and finger id. SDL can make mouse events from touches and
 * touches from the mouse; both kinds are dropped, so one gesture is fed once.
 */
#include "platform/app/sdl/SdlInput.h"

#include <SDL2/SDL.h>

namespace {

// SDL gives finger positions as a share of the window: x = 0.5 in a window 540 points wide becomes
// 270, the unit mouse events already use.
Vector2 FingerInWindow(const SDL_TouchFingerEvent& finger, const Letterbox& box) {
    return {finger.x * float(box.WindowWidth()), finger.y * float(box.WindowHeight())};
}

}  // namespace

SdlInput::Action SdlInput::Handle(const SDL_Event& event, const Letterbox& box, float dragThreshold) {
    switch (event.type) {
        case SDL_QUIT: return Action::Quit;
        case SDL_WINDOWEVENT:
            // The releases of whatever is held now would go to another window, so they are fed
            // here.
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) ReleaseAll(dragThreshold);
            // SDL sends this one for size changes made by the program as well as by the user.
            if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) return Action::Resized;
            return Action::None;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT)
                return Action::None;
            if (event.type == SDL_MOUSEBUTTONDOWN)
                _window.PointerDown(WindowInput::Holder::Mouse, 0,
                                    {float(event.button.x), float(event.button.y)}, box, dragThreshold);
            else
                _window.PointerUp(WindowInput::Holder::Mouse, 0,
                                  {float(event.button.x), float(event.button.y)}, box);
            return Action::None;
        case SDL_MOUSEMOTION:
            if (event.motion.which != SDL_TOUCH_MOUSEID)
                _window.PointerMove(WindowInput::Holder::Mouse, 0,
                                    {float(event.motion.x), float(event.motion.y)}, box);
            return Action::None;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // Touches SDL makes up from the mouse are the mouse's, already handled.
            if (event.tfinger.touchId == SDL_MOUSE_TOUCHID) return Action::None;
            Vector2 at = FingerInWindow(event.tfinger, box);
            int64_t finger = event.tfinger.fingerId;
            if (event.type == SDL_FINGERDOWN)
                _window.PointerDown(WindowInput::Holder::Finger, finger, at, box, dragThreshold);
            if (event.type == SDL_FINGERMOTION)
                _window.PointerMove(WindowInput::Holder::Finger, finger, at, box);
            if (event.type == SDL_FINGERUP) _window.PointerUp(WindowInput::Holder::Finger, finger, at, box);
            return Action::None;
        }
        case SDL_KEYDOWN: return Key(event, true);
        case SDL_KEYUP: return Key(event, false);
        default: return Action::None;
    }
}

SdlInput::Action SdlInput::Key(const SDL_Event& event, bool down) {
    SDL_Keycode key = event.key.keysym.sym;
    // Repeats are left out, or holding F11 would keep toggling fullscreen.
    if (down && !event.key.repeat) {
        if (key == SDLK_F3) return Action::ToggleFrameOverlay;
        if (key == SDLK_F11) return Action::ToggleFullscreen;
        if (key == SDLK_F12) return Action::SaveScreenshot;
    }
    // Repeats and releases of these keys end here, so Input gets no key-up for a press it never
    // saw.
    if (key == SDLK_F3 || key == SDLK_F11 || key == SDLK_F12) return Action::None;
    // SDL returns an empty name for a key it has none for, which WindowInput::Key ignores. Repeats
    // do go through and are dropped there by its set of held keys.
    _window.Key(SDL_GetKeyName(key), down);
    return Action::None;
}
