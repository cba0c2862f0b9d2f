/*
 * Counts a gate's progress value down by bullets and swaps the gate for a weapon pickup. Start
 * must run first: it picks the model, the end value and the step for Type, which the later
 * callbacks rely on. OnTriggerEnter lowers progress, Update passes it to the material, and once it
 * has dropped below the end value Open starts a tween whose completion calls LoadPickup.
 */
#include "track/AddArms.h"

#include <cmath>
#include <string>

#include "crowd/detail/GateNumbers.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/log/Log.h"
#include "platform/render/MeshRenderer.h"
#include "platform/time/Time.h"
#include "platform/tween/Tween.h"
#include "track/detail/PickupGates.h"

REGISTER_COMPONENT(AddArms);

void AddArms::Start() {
    box = GetComponent<BoxCollider>();
    if (!box)
        Log::Error(
            Log::Str("AddArms on ", Name(), ": the gate has no BoxCollider, so no bullet can fill it"));
    Transform* shown = Type >= 0 && Type < int(ArmsList.size()) ? ArmsList[size_t(Type)].Get() : nullptr;
    if (shown) {
        shown->GetGameObject().SetActive(true);
        Arms = shown->ChildCount() > 0 ? &shown->GetChild(0)->GetGameObject() : nullptr;
    } else {
        Log::Error(Log::Str("AddArms on ", Name(), ": ArmsList has no model for weapon type ", Type, " (",
                            ArmsList.size(), " given)"));
    }
    float start = ValueOf(ValueStart, "ValueStart");
    _end = ValueOf(ValueEnd, "ValueEnd");
    // The sum equals start minus end as long as the end is zero or negative. With start 1 and end
    // -0.5 it is 1.5, so each bullet takes 1.5 / 30 = 0.05.
    m_CurProgressValue = start + std::fabs(_end);
    bili = m_CurProgressValue / m_ProgressValue;
    progress = start;
    MeshRenderer* renderer = Arms ? Arms->GetComponent<MeshRenderer>() : nullptr;
    material = renderer ? renderer->GetMaterial() : nullptr;
}

float AddArms::ValueOf(const std::vector<float>& values, const char* field) const {
    if (Type >= 0 && Type < int(values.size())) return values[size_t(Type)];
    Log::Error(Log::Str("AddArms on ", Name(), ": ", field, " has no value for weapon type ", Type, " (",
                        values.size(), " given); it counts as 0"));
    return 0;
}

void AddArms::Update() {
    detail::DrawProgress(material, progress);
}

void AddArms::FixedUpdate() {
    if (IsMove) detail::PatrolStep(GetTransform(), MovePos, MoveIndex, MoveSpeed * Time::DeltaTime());
}

void AddArms::OnTriggerEnter(Collider& other) {
    // Bullets entering in the step that opened the gate come after its trigger went off.
    if (!other.GetGameObject().CompareTag("Bullet") || IsOpen()) return;
    if (progress >= _end)
        progress -= bili;
    else
        Open();
}

void AddArms::Open() {
    IsMove = false;
    // IsOpen reads this switch, so turning the box off is also what makes OnTriggerEnter ignore
    // later bullets and keeps Open from running twice.
    if (box) box->enabled = false;
    // Taken before the tween moves the gate, because LoadPickup uses the spot only after the
    // sinking is done.
    pos = detail::RewardSpot(GetTransform());
    Tween::LocalMoveY(GetTransform(), detail::SunkLocalY, SinkSeconds)
        .SetOnReferenceFrames()
        .OnComplete([this] { LoadPickup(); });
}

void AddArms::LoadPickup() {
    Log::Debug("加载武器");
    std::string digits = std::to_string(Type);
    detail::PlaceReward(detail::WeaponPickupPath + digits, digits, GetTransform(), pos);
}

// Start overwrites progress, so a value set here does not last.
void AddArms::Describe(FieldVisitor& v) {
    v("Type", Type);
    v("IsMove", IsMove);
    v("MoveSpeed", MoveSpeed);
    v("MovePos", MovePos);
    v("ArmsList", ArmsList);
    v("ValueStart", ValueStart);
    v("ValueEnd", ValueEnd);
    v("progress", progress);
    v("Arms", Arms);
}
