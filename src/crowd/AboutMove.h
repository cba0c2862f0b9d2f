#pragma once
#include "platform/core/Behaviour.h"
#include "platform/ui/EventHandlers.h"

// Steering by finger: drags on a screen-covering UI element set the crowd leader's
// sideways direction and speed. Only mostly horizontal drags count; the speed follows how
// far the finger went since it last moved (50 per pixel a 60 Hz frame), drops to zero once the
// finger has held still for `time_s` seconds, and lifting the finger clears the direction.
// The keyboard steering of the desktop front end drives the same pointer.
class AboutMove : public Behaviour,
                  public IInitializePotentialDragHandler,
                  public IDragHandler,
                  public IEndDragHandler,
                  public IDropHandler {
public:
    // The press: the finger's movements count from here, those short of a drag too.
    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    void OnDrop(PointerEventData&) override {}

    void Describe(FieldVisitor& v) override;
    void Start() override { distence = 0; }
    void Update() override;
    void FixedUpdate() override;

private:
    float ReferenceFramesTaken(const PointerEventData& eventData);

    float distence = 0;
    // The event system's one pointer record, which lives as long as the engine and is
    // updated in place, so its delta is the finger's latest movement.
    PointerEventData* Pointer = nullptr;
    float time = 0.1f;
    float time_s = 0.1f;
    PointerEventData* _pressed = nullptr;  // the same record, known from the first press
    double _lastMoveAt = -1000000;         // game time the finger's last movement was fed at
};
