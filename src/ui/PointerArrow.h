#pragma once
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"

class PointerArrowScreen;

// The needle that sweeps over the reward bar of the win screen (Type 0) or the fail
// screen (any other Type). It runs from its start pose along `pos` (point 1, on to the
// last, back to point 0, on to the last again ...) until its screen stops it; the zone it
// passes into ("1" .. "4", 2D triggers) sets the screen's video multiplier (1.5 .. 3).
class PointerArrow : public Behaviour {
public:
    static constexpr float MoveSpeed = 500;  // canvas units a second
    static constexpr float TurnSpeed = 50;   // degrees a second
    static constexpr float ArriveDistance = 0.01f;

    int Type = 0;
    std::vector<Ref<Transform>> pos;  // at least two, in the needle's parent space

    // The multiplier a zone of that name stands for; 0 when the name is no zone.
    static float ZoneMultiple(const std::string& zoneName);

    void OnEnable() override;
    void FixedUpdate() override;
    void OnTriggerEnter2D(Collider2D& other) override;
    void Describe(FieldVisitor& v) override;

private:
    PointerArrowScreen* Screen() const;
    void NextPoint();

    int moveindex = 0;
    bool IsDaoda = false;
    float multiple = 1.5f;
    bool _reportedShortBar = false;
};
