#pragma once
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/tween/Tween.h"
#include "track/ReferenceFrameMover.h"

// A millstone: `angleObj` spins about its own y axis at Speed degrees a second, and,
// unless Type is 1, `MoveObj` travels back and forth between the two points of Pos,
// TimeMove seconds a way. Type 2 sets off towards Pos[0] at once; other types travel
// only once the part rests on one of the points (its local x exactly theirs). The stone
// kills by its "obstacle" trigger collider.
//
//   "components": [{"type": "ObstacleMillstone", "Type": 0, "Speed": 180, "angleObj": {"ref": "Stone/Wheel"},
//                   "MoveObj": {"ref": "Stone"}, "Pos": [{"ref": "Pos0"}, {"ref": "Pos1"}]}]
class ObstacleMillstone : public ReferenceFrameMover {
public:
    int Type = 0;
    float Speed = 0;
    Ref<Transform> angleObj;
    Ref<Transform> MoveObj;
    std::vector<Ref<Transform>> Pos;
    float TimeMove = 5;

    void Describe(FieldVisitor& v) override;
    void Start() override;

private:
    void Move(float dt) override;
    Transform* Point(size_t index) const;
    void TravelTo(Transform& point);

    Tween _travel;  // the trip under way; a stone at rest on a point starts only one
};
