/*
 * Spins a millstone's wheel and sends its stone back and forth between two points. Move looks at
 * where the stone rests and starts the next trip through TravelTo, which keeps the tween in
 * _travel; while that is active no other trip starts.
 */
#include "track/ObstacleMillstone.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/log/Log.h"
#include "platform/time/Time.h"

REGISTER_COMPONENT(ObstacleMillstone);

void ObstacleMillstone::Describe(FieldVisitor& v) {
    v("Type", Type);
    v("Speed", Speed);
    v("angleObj", angleObj);
    v("MoveObj", MoveObj);
    v("Pos", Pos);
    v("TimeMove", TimeMove);
}

// Gives null both for an index past the end of Pos and for an entry that refers to nothing, so
// callers need one test.
Transform* ObstacleMillstone::Point(size_t index) const {
    return index < Pos.size() ? Pos[index].Get() : nullptr;
}

void ObstacleMillstone::Start() {
    if (Type != 1 && (!Point(0) || !Point(1)))
        Log::Warning(Log::Str("ObstacleMillstone on ", Name(),
                              ": Pos needs its two end points for the stone to travel; it only spins"));
    if (Type == 2)
        if (Transform* first = Point(0)) TravelTo(*first);
}

void ObstacleMillstone::TravelTo(Transform& point) {
    Transform* stone = MoveObj.Get();
    if (!stone) return;
    _travel = Tween::LocalMove(*stone, point.LocalPosition(), TimeMove).SetOnReferenceFrames();
}

void ObstacleMillstone::Move(float dt) {
    if (Transform* wheel = angleObj.Get()) wheel->Rotate({0, 1, 0}, Speed * dt, Space::Self);
    if (Type == 1) return;
    Transform* stone = MoveObj.Get();
    Transform* first = Point(0);
    Transform* second = Point(1);
    // The part rests on its point until its trip's first tween step, so without this the
    // next frame would set off a second trip over the first.
    if (!stone || !first || !second || _travel.IsActive()) return;
    // With points at local x 2 and 6, a stone resting at 2 leaves for 6, and one at 6 leaves for
    // 2.
    if (stone->LocalPosition().x == first->LocalPosition().x) TravelTo(*second);
    // Keeps one call from starting two trips when both points have the same local x.
    if (_travel.IsActive()) return;
    if (stone->LocalPosition().x == second->LocalPosition().x) TravelTo(*first);
}
