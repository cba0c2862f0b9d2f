#include "ui/DragHint.h"

#include "core/LevelManger.h"
#include "core/PlayeData.h"
#include "crowd/PlayerPos.h"
#include "platform/core/ComponentRegistry.h"

REGISTER_COMPONENT(DragHint);

bool DragHint::Showing() const {
    const GameObject* hint = Hint.Get();
    return hint && hint->ActiveInHierarchy();
}

void DragHint::OnEnable() {
    Show(PlayeData::GetSteered() == 0);
}

void DragHint::OnDisable() {
    _sway.Kill();
}

void DragHint::Update() {
    if (!Showing()) return;
    // From the finish on the crowd walks to its end places by itself.
    const LevelManger* level = LevelManger::Instance();
    if (level && level->PlayerIsEnd) {
        Show(false);
        return;
    }
    const PlayerPos* leader = PlayerPos::Instance();
    // The leader's direction is what a drag sets; it stays zero while the finger only taps.
    if (!leader || leader->Dir.x == 0) return;
    PlayeData::SetSteered(1);
    Show(false);
}

void DragHint::Show(bool shown) {
    if (GameObject* hint = Hint.Get()) hint->SetActive(shown);
    _sway.Kill();
    Transform* finger = Finger.Get();
    if (!shown || !finger) return;
    Vector3 at = finger->LocalPosition();
    finger->SetLocalPosition({-SwayWidth, at.y, at.z});
    _sway = Tween::LocalMoveX(*finger, SwayWidth, SwaySeconds)
                .SetEase(Ease::InOutSine)
                .SetLoops(-1, LoopType::Yoyo);
}

void DragHint::Describe(FieldVisitor& v) {
    v("Hint", Hint);
    v("Finger", Finger);
    v("SwayWidth", SwayWidth);
    v("SwaySeconds", SwaySeconds);
}
