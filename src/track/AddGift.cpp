/*
 * Runs a gate that bullets fill until it opens and leaves a random reward. Start works out the
 * steps per bullet; OnTriggerEnter calls Fill while progress is below ValueEnd and Open after
 * that, and Update redraws the material from progress. Disabling the box marks the gate open,
 * which makes OnTriggerEnter turn later bullets away.
 */
#include "track/AddGift.h"

#include <cmath>
#include <string>

#include "core/PlayeData.h"
#include "crowd/detail/GateNumbers.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/log/Log.h"
#include "platform/time/Time.h"
#include "platform/tween/Tween.h"
#include "track/detail/PickupGates.h"

REGISTER_COMPONENT(AddGift);

namespace {

constexpr float MeshHiddenFromY = -1;  // MovePos this high: the gift shows on its own

}  // namespace

void AddGift::Start() {
    box = GetComponent<BoxCollider>();
    mesh = GetComponent<MeshRenderer>();
    if (!box)
        Log::Error(
            Log::Str("AddGift on ", Name(), ": the gate has no BoxCollider, so no bullet can fill it"));
    m_CurProgressValue = ValueStart + std::fabs(ValueEnd);
    progress = ValueStart;
    // From 0 to 1 this is 0.02 a bullet, while MovePos rises by 6.6 / 50 = 0.132.
    bili = m_CurProgressValue / m_ProgressValue;
    Movebili = MovePosY / m_ProgressValue;
    MeshRenderer* shown = Gift ? Gift->GetComponent<MeshRenderer>() : nullptr;
    material = shown ? shown->GetMaterial() : nullptr;
    detail::DrawProgress(material, progress);
}

void AddGift::Update() {
    detail::DrawProgress(material, progress);
}

void AddGift::FixedUpdate() {
    if (IsMove) detail::PatrolStep(GetTransform(), BanMovePos, MoveIndex, MoveSpeed * Time::DeltaTime());
}

void AddGift::OnTriggerEnter(Collider& other) {
    // Bullets entering in the step that opened the gate come after its trigger went off.
    if (!other.GetGameObject().CompareTag("Bullet") || IsOpen()) return;
    if (progress < ValueEnd)
        Fill();
    else
        Open();
}

void AddGift::Fill() {
    progress += bili;
    if (!MovePos) return;
    Vector3 at = MovePos->LocalPosition();
    at.y += Movebili;
    MovePos->SetLocalPosition(at);
    // From a local y of -4, 22 bullets bring MovePos to about -1.096 and the 23rd to -0.964, which
    // hides the mesh.
    if (at.y >= MeshHiddenFromY && mesh) mesh->SetEnabled(false);
}

void AddGift::Open() {
    if (box) box->enabled = false;
    IsMove = false;
    int r = Engine::Current().GetRandom().Range(0, 2);
    // Set before the loaders run, as both place the reward there, and before the tween moves the
    // gate.
    pos = detail::RewardSpot(GetTransform());
    // LoadWeapon is tried on a 1 alone, and when it returns false the reward falls back to gold.
    if (r != 1 || !LoadWeapon()) LoadGold();
    Tween::LocalMoveY(GetTransform(), detail::SunkLocalY, SinkSeconds);
}

bool AddGift::LoadWeapon() {
    std::vector<int> unlocked = PlayeData::GetArmsAdsLock();
    if (unlocked.empty()) return false;
    // The upper bound is exclusive, so the index stays inside the list, which the check above has
    // found not to be empty.
    ArmsID = unlocked[size_t(Engine::Current().GetRandom().Range(0, int(unlocked.size())))];
    std::string digits = std::to_string(ArmsID);
    return detail::PlaceReward(detail::WeaponPickupPath + digits, digits, GetTransform(), pos) != nullptr;
}

void AddGift::LoadGold() {
    detail::PlaceReward(GiftGoldPath, "", GetTransform(), pos);
}

void AddGift::Describe(FieldVisitor& v) {
    v("ValueStart", ValueStart);
    v("ValueEnd", ValueEnd);
    v("progress", progress);
    v("Gift", Gift);
    v("MovePos", MovePos);
    v("IsMove", IsMove);
    v("MoveSpeed", MoveSpeed);
    v("BanMovePos", BanMovePos);
}
