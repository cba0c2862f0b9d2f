/*
 * Builds a figure from separate meshes and poses it each frame from an animator's parameters.
 * Awake makes or finds the parts and LateUpdate calls Pose, which picks the action, moves its
 * clocks on and measures the distance to the view. Near figures have a skeleton solved into
 * _frame, from which the body parts and the weapon are placed; far ones show one baked mesh
 * instead. _far records which of the two is showing, and _frame also gives the hand to a held
 * model and to HandPosition.
 */
#include "platform/anim/CharacterRig.h"

#include "platform/anim/Animator.h"
#include "platform/anim/detail/RigLooks.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/render/Mesh.h"
#include "platform/render/Meshes.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/time/Time.h"

REGISTER_COMPONENT(CharacterRig);

namespace {

const char* const PartNames[RigPartCount] = {"Head",      "Torso",     "UpperArmL", "LowerArmL", "UpperArmR",
                                             "LowerArmR", "UpperLegL", "LowerLegL", "UpperLegR", "LowerLegR"};

const char* PartMesh(RigPart part) {
    switch (part) {
        case RigPart::Head: return "rig/bead";
        case RigPart::Torso: return "rig/chest";
        default: return "rig/stick";
    }
}

void Show(SkinnedMeshRenderer* renderer, bool shown) {
    // Compares first, so SetEnabled runs just on a change, though Pose asks on each run.
    if (renderer && renderer->Enabled() != shown) renderer->SetEnabled(shown);
}

// A stable offset into the cycles per character, so a crowd does not move in step.
float PhaseOf(ObjectId id) {
    // Index 1 with generation 0 hashes to 2654435761, and its last three digits make 0.761 of a
    // stride.
    uint32_t h = id.index * 2654435761u ^ id.generation * 40503u;
    return float(h % 1000u) / 1000.0f / RigSkeleton::StridesPerSecond;
}

void SetLocal(Transform& transform, const Vector3& position, const Quaternion& rotation,
              const Vector3& scale) {
    transform.SetLocalPosition(position);
    transform.SetLocalRotation(rotation);
    transform.SetLocalScale(scale);
}

}  // namespace

void CharacterRig::Describe(FieldVisitor& v) {
    v("kind", kind);
    v("skin", skin);
    v("scale", scale);
    v("weapon", weapon);
    v("weaponHolder", weaponHolder);
    v("body", body);
    v("animator", animator);
    v("blobShadow", blobShadow);
    v("lodDistance", lodDistance);
    v("cadence", cadence);
}

// A number outside 0 to 3 counts as a stickman.
RigKind CharacterRig::Kind() const {
    return kind >= 0 && kind <= 3 ? RigKind(kind) : RigKind::Stickman;
}

Color CharacterRig::SkinColor() const {
    // An alpha above 0 marks a skin colour as given; otherwise the kind decides.
    if (skin.a > 0) return skin;
    switch (Kind()) {
        case RigKind::Enemy: return {0.93f, 0.2f, 0.18f, 1};
        case RigKind::Bomber: return {0.96f, 0.45f, 0.12f, 1};
        case RigKind::Boss: return {0.48f, 0.07f, 0.1f, 1};
        default: return {0.16f, 0.45f, 1.0f, 1};
    }
}

float CharacterRig::TotalScale() const {
    return scale * (Kind() == RigKind::Boss ? 1.6f : 1.0f);
}

// Build comes first because Pose does nothing without the holder. Pose(0) then puts the parts in
// place without moving time on.
void CharacterRig::Awake() {
    Build();
    _cycle = PhaseOf(GetGameObject().Id());
    Pose(0);
}

// The animator's speed and choice of clock drive the pose too: 0.02 s at speed 2 moves it on by
// 0.04 s.
void CharacterRig::LateUpdate() {
    float seconds = Time::DeltaTime();
    if (Animator* a = animator.Get())
        seconds = (a->unscaledTime ? Time::UnscaledDeltaTime() : seconds) * a->speed;
    Pose(seconds);
}

SkinnedMeshRenderer* CharacterRig::FindOrMake(Transform& holder, const char* name, const char* mesh) {
    // A copy of a rigged object brings its parts along: those are used, not doubled.
    if (Transform* found = holder.Find(name))
        if (auto* renderer = found->GetGameObject().GetComponent<SkinnedMeshRenderer>()) return renderer;
    GameObject& part = GetGameObject().GetScene().CreateObject(name, &holder);
    part.SetLayer(GetGameObject().Layer());
    auto& renderer = part.AddComponent<SkinnedMeshRenderer>();
    renderer.mesh = MeshRef(Meshes::Get(mesh));
    return &renderer;
}

void CharacterRig::Build() {
    Transform* holder = GetTransform().Find(PartsName);
    if (!holder) {
        GameObject& made = GetGameObject().GetScene().CreateObject(PartsName, &GetTransform());
        made.SetLayer(GetGameObject().Layer());
        holder = &made.GetTransform();
    }
    _holder = holder;
    for (int i = 0; i < RigPartCount; ++i)
        _parts[size_t(i)] = FindOrMake(*holder, PartNames[i], PartMesh(RigPart(i)));
    _weapon = FindOrMake(*holder, "Weapon", "weapon/submachine");
    _weapon->SetMaterials(
        {detail::RigLooks::Current().WeaponBody(), detail::RigLooks::Current().WeaponMetal()});
    _carried = FindOrMake(*holder, "Bomb", "prop/bomb");
    _carried->SetMaterials(
        {detail::RigLooks::Current().BombShell(), detail::RigLooks::Current().WeaponMetal()});
    _shadow = FindOrMake(*holder, "Shadow", "blobShadow");
    _shadow->SetMaterials({detail::RigLooks::Current().Shadow()});
    _baked = FindOrMake(*holder, "Baked", "rig/chest");
    // Matches _far = false below: Switch runs just on a change, so both must start from the near
    // look.
    _baked->SetEnabled(false);
    if (!body) body = Ref<Renderer>(GetGameObject().GetComponent<SkinnedMeshRenderer>());
    _shape = RigShape::Of(Kind());
    _worn.reset();
    // Forgets the mesh shown, so the next Place fetches the one for `weapon`.
    _shownWeapon = -2;
    _far = false;
}

// Keeps looking on later frames until an animator turns up on the object or a parent.
Animator* CharacterRig::FindAnimator() {
    if (!animator) animator = GetGameObject().GetComponentInParent<Animator>();
    return animator.Get();
}

RigPose CharacterRig::ReadPose() {
    if (_dead) return {RigAction::Fall, RigGrip::None};
    Animator* a = FindAnimator();
    // HasParameter is asked first because GetInteger would warn about a controller without
    // "State"; such a figure gets state 0.
    int state = a && a->HasParameter("State") ? a->GetInteger("State") : 0;
    bool jumping = a && a->HasParameter("tiao") && a->GetBool("tiao");
    return RigPose::ForState(Kind(), state, jumping);
}

// Sets the pose here so that the next Pose finds no change of action and lets the fall run on from
// 0. A second call does not restart it.
void CharacterRig::Die() {
    if (_dead) return;
    _dead = true;
    _pose = {RigAction::Fall, RigGrip::None};
    _poseTime = 0;
}

bool CharacterRig::Far() {
    Vector3 view;
    // A falling figure keeps its skeleton at any distance, and so does one with no view point to
    // measure from.
    if (_pose.action == RigAction::Fall || !detail::RigLooks::Current().ViewPoint(view)) return false;
    return Vec3::SqrMagnitude(view - GetTransform().Position()) > lodDistance * lodDistance;
}

// Goes to the baker with the pose, since a far figure's own weapon parts are hidden. An enemy or a
// boss counts as unarmed.
bool CharacterRig::Armed() const {
    if (Kind() == RigKind::Bomber) return true;
    return Kind() == RigKind::Stickman && (RigWeaponMesh(weapon) || weaponHolder);
}

void CharacterRig::Switch(bool far) {
    _far = far;
    for (const auto& part : _parts) Show(part.Get(), !far);
    Show(_baked.Get(), far);
    if (!far) _shownWeapon = -2;  // shown again by Place
    // The held models are the game's: far away they are simply not drawn.
    if (Transform* held = weaponHolder.Get())
        for (Renderer* renderer : held->GetGameObject().GetComponentsInChildren<Renderer>(true))
            if (renderer->Enabled() == far) renderer->SetEnabled(!far);
}

// Takes the first material of `body`, else one for the skin colour, and refills the parts just
// when it is another material object; a change inside the same shared material needs no refill.
void CharacterRig::Dress() {
    std::shared_ptr<Material> wanted;
    if (Renderer* worn = body.Get(); worn && !worn->SharedMaterials().empty())
        wanted = worn->SharedMaterials().front().Shared();
    if (!wanted) wanted = detail::RigLooks::Current().Skin(SkinColor()).Shared();
    if (wanted == _worn) return;
    _worn = wanted;
    // A hit flash swaps the look every few frames: the parts' lists are refilled in place.
    MaterialRef look(std::move(wanted));
    for (const auto& part : _parts)
        if (SkinnedMeshRenderer* renderer = part.Get()) renderer->SetSharedMaterial(look);
    if (SkinnedMeshRenderer* whole = _baked.Get())
        whole->SetMaterials({look, detail::RigLooks::Current().WeaponBody()});
}

void CharacterRig::Pose(float seconds) {
    if (!_holder) return;
    RigPose pose = ReadPose();
    if (pose != _pose) {
        // A new action starts from its beginning; a grip change alone keeps the moment.
        if (pose.action != _pose.action) _poseTime = 0;
        _pose = pose;
    }
    _poseTime += seconds;
    // cadence changes the cycle but not _poseTime; with cadence 1 a boss's cycle moves on 0.015 in
    // 0.02 s.
    _cycle += seconds * cadence * (Kind() == RigKind::Boss ? 0.75f : 1.0f);
    // Read again each time, so a changed `kind` takes effect at the next pose.
    _shape = RigShape::Of(Kind());
    bool far = Far();
    if (far != _far) Switch(far);
    // A baked body needs no skeleton, unless a held model must find the hand.
    if (!far || weaponHolder) RigSkeleton::Solve(_pose, _poseTime, _cycle, _shape, false, _frame);
    Dress();
    // Must come before PlaceHeld, which turns the hand into world space through this scale.
    _holder->SetLocalScale(Vector3{1, 1, 1} * TotalScale());
    if (far)
        PlaceBaked();
    else
        Place();
    PlaceHeld();
}

void CharacterRig::PlaceBaked() {
    Show(_weapon.Get(), false);
    Show(_carried.Get(), false);
    if (SkinnedMeshRenderer* whole = _baked.Get())
        whole->mesh =
            MeshRef(detail::RigLooks::Current().Baker().Frame(Kind(), _pose, _poseTime, _cycle, Armed()));
    if (SkinnedMeshRenderer* disc = _shadow.Get()) Show(disc, blobShadow);
}

void CharacterRig::Place() {
    for (int i = 0; i < RigPartCount; ++i) {
        SkinnedMeshRenderer* renderer = _parts[size_t(i)].Get();
        if (!renderer) continue;
        // Bones and parts share the RigPart order, which PartNames must keep too.
        const RigBone& bone = _frame.parts[size_t(i)];
        SetLocal(renderer->GetTransform(), bone.position, bone.rotation, bone.scale);
    }
    bool showWeapon = Kind() == RigKind::Stickman && RigWeaponMesh(weapon) && _pose.grip != RigGrip::None &&
                      _pose.action != RigAction::Fall;
    if (SkinnedMeshRenderer* gun = _weapon.Get()) {
        // A weapon without a mesh keeps the old one, which showWeapon hides.
        if (weapon != _shownWeapon && RigWeaponMesh(weapon))
            gun->mesh = MeshRef(Meshes::Get(RigWeaponMesh(weapon)));
        _shownWeapon = weapon;
        Show(gun, showWeapon);
        SetLocal(gun->GetTransform(), _frame.hand, _frame.handRotation, {1, 1, 1});
    }
    if (SkinnedMeshRenderer* bomb = _carried.Get()) {
        bool carrying = Kind() == RigKind::Bomber && _pose.action != RigAction::Fall;
        Show(bomb, carrying);
        SetLocal(bomb->GetTransform(), _frame.carry, Quat::Identity(), Vector3{1, 1, 1} * 0.42f);
    }
    if (SkinnedMeshRenderer* disc = _shadow.Get()) {
        Show(disc, blobShadow);
        // A fallen body gets a longer shadow moved back: scale 1.2 by 1.6 at z -0.6, against 0.675
        // by 0.9 at 0.
        float reach = _pose.action == RigAction::Fall ? 1.6f : 0.9f;
        SetLocal(disc->GetTransform(), {0, 0.02f, _pose.action == RigAction::Fall ? -0.6f : 0},
                 Quat::Identity(), {reach * 0.75f, 1, reach});
    }
}

void CharacterRig::PlaceHeld() {
    Transform* held = weaponHolder.Get();
    if (!held) return;
    // Set in world space, so the held model need not be a child of the rig; its scale is left
    // alone.
    held->SetPosition(_holder->TransformPoint(_frame.hand));
    held->SetRotation(_holder->Rotation() * _frame.handRotation);
}

SkinnedMeshRenderer* CharacterRig::Part(RigPart part) const {
    return _parts[size_t(part)].Get();
}
SkinnedMeshRenderer* CharacterRig::WeaponPart() const {
    return _weapon.Get();
}
SkinnedMeshRenderer* CharacterRig::CarriedPart() const {
    return _carried.Get();
}
SkinnedMeshRenderer* CharacterRig::ShadowPart() const {
    return _shadow.Get();
}
SkinnedMeshRenderer* CharacterRig::BakedPart() const {
    return _baked.Get();
}

// Answers from the last solved frame, which is not renewed while the figure is far and holds no
// model; before Build it gives the object's own position.
Vector3 CharacterRig::HandPosition() const {
    if (!_holder) return GetTransform().Position();
    return _holder->TransformPoint(_frame.hand);
}

// Hidden parts are skipped, so a near figure counts its separate parts and a far one the baked
// mesh. Models under weaponHolder are not included.
int CharacterRig::DrawnTriangles() const {
    int total = 0;
    auto count = [&](const Ref<SkinnedMeshRenderer>& part) {
        SkinnedMeshRenderer* renderer = part.Get();
        if (renderer && renderer->IsActiveAndEnabled() && renderer->mesh)
            total += renderer->mesh->TriangleCount();
    };
    for (const auto& part : _parts) count(part);
    count(_weapon);
    count(_carried);
    count(_shadow);
    count(_baked);
    return total;
}
