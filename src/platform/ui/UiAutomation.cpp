/*
 * Turns script requests into gestures played through the event system's input. Each request first
 * needs a running engine, then checks what it was given, then calls Play; a true result means the
 * gesture was accepted, not that it has run or that anything responded. Click also works out who
 * would receive the tap, so a covered or missing target fails at once with a reason.
 */
#include "platform/ui/UiAutomation.h"

#include <cmath>

#include "platform/core/Engine.h"
#include "platform/render/Screen.h"
#include "platform/ui/CanvasSystem.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"

namespace {

// The first active object of that name that has a rect on an enabled canvas.
RectTransform* FindUiObject(Scene& scene, const std::string& name) {
    RectTransform* found = nullptr;
    scene.ForEachObject([&](GameObject& object) {
        // Testing `found` first makes the earliest match win while the walk goes on over the
        // remaining objects.
        if (found || object.IsDestroying() || !object.ActiveInHierarchy() || object.Name() != name) return;
        if (RectTransform* rect = object.GetComponent<RectTransform>(); rect && rect->GetCanvas())
            found = rect;
    });
    return found;
}

// Either direction counts: the hit may be a label inside the named button, or a parent of the
// named object that takes the pointer for it.
bool Related(const GameObject& a, const GameObject& b) {
    return &a == &b || a.GetTransform().IsChildOf(b.GetTransform()) ||
           b.GetTransform().IsChildOf(a.GetTransform());
}

EventSystem* Events(std::string& error) {
    Engine* engine = Engine::CurrentOrNull();
    if (!engine) {
        error = "there is no running engine";
        return nullptr;
    }
    return &engine->GetSystem<EventSystem>();
}

}  // namespace

bool UiAutomation::Click(const std::string& name, std::string& error) {
    EventSystem* events = Events(error);
    if (!events) return false;
    Engine& engine = Engine::Current();
    if (CanvasSystem* canvases = engine.FindSystem<CanvasSystem>()) canvases->Refresh();
    RectTransform* rect = FindUiObject(engine.GetScene(), name);
    if (!rect) {
        error = "no active UI object of that name on an enabled canvas";
        return false;
    }
    Vector2 at = rect->ScreenRect().Center();
    std::string where = " at (" + std::to_string(int(std::lround(at.x))) + ", " +
                        std::to_string(int(std::lround(at.y))) + ")";
    GameObject* hit = events->RaycastTopMost(at);
    if (!hit) {
        error = "nothing" + where + " takes the pointer (no raycast target there)";
        return false;
    }
    if (!Related(*hit, rect->GetGameObject())) {
        error = hit->Name() + " covers it" + where;
        return false;
    }
    events->GetInput().Play(detail::Gesture::Tap(at));
    return true;
}

bool UiAutomation::Drag(float dx, float dy, float seconds, std::string& error) {
    EventSystem* events = Events(error);
    if (!events) return false;
    // NaN < 0 is false, so the finite test is what refuses a NaN.
    if (!std::isfinite(dx) || !std::isfinite(dy) || !std::isfinite(seconds) || seconds < 0) {
        error = "the distances must be numbers and the seconds a number of at least 0";
        return false;
    }
    // No object is looked up here: on a 1080 x 1920 screen, dx 100 and dy 0 drag from (540, 960)
    // to (640, 960).
    Vector2 from{Screen::Width() * 0.5f, Screen::Height() * 0.5f};
    events->GetInput().Play(detail::Gesture::Drag(from, from + Vector2{dx, dy}, seconds));
    return true;
}

bool UiAutomation::Key(const std::string& name, std::string& error) {
    EventSystem* events = Events(error);
    if (!events) return false;
    if (name.empty()) {
        error = "give the name of a key (\"Escape\", \"Space\")";
        return false;
    }
    events->GetInput().Play(detail::Gesture::Key(name));
    return true;
}
