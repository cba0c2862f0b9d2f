#pragma once
#include <array>
#include <memory>
#include <vector>

#include "platform/anim/RigPose.h"
#include "platform/anim/RigSkeleton.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/render/MaterialRef.h"

class Animator;
class Material;
class Renderer;
class SkinnedMeshRenderer;

// Draws a character from a few low-polygon parts it poses every frame (LateUpdate) from
// its animator's integer "State" (and bool "tiao"): see RigPose::ForState. The parts are
// renderers on children under a child named "(rig)", so a crowd of one colour draws as
// one instanced call per part mesh. Farther than lodDistance from the main camera the
// rig shows a whole body baked in the pose of the moment instead (one instance of a few
// dozen triangles, RigBaker), and the held weapon models are not drawn.
//
// Template fields:
//   kind          0 stickman, 1 enemy, 2 bomber (carries a bomb), 3 boss (larger, darker)
//   skin          body colour; clear (the default) takes the kind's: blue stickmen,
//                 red enemies, orange bombers, dark red bosses
//   scale         size (1: about 1.8 units tall; a boss is 1.6 times that on top)
//   weapon        a built-in weapon model in the right hand, 0..7 (RigWeaponMesh), -1 none
//   weaponHolder  a transform put at the right hand every frame, turned the way the
//                 weapon points, its own scale kept: the game's weapon models hang under it
//   body          a renderer whose first material dresses the parts (hit flash, death
//                 grey); default: a SkinnedMeshRenderer on the same object (give it no
//                 mesh: only its materials are worn)
//   animator      default: the object's own Animator, else the nearest parent's
//   blobShadow    a soft dark disc on the ground under the character (true)
//   lodDistance   beyond this distance from the main camera the body is baked (11)
//   cadence       run-cycle speed (1)
class CharacterRig : public Behaviour {
public:
    static constexpr const char* PartsName = "(rig)";

    int kind = 0;
    Color skin = Color::Clear;
    float scale = 1;
    int weapon = -1;
    Ref<Transform> weaponHolder;
    Ref<Renderer> body;
    Ref<Animator> animator;
    bool blobShadow = true;
    float lodDistance = 11;
    float cadence = 1;

    // Falls over and stays down, whatever the animator says from now on (for characters
    // whose controller has no death state).
    void Die();
    bool IsDead() const { return _dead; }

    RigPose CurrentPose() const { return _pose; }
    // The last pose solved, in the character's own space before `scale` (a baked body with
    // no weaponHolder skips solving).
    const RigFrame& Frame() const { return _frame; }
    // Drawn as one baked body (far from the camera).
    bool IsBaked() const { return _far; }
    // The kind's colour unless `skin` is set.
    Color SkinColor() const;
    // The kind's size on top of `scale`.
    float TotalScale() const;

    // The parts' renderers (nullptr before Awake).
    SkinnedMeshRenderer* Part(RigPart part) const;
    SkinnedMeshRenderer* WeaponPart() const;
    SkinnedMeshRenderer* CarriedPart() const;
    SkinnedMeshRenderer* ShadowPart() const;
    SkinnedMeshRenderer* BakedPart() const;
    // The right hand in world space.
    Vector3 HandPosition() const;
    // Triangles the rig's enabled parts draw.
    int DrawnTriangles() const;

    // Moves the pose on by `seconds` and places the parts; LateUpdate does this with the
    // frame's time.
    void Pose(float seconds);

    void Describe(FieldVisitor& v) override;
    void Awake() override;
    void LateUpdate() override;

private:
    RigKind Kind() const;
    void Build();
    SkinnedMeshRenderer* FindOrMake(Transform& holder, const char* name, const char* mesh);
    Animator* FindAnimator();
    RigPose ReadPose();
    bool Far();
    bool Armed() const;
    void Dress();
    void Switch(bool far);
    void Place();
    void PlaceBaked();
    void PlaceHeld();

    Ref<Transform> _holder;
    std::array<Ref<SkinnedMeshRenderer>, RigPartCount> _parts;
    Ref<SkinnedMeshRenderer> _weapon;
    Ref<SkinnedMeshRenderer> _carried;
    Ref<SkinnedMeshRenderer> _shadow;
    Ref<SkinnedMeshRenderer> _baked;
    RigFrame _frame;
    RigPose _pose;
    RigShape _shape;
    float _poseTime = 0;
    float _cycle = 0;
    bool _dead = false;
    bool _far = false;
    int _shownWeapon = -2;
    std::shared_ptr<Material> _worn;  // what the body parts wear now
};
