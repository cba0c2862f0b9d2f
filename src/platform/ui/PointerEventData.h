#pragma once
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/math/Math.h"

// The pointer as the UI sees it. Mouse and touch are one pointer, so there is one record,
// owned by the event system for the engine's whole life and updated in place every input
// phase: a handler may keep its address and read `delta` later (0 while the finger holds
// still). Positions are screen pixels from the lower-left corner.
struct PointerEventData {
    Vector2 position{0, 0};
    Vector2 delta{0, 0};  // movement since the previous input step
    double fedAt = 0;     // game time the latest position was fed at (what a rate counts from)
    Vector2 pressPosition{0, 0};

    Ref<GameObject> pointerCurrentRaycast;  // the top-most raycast target under the pointer
    Ref<GameObject> pointerPressRaycast;    // ... when it went down
    Ref<GameObject> pointerEnter;           // what the pointer is over
    Ref<GameObject> pointerPress;           // what took the press (and will get up and click)
    Ref<GameObject> rawPointerPress;        // the target hit at the press, handler or not
    Ref<GameObject> pointerDrag;            // what takes the drag

    bool eligibleForClick = false;
    bool dragging = false;
    bool useDragThreshold = true;  // a drag handler may clear it at the press to drag at once
    int clickCount = 0;            // presses in quick succession on the same target
    float clickTime = 0;           // unscaled time of the last press

    bool IsPointerMoving() const { return delta.x != 0 || delta.y != 0; }
};
