/*
 * Poses a character each frame and places it as parts of one PartsRenderer. Awake builds the part
 * list and makes a first pose; after that LateUpdate feeds time to Pose, which reads the action
 * from the animator, picks the near or far form, dresses the parts and places them. Near, the
 * solved _frame places body, weapon and wear; far, one baked mesh stands in for them and _frame
 * stays as it was. The order of parts made in Build has to match the Extra indices, since the
 * other methods find parts by index.
 */
#include "platform/anim/CharacterRig.h"

#include "platform/anim/Animator.h"
#include "platform/anim/RigWear.h"
#include "platform/anim/detail/RigLooks.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/render/Mesh.h"
#include "platform/render/Meshes.h"
#include "platform/render/PartsRenderer.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/time/Time.h"

REGISTER_COMPONENT(CharacterRig);

namespace {

const char* PartMesh(RigPart part) {
    switch (part) {
        case RigPart::Head: return "rig/bead";
        case RigPart::Torso: return "rig/chest";
        default: return "rig/stick";
    }
}

// A stable offset into the cycles per character, so a crowd does not move in step.
float PhaseOf(ObjectId id) {
    // Unsigned arithmetic, so overflow just wraps. The remainder gives a fraction from 0 to 0.999,
    // and the division turns it into less than one stride's worth of seconds: a remainder of 500
    // starts half a stride in.
    uint32_t h = id.index * 2654435761u ^ id.generation * 40503u;
    return float(h % 1000u) / 1000.0f / RigSkeleton::StridesPerSecond;
}

// Size multiplies the position as well as the scale, so parts keep their joints at any size: at
// size 1.6 a part at height 1 moves to 1.6.
void Put(PartsRenderer::Part& part, float size, const Vector3& position, const Quaternion& rotation,
         const Vector3& scale) {
    part.placement = Mat4::TRS(position * size, rotation, scale * size);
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
    v("wear", wear);
    v("wearColor", wearColor);
}

// A number outside 0..3 counts as a stickman, so the cast never makes an unnamed kind.
RigKind CharacterRig::Kind() const {
    return kind >= 0 && kind <= 3 ? RigKind(kind) : RigKind::Stickman;
}

// Alpha decides whether `skin` is set: a colour with alpha 0 is ignored, whatever its red, green
// and blue.
Color CharacterRig::SkinColor() const {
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

void CharacterRig::Awake() {
    Build();
    _cycle = PhaseOf(GetGameObject().Id());
    // Places the parts without moving time on, so they are in position before the first
    // LateUpdate.
    Pose(0);
}

// The rig follows the animator's clock: an animator at speed 0 freezes the pose and the run cycle
// too.
void CharacterRig::LateUpdate() {
    float seconds = Time::DeltaTime();
    if (Animator* a = animator.Get())
        seconds = (a->unscaledTime ? Time::UnscaledDeltaTime() : seconds) * a->speed;
    Pose(seconds);
}

void CharacterRig::Build() {
    // A copy of a rigged object brings its renderer along: it is filled anew, not doubled.
    PartsRenderer* drawing = GetGameObject().GetComponent<PartsRenderer>();
    if (!drawing) drawing = &GetGameObject().AddComponent<PartsRenderer>();
    _drawing = drawing;
    drawing->ClearParts();
    // The order of these AddPart calls is the order of the indices: body parts first, then weapon,
    // carried bomb, shadow, baked body, wear. A new part needs its place in Extra as well.
    for (int i = 0; i < RigPartCount; ++i) drawing->AddPart(Meshes::Get(PartMesh(RigPart(i))));
    detail::RigLooks& looks = detail::RigLooks::Current();
    drawing->AddPart(Meshes::Get("weapon/submachine"), {looks.WeaponBody(), looks.WeaponMetal()});
    drawing->AddPart(Meshes::Get("prop/bomb"), {looks.BombShell(), looks.WeaponMetal()});
    drawing->AddPart(Meshes::Get("blobShadow"), {looks.Shadow()});
    drawing->AddPart(Meshes::Get("rig/chest"));
    PieceAt(BakedIndex).shown = false;
    drawing->AddPart(nullptr);
    PieceAt(WearIndex).shown = false;
    if (!body) body = Ref<Renderer>(GetGameObject().GetComponent<SkinnedMeshRenderer>());
    _shape = RigShape::Of(Kind());
    _worn.reset();
    // -2 is no weapon or wear number in use (-1 is none), so the next Place fetches the meshes
    // afresh. The reset _worn and the zero _placedScale likewise make Pose set materials and
    // bounds again.
    _shownWeapon = -2;
    _shownWear = -2;
    _wornWear = Color::Clear;
    _placedScale = 0;
    _far = false;
}

// Keeps what it finds in the field. While there is none it looks again on each call, so an
// animator added later is picked up.
Animator* CharacterRig::FindAnimator() {
    if (!animator) animator = GetGameObject().GetComponentInParent<Animator>();
    return animator.Get();
}

RigPose CharacterRig::ReadPose() {
    if (_dead) return {RigAction::Fall, RigGrip::None};
    Animator* a = FindAnimator();
    // HasParameter is asked first because a getter warns about a name the controller lacks.
    // Without an animator or the parameter the state is 0.
    int state = a && a->HasParameter("State") ? a->GetInteger("State") : 0;
    bool jumping = a && a->HasParameter("tiao") && a->GetBool("tiao");
    return RigPose::ForState(Kind(), state, jumping);
}

// Sets the pose here, so CurrentPose shows the fall at once and the next Pose sees no change of
// action. A second call does not restart the fall.
void CharacterRig::Die() {
    if (_dead) return;
    _dead = true;
    _pose = {RigAction::Fall, RigGrip::None};
    _poseTime = 0;
}

// A falling character, or a scene with no view point, counts as near. The distance is compared
// squared: with lodDistance 11 the limit is 121, and exactly 11 is still near.
bool CharacterRig::Far() {
    Vector3 view;
    if (_pose.action == RigAction::Fall || !detail::RigLooks::Current().ViewPoint(view)) return false;
    return Vec3::SqrMagnitude(view - GetTransform().Position()) > lodDistance * lodDistance;
}

// Tells the baker whether the whole-body mesh should include something held.
bool CharacterRig::Armed() const {
    if (Kind() == RigKind::Bomber) return true;
    return Kind() == RigKind::Stickman && (RigWeaponMesh(weapon) || weaponHolder);
}

void CharacterRig::Switch(bool far) {
    _far = far;
    for (int i = 0; i < RigPartCount; ++i) PieceAt(i).shown = !far;
    PieceAt(BakedIndex).shown = far;
    if (!far) _shownWeapon = _shownWear = -2;  // shown again by Place
    // The held models are the game's: far away they are simply not drawn.
    if (Transform* held = weaponHolder.Get())
        for (Renderer* renderer : held->GetGameObject().GetComponentsInChildren<Renderer>(true))
            if (renderer->Enabled() == far) renderer->SetEnabled(!far);
}

void CharacterRig::Dress() {
    std::shared_ptr<Material> wanted;
    if (Renderer* worn = body.Get(); worn && !worn->SharedMaterials().empty())
        wanted = worn->SharedMaterials().front().Shared();
    if (!wanted) wanted = detail::RigLooks::Current().Skin(SkinColor()).Shared();
    // Runs every frame, so the lists are refilled only when the material or the wear colour has
    // changed.
    if (wanted == _worn && wearColor == _wornWear) return;
    _worn = wanted;
    _wornWear = wearColor;
    // A hit flash swaps the look every few frames: the parts' lists are refilled in place.
    // The worn piece keeps its own colour through it.
    detail::RigLooks& looks = detail::RigLooks::Current();
    MaterialRef look(std::move(wanted));
    MaterialRef worn = looks.Skin(wearColor);
    for (int i = 0; i < RigPartCount; ++i) PieceAt(i).materials.assign(1, look);
    PieceAt(BakedIndex).materials.assign({look, looks.WeaponBody(), worn});
    PieceAt(WearIndex).materials.assign(1, worn);
}

void CharacterRig::Pose(float seconds) {
    // Does nothing before Build, or if the part count was changed from outside, since PieceAt
    // would then reach wrong parts.
    if (!_drawing || _drawing->PartCount() != PieceCount) return;
    RigPose pose = ReadPose();
    if (pose != _pose) {
        // A new action starts from its beginning; a grip change alone keeps the moment.
        if (pose.action != _pose.action) _poseTime = 0;
        _pose = pose;
    }
    _poseTime += seconds;
    _cycle += seconds * cadence * (Kind() == RigKind::Boss ? 0.75f : 1.0f);
    _shape = RigShape::Of(Kind());
    // Asked after _pose is updated, so a far character that starts to fall gets its skeleton back
    // in the same frame.
    bool far = Far();
    if (far != _far) Switch(far);
    // A baked body needs no skeleton: the held models are hidden while it shows, and the
    // first near frame places them again before they are drawn.
    if (!far) RigSkeleton::Solve(_pose, _poseTime, _cycle, _shape, false, _frame);
    Dress();
    float size = TotalScale();
    if (size != _placedScale) {
        // Room for every pose: arms up, the weapon ahead, lying down backwards.
        _drawing->SetLocalBounds({Vector3{0, 0.9f, -0.3f} * size, Vector3{1.1f, 1.2f, 1.6f} * size});
        _placedScale = size;
    }
    if (far) {
        PlaceBaked();
    } else {
        Place();
        PlaceHeld();
    }
}

// Weapon, bomb and wear are hidden because the baked mesh already includes them, through Armed()
// and the wear number.
void CharacterRig::PlaceBaked() {
    PieceAt(WeaponIndex).shown = false;
    PieceAt(CarriedIndex).shown = false;
    PieceAt(WearIndex).shown = false;
    DrawnPart& whole = PieceAt(BakedIndex);
    whole.mesh = detail::RigLooks::Current().Baker().Frame(Kind(), _pose, _poseTime, _cycle, Armed(),
                                                           RigWear::Valid(wear) ? wear : -1);
    Put(whole, TotalScale(), {0, 0, 0}, Quat::Identity(), {1, 1, 1});
    PlaceShadow();
}

void CharacterRig::Place() {
    float size = TotalScale();
    for (int i = 0; i < RigPartCount; ++i) {
        const RigBone& bone = _frame.parts[size_t(i)];
        Put(PieceAt(i), size, bone.position, bone.rotation, bone.scale);
    }
    bool showWeapon = Kind() == RigKind::Stickman && RigWeaponMesh(weapon) && _pose.grip != RigGrip::None &&
                      _pose.action != RigAction::Fall;
    DrawnPart& gun = PieceAt(WeaponIndex);
    // The mesh is fetched only when the number changes. An invalid number leaves the old mesh in
    // place, but showWeapon is then false.
    if (weapon != _shownWeapon && RigWeaponMesh(weapon)) gun.mesh = Meshes::Get(RigWeaponMesh(weapon));
    _shownWeapon = weapon;
    gun.shown = showWeapon;
    Put(gun, size, _frame.hand, _frame.handRotation, {1, 1, 1});
    DrawnPart& bomb = PieceAt(CarriedIndex);
    bomb.shown = Kind() == RigKind::Bomber && _pose.action != RigAction::Fall;
    Put(bomb, size, _frame.carry, Quat::Identity(), Vector3{1, 1, 1} * 0.42f);
    PlaceWear();
    PlaceShadow();
}

// An invalid number clears the mesh, and a piece without a mesh is hidden. Otherwise it takes the
// placement of the bone it is worn on, scale included.
void CharacterRig::PlaceWear() {
    DrawnPart& piece = PieceAt(WearIndex);
    if (wear != _shownWear)
        piece.mesh = RigWear::Valid(wear) ? Meshes::Get(RigWear::Mesh(wear, false)) : nullptr;
    _shownWear = wear;
    piece.shown = piece.mesh != nullptr;
    if (!piece.shown) return;
    const RigBone& bone = _frame[RigWear::Bone(wear)];
    Put(piece, TotalScale(), bone.position, bone.rotation, bone.scale);
}

void CharacterRig::PlaceShadow() {
    DrawnPart& disc = PieceAt(ShadowIndex);
    disc.shown = blobShadow;
    bool lying = _pose.action == RigAction::Fall;
    // Standing, the disc is 0.675 by 0.9; lying, it grows to 1.2 by 1.6 and moves 0.6 back to stay
    // under the body. The 0.02 lifts it just off the ground.
    float reach = lying ? 1.6f : 0.9f;
    Put(disc, TotalScale(), {0, 0.02f, lying ? -0.6f : 0}, Quat::Identity(), {reach * 0.75f, 1, reach});
}

void CharacterRig::PlaceHeld() {
    Transform* held = weaponHolder.Get();
    if (!held) return;
    const Transform& own = GetTransform();
    held->SetPosition(own.TransformPoint(_frame.hand * TotalScale()));
    held->SetRotation(own.Rotation() * _frame.handRotation);
}

// The pointer goes into the renderer's own list, so do not keep it past a rebuild of the parts.
const CharacterRig::DrawnPart* CharacterRig::Piece(int index) const {
    const PartsRenderer* drawing = _drawing.Get();
    return drawing && index < drawing->PartCount() ? &drawing->PartAt(index) : nullptr;
}
const CharacterRig::DrawnPart* CharacterRig::Part(RigPart part) const {
    return Piece(int(part));
}
const CharacterRig::DrawnPart* CharacterRig::WeaponPart() const {
    return Piece(WeaponIndex);
}
const CharacterRig::DrawnPart* CharacterRig::CarriedPart() const {
    return Piece(CarriedIndex);
}
const CharacterRig::DrawnPart* CharacterRig::ShadowPart() const {
    return Piece(ShadowIndex);
}
const CharacterRig::DrawnPart* CharacterRig::BakedPart() const {
    return Piece(BakedIndex);
}
const CharacterRig::DrawnPart* CharacterRig::WearPart() const {
    return Piece(WearIndex);
}

// While the body is baked, the hand keeps its last near pose but still moves with the character.
Vector3 CharacterRig::HandPosition() const {
    return GetTransform().TransformPoint(_frame.hand * TotalScale());
}

int CharacterRig::DrawnTriangles() const {
    const PartsRenderer* drawing = _drawing.Get();
    if (!drawing || !drawing->IsActiveAndEnabled()) return 0;
    int total = 0;
    for (const DrawnPart& part : drawing->Parts())
        if (part.shown && part.mesh) total += part.mesh->TriangleCount();
    return total;
}
