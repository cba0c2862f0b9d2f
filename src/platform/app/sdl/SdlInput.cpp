/*
 * Translates each window event into calls on Input and returns the action, if one is needed, that
 * the caller must carry out itself. Mouse and finger events meet in the same three pointer
 * methods, where _holder decides who owns the single pointer. Keys go both to the steering and, by
 * name, to Input. What has been pressed is remembered here, so that ReleaseAll can send the
 * matching releases.
 */
#include "platform/app/sdl/SdlInput.h"

#include <SDL2/SDL.h>

#include <optional>

#include "platform/ui/Input.h"

namespace {

Vector2 FingerInWindow(const SDL_TouchFingerEvent& finger, const Letterbox& box) {
    // SDL gives finger positions as shares of the window, 0 to 1; scaled to window points they can
    // take the same path as the mouse.
    return {finger.x * float(box.WindowWidth()), finger.y * float(box.WindowHeight())};
}

std::optional<KeySteering::Side> SteeringSide(SDL_Keycode key) {
    switch (key) {
        case SDLK_LEFT:
        case SDLK_a: return KeySteering::Side::Left;
        case SDLK_RIGHT:
        case SDLK_d: return KeySteering::Side::Right;
        default: return std::nullopt;
    }
}

}  // namespace

SdlInput::Action SdlInput::Handle(const SDL_Event& event, const Letterbox& box, float dragThreshold) {
    switch (event.type) {
        case SDL_QUIT: return Action::Quit;
        case SDL_WINDOWEVENT:
            // Releases that happen while another window has the focus may not arrive here, so
            // everything held is let go now.
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) ReleaseAll(dragThreshold);
            if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) return Action::Resized;
            return Action::None;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT)
                return Action::None;
            if (event.type == SDL_MOUSEBUTTONDOWN)
                PointerDown(Holder::Mouse, 0, {float(event.button.x), float(event.button.y)}, box,
                            dragThreshold);
            else
                PointerUp(Holder::Mouse, 0, {float(event.button.x), float(event.button.y)}, box);
            return Action::None;
        case SDL_MOUSEMOTION:
            if (event.motion.which != SDL_TOUCH_MOUSEID)
                PointerMove(Holder::Mouse, 0, {float(event.motion.x), float(event.motion.y)}, box);
            return Action::None;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // Touches SDL makes up from the mouse are the mouse's, already handled.
            if (event.tfinger.touchId == SDL_MOUSE_TOUCHID) return Action::None;
            Vector2 at = FingerInWindow(event.tfinger, box);
            int64_t finger = event.tfinger.fingerId;
            if (event.type == SDL_FINGERDOWN) PointerDown(Holder::Finger, finger, at, box, dragThreshold);
            if (event.type == SDL_FINGERMOTION) PointerMove(Holder::Finger, finger, at, box);
            if (event.type == SDL_FINGERUP) PointerUp(Holder::Finger, finger, at, box);
            return Action::None;
        }
        case SDL_KEYDOWN: return Key(event, true);
        case SDL_KEYUP: return Key(event, false);
        default: return Action::None;
    }
}

bool SdlInput::Holds(Holder holder, int64_t finger) const {
    // The finger id matters only between fingers; the mouse is always passed with 0.
    return _holder == holder && (holder != Holder::Finger || _finger == finger);
}

void SdlInput::PointerDown(Holder holder, int64_t finger, Vector2 window, const Letterbox& box,
                           float dragThreshold) {
    Vector2 at = box.WindowToGame(window);
    // A refused press sets no holder, so its later moves and release are not taken for a drag,
    // even if it slides from a bar into the game.
    if (_holder != Holder::None || !box.InGame(at)) return;
    // This comes before the new press, so Input gets the virtual finger's release first and never
    // two presses in a row.
    _steering.Lift(dragThreshold);  // the hand takes the pointer from the keys
    _holder = holder;
    _finger = finger;
    _last = at;
    Input::FeedPointerDown(at);
}

void SdlInput::PointerMove(Holder holder, int64_t finger, Vector2 window, const Letterbox& box) {
    Vector2 at = box.WindowToGame(window);
    if (Holds(holder, finger)) {
        _last = box.ClampToGame(at);
        Input::FeedPointerMove(_last);
    } else if (_holder == Holder::None && holder == Holder::Mouse && !_steering.Dragging() &&
               box.InGame(at)) {
        Input::FeedPointerMove(at);  // hovering
    }
}

void SdlInput::PointerUp(Holder holder, int64_t finger, Vector2 window, const Letterbox& box) {
    if (!Holds(holder, finger)) return;
    _last = box.ClampToGame(box.WindowToGame(window));
    Input::FeedPointerUp(_last);
    // Another finger that is already down does not inherit the pointer; it has to be lifted and
    // pressed again.
    _holder = Holder::None;
}

SdlInput::Action SdlInput::Key(const SDL_Event& event, bool down) {
    SDL_Keycode key = event.key.keysym.sym;
    if (down && !event.key.repeat) {
        if (key == SDLK_F3) return Action::ToggleFrameOverlay;
        if (key == SDLK_F11) return Action::ToggleFullscreen;
        if (key == SDLK_F12) return Action::SaveScreenshot;
    }
    // Repeats and releases of the debug keys end here, so Input does not see a release without a
    // press.
    if (key == SDLK_F3 || key == SDLK_F11 || key == SDLK_F12) return Action::None;
    if (auto side = SteeringSide(key)) _steering.SetHeld(*side, down);
    std::string name = SDL_GetKeyName(key);
    if (name.empty()) return Action::None;
    // Auto-repeat sends more downs for a key already in the set, and these are not fed again. A
    // release counts only if the key was in the set, so one that follows ReleaseAll is dropped.
    if (down && !_keysHeld.count(name)) {
        _keysHeld.insert(name);
        Input::FeedKeyDown(name);
    } else if (!down && _keysHeld.erase(name)) {
        Input::FeedKeyUp(name);
    }
    return Action::None;
}

void SdlInput::Forget() {
    _holder = Holder::None;
    _keysHeld.clear();
    _steering.Forget();
}

void SdlInput::ReleaseAll(float dragThreshold) {
    // There is no event position to use here, so the pointer goes up where it was last fed.
    if (_holder != Holder::None) Input::FeedPointerUp(_last);
    _holder = Holder::None;
    // Reset clears the held sides as well as lifting; otherwise the next Step would start a new
    // drag for a key that may be up by then.
    _steering.Reset(dragThreshold);
    for (const std::string& name : _keysHeld) Input::FeedKeyUp(name);
    _keysHeld.clear();
}
