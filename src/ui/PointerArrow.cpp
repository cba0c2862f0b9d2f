/*
 * Moves the reward needle back and forth along its points and tells its screen which multiplier it
 * is over. OnEnable puts the needle at its start pose, and FixedUpdate then moves and turns it
 * toward the current point until the screen raises its stop flag. On arrival NextPoint picks the
 * following point and the direction. Independently of that motion, OnTriggerEnter2D turns the name
 * of the zone entered into a multiplier and writes it to the screen.
 */
#include "ui/PointerArrow.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/log/Log.h"
#include "platform/math/Math.h"
#include "platform/time/Time.h"
#include "platform/ui/Collider2D.h"
#include "ui/PointerArrowScreen.h"

REGISTER_COMPONENT(PointerArrow);

float PointerArrow::ZoneMultiple(const std::string& zoneName) {
    if (zoneName == "1") return 1.5f;
    if (zoneName == "2") return 2;
    if (zoneName == "3") return 2.5f;
    if (zoneName == "4") return 3;
    return 0;
}

PointerArrowScreen* PointerArrow::Screen() const {
    return Type != 0 ? PointerArrowScreen::Fail() : PointerArrowScreen::Win();
}

void PointerArrow::OnEnable() {
    // The win screen's needle is released whichever screen shows this one.
    if (PointerArrowScreen* win = PointerArrowScreen::Win()) win->IsPointerArrow = false;
    // The start pose stands in for point 0, so the first target is point 1 and the sweep begins
    // outward.
    moveindex = 1;
    GetTransform().SetLocalEulerAngles(Vector3(0, 0, 32));
    GetTransform().SetLocalPosition(Vector3(-256.4f, -95.5f, 33));
    IsDaoda = false;
}

void PointerArrow::FixedUpdate() {
    PointerArrowScreen* screen = Screen();
    if (screen && screen->IsPointerArrow) return;
    if (pos.size() < 2 || !pos[size_t(moveindex)]) {
        // A bar of one point has nowhere to sweep to; the needle waits rather than run
        // off the list.
        if (!_reportedShortBar)
            Log::Warning(Log::Str("PointerArrow on ", GetGameObject().Name(),
                                  ": pos needs at least two points, all set, for the needle to sweep"));
        _reportedShortBar = true;
        return;
    }
    Transform& needle = GetTransform();
    Vector3 target = pos[size_t(moveindex)]->LocalPosition();
    float step = Time::DeltaTime();
    needle.SetLocalPosition(Vec3::MoveTowards(needle.LocalPosition(), target, MoveSpeed * step));
    Vector3 angles = needle.LocalEulerAngles();
    angles.z += (IsDaoda ? TurnSpeed : -TurnSpeed) * step;
    needle.SetLocalEulerAngles(angles);
    // MoveTowards stops at the target instead of passing it, so the distance does reach zero and
    // this small tolerance is enough.
    if (Vec3::Distance(needle.LocalPosition(), target) < ArriveDistance) NextPoint();
}

// IsDaoda is true on the way back. With three points the targets run 1, 2, 1, 0, 1, 2: the last
// index sets the flag and steps back, index 0 clears it and the second test then steps forward.
void PointerArrow::NextPoint() {
    if (moveindex == 0)
        IsDaoda = false;
    else if (IsDaoda)
        moveindex -= 1;
    if (moveindex == int(pos.size()) - 1) {
        IsDaoda = true;
        moveindex -= 1;
    } else if (!IsDaoda) {
        moveindex += 1;
    }
}

void PointerArrow::OnTriggerEnter2D(Collider2D& other) {
    // A collider whose name is no zone yields 0 and leaves the last multiplier in force.
    if (float zone = ZoneMultiple(other.GetGameObject().Name()); zone > 0) multiple = zone;
    if (PointerArrowScreen* screen = Screen()) screen->AdsRewardMultiple = multiple;
}

void PointerArrow::Describe(FieldVisitor& v) {
    v("Type", Type);
    v("pos", pos);
}
