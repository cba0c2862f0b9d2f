#pragma once
#include <vector>

#include "platform/core/EngineSystem.h"
#include "platform/ui/InputState.h"
#include "platform/ui/PointerEventData.h"

// Turns the pointer into UI events, in the input phase of every frame (before Update).
// Each pointer change fed since the last frame is one step: the top-most raycast target
// under the pointer is found (later canvases in sorting order first, then later
// siblings, then children over parents; inactive or disabled graphics, graphics without
// raycastTarget and graphics under a canvas group that does not block raycasts are
// passed over), and the handlers of EventHandlers.h are told, bubbling up to the nearest
// parent that handles each event. Moves within one frame are taken together, so a drag
// reports one delta per frame: the finger's movement since the last frame. In a frame
// longer than a 60 Hz frame the 60 Hz frames replayed between its steps first step through
// what a 60 Hz game had applied in them (InputState), so there a drag may report twice a frame.
// Made on first use (the first canvas, or the first read of Input).
class EventSystem : public EngineSystem {
public:
    // Pixels a pressed pointer moves before it is a drag and no longer a click.
    static constexpr float DefaultDragThreshold = 10;
    float pixelDragThreshold = DefaultDragThreshold;

    EventSystem();

    void BeforeReferenceFrame() override;
    void BeforeUpdate() override;

    InputState& GetInput() { return _input; }
    PointerEventData& Pointer() { return _pointer; }
    bool IsPointerDown() const { return _pressed; }

    // Every raycast target under the screen point, top-most first.
    std::vector<GameObject*> RaycastAll(Vector2 screen);
    GameObject* RaycastTopMost(Vector2 screen);

private:
    void RefreshCanvases();
    void StepThrough(const std::vector<InputState::PointerEvent>& events);
    void Step(Vector2 position, bool press, bool release);
    void HandleEnterExit(GameObject* over);
    void ProcessPress();
    void ProcessDrag();
    void ProcessRelease();

    InputState _input;
    PointerEventData _pointer;
    std::vector<Ref<GameObject>> _hovered;     // what the pointer is over, and its parents
    std::vector<Ref<GameObject>> _spareChain;  // the last chain's buffer, for the next one
    Ref<GameObject> _lastPress;
    bool _pressed = false;
};
