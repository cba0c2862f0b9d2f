#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/time/Time.h"

// A mallet whose part `obj` spins at Speed degrees a second: about the mallet's up axis
// for Type 1 or 3, about its right axis for Type 2; any other Type leaves it still. The
// head kills by its "obstacle" trigger collider.
//
//   "components": [{"type": "ObstacleMallet", "Type": 1, "Speed": 120, "obj": {"ref": "Pivot"}}]
class ObstacleMallet : public Behaviour {
public:
    int Type = 0;
    float Speed = 0;
    Ref<Transform> obj;

    void Describe(FieldVisitor& v) override;
    // Moves on the 60 Hz frames a longer frame replays between its steps too (Engine), so
    // the steps meet it where a 60 Hz game's steps did.
    void ReferenceFrameUpdate() override { Move(Time::DeltaTime()); }
    void Update() override { Move(Time::UnreplayedDeltaTime()); }

private:
    void Move(float dt);
};
