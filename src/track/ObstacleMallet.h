#pragma once
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "track/ReferenceFrameMover.h"

// A mallet whose part `obj` spins at Speed degrees a second: about the mallet's up axis
// for Type 1 or 3, about its right axis for Type 2; any other Type leaves it still. The
// head kills by its "obstacle" trigger collider.
//
//   "components": [{"type": "ObstacleMallet", "Type": 1, "Speed": 120, "obj": {"ref": "Pivot"}}]
class ObstacleMallet : public ReferenceFrameMover {
public:
    int Type = 0;
    float Speed = 0;
    Ref<Transform> obj;

    void Describe(FieldVisitor& v) override;

private:
    void Move(float dt) override;
};
