/*
 * Forwards the static calls to the InputState of the current engine's event system, looked up anew
 * each time, so no state is kept here. Reads show what the last input phase applied, and the Feed
 * calls only queue.
 */
#include "platform/ui/Input.h"

#include "platform/core/Engine.h"
#include "platform/ui/EventSystem.h"

namespace {

InputState& State() {
    return Engine::Current().GetSystem<EventSystem>().GetInput();
}

}  // namespace

bool Input::GetMouseButton(int button) {
    // The button is tested first, so another button answers false without looking up the engine.
    return button == 0 && State().PointerHeld();
}

bool Input::GetMouseButtonDown(int button) {
    return button == 0 && State().PointerWentDown();
}

bool Input::GetMouseButtonUp(int button) {
    return button == 0 && State().PointerWentUp();
}

Vector3 Input::MousePosition() {
    Vector2 at = State().PointerPosition();
    return {at.x, at.y, 0};
}

int Input::TouchCount() {
    // A tap that goes down and up within one frame counts 0 here, though GetMouseButtonDown and
    // GetMouseButtonUp both read true.
    return State().PointerHeld() ? 1 : 0;
}

bool Input::GetKey(std::string_view name) {
    return State().Key(name);
}

bool Input::GetKeyDown(std::string_view name) {
    return State().KeyWentDown(name);
}

bool Input::GetKeyUp(std::string_view name) {
    return State().KeyWentUp(name);
}

bool Input::AnyKey() {
    return State().AnyKey();
}

void Input::FeedPointerDown(Vector2 screen) {
    State().PointerDown(screen);
}

void Input::FeedPointerMove(Vector2 screen) {
    State().PointerMove(screen);
}

void Input::FeedPointerUp(Vector2 screen) {
    State().PointerUp(screen);
}

void Input::FeedKeyDown(std::string_view name) {
    State().KeyDown(name);
}

void Input::FeedKeyUp(std::string_view name) {
    State().KeyUp(name);
}
