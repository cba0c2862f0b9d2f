#include "platform/ui/EventSystem.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/time/Clock.h"
#include "platform/time/FrameRate.h"
#include "platform/ui/CanvasSystem.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/detail/ExecuteEvents.h"

using detail::Execute;
using detail::ExecuteHierarchy;
using detail::GetEventHandler;

namespace {

// Two presses this close together on one target count as a double click.
constexpr float DoubleClickSeconds = 0.3f;

float UnscaledNow() {
    return Clock::Current() ? float(Clock::Current()->UnscaledTime()) : 0;
}

// Deeper than any panel the game builds, so the pointer's chain never grows mid-run.
constexpr size_t ExpectedChainDepth = 16;

}  // namespace

EventSystem::EventSystem() {
    _hovered.reserve(ExpectedChainDepth);
    _spareChain.reserve(ExpectedChainDepth);
}

// A 60 Hz frame replayed between the fixed steps of a longer frame takes the input a 60 Hz
// game had applied in it, so its handlers (a drag steering the leader) reach the next step
// as at 60 Hz.
void EventSystem::BeforeReferenceFrame() {
    const Clock* clock = Clock::Current();
    if (!clock) return;
    long long frame = FrameRate::ReferenceFramesEnded(clock->GameTime());
    if (!_input.Deliver(frame, clock->FrameCount())) return;
    RefreshCanvases();
    if (!_input.Delivered().empty()) StepThrough(_input.Delivered());
}

void EventSystem::BeforeUpdate() {
    const Clock* clock = Clock::Current();
    RefreshCanvases();
    _input.BeginFrame(clock ? clock->UnscaledDeltaTime() : 0, clock ? clock->FrameCount() : 0);
    // The frame's last word comes even when nothing new came: a held pointer that did not
    // move tells its drag 0. A lifted pointer that did not move has nothing to tell anyone.
    if (_pressed || !_input.Delivered().empty())
        StepThrough(_input.Delivered());
    else
        _pointer.delta = {0, 0};
}

void EventSystem::RefreshCanvases() {
    CanvasSystem* canvases = Engine::Current().FindSystem<CanvasSystem>();
    if (canvases) canvases->Refresh();
}

// Presses and releases one by one, then where the pointer is now and how far it went since
// the last step.
void EventSystem::StepThrough(const std::vector<InputState::PointerEvent>& events) {
    Vector2 at = _pointer.position;
    for (const InputState::PointerEvent& event : events) {
        at = event.position;
        _pointer.fedAt = event.fedAt;
        if (event.kind == InputState::PointerEvent::Kind::Down && !_pressed)
            Step(at, true, false);
        else if (event.kind == InputState::PointerEvent::Kind::Up && _pressed)
            Step(at, false, true);
    }
    Step(at, false, false);
}

std::vector<GameObject*> EventSystem::RaycastAll(Vector2 screen) {
    std::vector<GameObject*> hits;
    CanvasSystem* canvases = Engine::Current().FindSystem<CanvasSystem>();
    if (!canvases) return hits;
    const std::vector<detail::UiNode>& nodes = canvases->Nodes();
    // Nodes come in drawing order, so walking backwards meets the top-most first.
    for (auto node = nodes.rbegin(); node != nodes.rend(); ++node) {
        Graphic& graphic = *node->graphic;
        if (!graphic.raycastTarget || !node->blocksRaycasts || !graphic.GetRectTransform() ||
            !node->Covers(screen))
            continue;
        GameObject* object = &graphic.GetGameObject();
        // An object with several graphics is listed once, at the place of its top-most one.
        if (std::find(hits.begin(), hits.end(), object) == hits.end()) hits.push_back(object);
    }
    return hits;
}

GameObject* EventSystem::RaycastTopMost(Vector2 screen) {
    CanvasSystem* canvases = Engine::Current().FindSystem<CanvasSystem>();
    if (!canvases) return nullptr;
    const std::vector<detail::UiNode>& nodes = canvases->Nodes();
    // These tests have to stay the same as in RaycastAll, so that the object found here is the
    // first in that list.
    for (auto node = nodes.rbegin(); node != nodes.rend(); ++node)
        if (node->graphic->raycastTarget && node->blocksRaycasts && node->graphic->GetRectTransform() &&
            node->Covers(screen))
            return &node->graphic->GetGameObject();
    return nullptr;
}

void EventSystem::Step(Vector2 position, bool press, bool release) {
    // A press may land far from where the pointer was last seen; that jump is no movement, so its
    // delta is zero.
    _pointer.delta = press ? Vector2{0, 0} : position - _pointer.position;
    _pointer.position = position;
    GameObject* over = RaycastTopMost(position);
    _pointer.pointerCurrentRaycast = over;
    // Enter and exit come before the press, so an object has heard OnPointerEnter by the time it
    // hears OnPointerDown.
    HandleEnterExit(over);
    if (press) {
        ProcessPress();
        return;
    }
    // Movement is handled before the release, so it still counts: pressed at x = 100 and released
    // at x = 115 with a threshold of 10, the pointer has gone too far for a click.
    ProcessDrag();
    if (release) ProcessRelease();
}

void EventSystem::HandleEnterExit(GameObject* over) {
    if (over == _pointer.pointerEnter.Get() && (over || _hovered.empty())) return;
    // The old chain is walked from a local and the new one is built in the spare buffer,
    // which the old one becomes afterwards: a pointer moving over buttons allocates only
    // for a deeper chain than any before.
    std::vector<Ref<GameObject>> left = std::move(_hovered);
    _hovered = std::move(_spareChain);
    _hovered.clear();
    for (Transform* t = over ? &over->GetTransform() : nullptr; t; t = t->Parent())
        _hovered.emplace_back(&t->GetGameObject());
    auto inList = [](const std::vector<Ref<GameObject>>& list, const Ref<GameObject>& object) {
        return std::find(list.begin(), list.end(), object) != list.end();
    };
    _pointer.pointerEnter = over;
    for (const Ref<GameObject>& object : left)
        if (object && !inList(_hovered, object))
            Execute<IPointerExitHandler>(object.Get(), [&](auto& h) { h.OnPointerExit(_pointer); });
    // By index: a handler that moves the pointer again rebuilds the chain under this loop.
    for (size_t i = 0; i < _hovered.size(); ++i) {
        Ref<GameObject> object = _hovered[i];
        if (object && !inList(left, object))
            Execute<IPointerEnterHandler>(object.Get(), [&](auto& h) { h.OnPointerEnter(_pointer); });
    }
    if (_spareChain.capacity() == 0) _spareChain = std::move(left);
}

// Handlers may destroy anything, so every object is read again through its handle after
// each round of calls.
void EventSystem::ProcessPress() {
    _pressed = true;
    _pointer.eligibleForClick = true;
    _pointer.dragging = false;
    // Set before any handler is called, so that OnInitializePotentialDrag below can clear it for
    // this press.
    _pointer.useDragThreshold = true;
    _pointer.pressPosition = _pointer.position;
    _pointer.pointerPressRaycast = _pointer.pointerCurrentRaycast;
    _pointer.rawPointerPress = _pointer.pointerCurrentRaycast;
    Ref<GameObject> pressed = ExecuteHierarchy<IPointerDownHandler>(
        _pointer.pointerPressRaycast.Get(), [&](auto& h) { h.OnPointerDown(_pointer); });
    // Without a handler for the press, the object that would take the click becomes the pressed
    // one; otherwise ProcessRelease would have nothing to compare and no click would come.
    if (!pressed) pressed = GetEventHandler<IPointerClickHandler>(_pointer.pointerPressRaycast.Get());
    float now = UnscaledNow();
    // The gap is measured from press to press. Presses on one target at 0, 0.2 and 0.4 seconds
    // count 1, 2 and 3; another at 0.8 is 0.4 later and starts again at 1.
    bool again = pressed && _lastPress == pressed && now - _pointer.clickTime < DoubleClickSeconds;
    _pointer.clickCount = again ? _pointer.clickCount + 1 : 1;
    _pointer.clickTime = now;
    _pointer.pointerPress = pressed;
    // The drag target is looked up on its own and may be a parent of the pressed object, such as a
    // draggable panel around a button.
    _pointer.pointerDrag = GetEventHandler<IDragHandler>(_pointer.pointerPressRaycast.Get());
    Execute<IInitializePotentialDragHandler>(_pointer.pointerDrag.Get(),
                                             [&](auto& h) { h.OnInitializePotentialDrag(_pointer); });
}

void EventSystem::ProcessDrag() {
    if (!_pressed || !_pointer.IsPointerMoving()) return;
    Vector2 moved = _pointer.position - _pointer.pressPosition;
    // Squared lengths save a square root, and the threshold itself counts as far: a move of (6, 8)
    // gives 36 + 64 = 100, which reaches a threshold of 10.
    bool far = glm::dot(moved, moved) >= pixelDragThreshold * pixelDragThreshold;
    // This holds even where nothing takes the drag, and moving back to the start does not make the
    // press a click again.
    if (far) _pointer.eligibleForClick = false;
    if (!_pointer.dragging && _pointer.pointerDrag && (far || !_pointer.useDragThreshold)) {
        Execute<IBeginDragHandler>(_pointer.pointerDrag.Get(), [&](auto& h) { h.OnBeginDrag(_pointer); });
        _pointer.dragging = true;
    }
    if (!_pointer.dragging) return;
    // An object that takes both press and drag keeps its press, so its OnPointerUp waits for the
    // release.
    if (_pointer.pointerPress != _pointer.pointerDrag) {
        // Whatever took the press lets go: the finger now drags something else.
        Execute<IPointerUpHandler>(_pointer.pointerPress.Get(), [&](auto& h) { h.OnPointerUp(_pointer); });
        _pointer.eligibleForClick = false;
        _pointer.pointerPress = nullptr;
        _pointer.rawPointerPress = nullptr;
    }
    Execute<IDragHandler>(_pointer.pointerDrag.Get(), [&](auto& h) { h.OnDrag(_pointer); });
}

void EventSystem::ProcessRelease() {
    Execute<IPointerUpHandler>(_pointer.pointerPress.Get(), [&](auto& h) { h.OnPointerUp(_pointer); });
    // The click target is looked up where the pointer is now and must be the object that took the
    // press, so letting go over another button clicks neither.
    GameObject* clickHandler = GetEventHandler<IPointerClickHandler>(_pointer.pointerCurrentRaycast.Get());
    GameObject* pressed = _pointer.pointerPress.Get();
    if (pressed && pressed == clickHandler && _pointer.eligibleForClick)
        Execute<IPointerClickHandler>(pressed, [&](auto& h) { h.OnPointerClick(_pointer); });
    if (_pointer.pointerDrag && _pointer.dragging) {
        // Drop goes out before EndDrag and before the fields are cleared, so a drop handler can
        // still read pointerDrag to see what was dropped.
        ExecuteHierarchy<IDropHandler>(_pointer.pointerCurrentRaycast.Get(),
                                       [&](auto& h) { h.OnDrop(_pointer); });
        Execute<IEndDragHandler>(_pointer.pointerDrag.Get(), [&](auto& h) { h.OnEndDrag(_pointer); });
    }
    // This must be read before pointerPress is cleared. After a drag that took over the press it
    // is null, so the next press cannot count as a repeat.
    _lastPress = _pointer.pointerPress;
    _pointer.eligibleForClick = false;
    _pointer.dragging = false;
    _pointer.pointerPress = nullptr;
    _pointer.rawPointerPress = nullptr;
    _pointer.pointerDrag = nullptr;
    _pressed = false;
}
