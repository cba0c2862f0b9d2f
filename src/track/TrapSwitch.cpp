/*
 * Opens a two-board trap and presses its button when the trigger layer enters, then swings the
 * boards back through a delayed CloseTrap.
 */
#include "track/TrapSwitch.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/tween/Tween.h"

REGISTER_COMPONENT(TrapSwitch);

void TrapSwitch::Describe(FieldVisitor& v) {
    v("board", board);
    v("board_1", board_1);
    v("SwitchBut", SwitchBut);
    v("OpenTime", OpenTime);
    v("OnEndTime", OnEndTime);
}

void TrapSwitch::DescribeMethods(MethodTable& table) {
    // Invoke in OnTriggerEnter asks for this same string, so the two must change together.
    table.Add("CloseTrap", &TrapSwitch::CloseTrap);
}

void TrapSwitch::OnTriggerEnter(Collider& other) {
    if (IsOpen || other.GetGameObject().Layer() != TriggerLayer) return;
    if (Transform* first = board.Get()) {
        // Both boards take y and z from the first one, so without it the second does not open
        // either.
        Vector3 angles = first->LocalEulerAngles();
        Tween::LocalRotate(*first, {-90, angles.y, angles.z}, OpenTime).SetOnReferenceFrames();
        if (Transform* second = board_1.Get())
            Tween::LocalRotate(*second, {-270, angles.y, angles.z}, OpenTime).SetOnReferenceFrames();
    }
    if (Transform* button = SwitchBut.Get()) Tween::LocalMoveY(*button, ButtonDownY, ButtonSeconds);
    IsOpen = true;
    // The delay counts from the touch, not from the end of the opening: with OpenTime 0.5 and
    // OnEndTime 2 the boards stay fully open for 1.5 s.
    Invoke("CloseTrap", OnEndTime);
}

void TrapSwitch::CloseTrap() {
    for (const Ref<Transform>& part : {board, board_1})
        if (Transform* door = part.Get())
            Tween::LocalRotate(*door, {-180, 0, 0}, OpenTime).SetOnReferenceFrames();
}
