#pragma once
#include <array>
#include <memory>
#include <vector>

#include "platform/anim/RigPose.h"
#include "platform/anim/RigSkeleton.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/render/MaterialRef.h"

#include "platform/render/PartsRenderer.h"

class Animator;
class Material;
class Renderer;

// Draws a character from a few low-polygon parts it poses every frame (LateUpdate) from
// its animator's integer "State" (and bool "tiao"): see RigPose::ForState. The parts are
// the parts of one PartsRenderer on the character's own object (no scene object per
// part), so a crowd of one colour draws as one instanced call per part mesh. Farther
// than lodDistance from the main camera the rig shows a whole body baked in the pose of
// the moment instead (one instance of a few dozen triangles, RigBaker), and the held
// weapon models are not drawn.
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
//   wear          something worn over the body, 0..7 (RigWear: a hat, hair, a cape ...),
//                 -1 none; near and on the far baked body alike
//   wearColor     its colour (a dark grey by default)
class CharacterRig : public Behaviour {
public:
    using DrawnPart = PartsRenderer::Part;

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
    int wear = -1;
    Color wearColor{0.22f, 0.24f, 0.3f, 1};

    // Falls over and stays down, whatever the animator says from now on (for characters
    // whose controller has no death state).
    void Die();
    bool IsDead() const { return _dead; }

    RigPose CurrentPose() const { return _pose; }
    // The last pose solved, in the character's own space before `scale` (a baked body skips
    // solving, and weaponHolder stays where the last near frame put it).
    const RigFrame& Frame() const { return _frame; }
    // Drawn as one baked body (far from the camera).
    bool IsBaked() const { return _far; }
    // The kind's colour unless `skin` is set.
    Color SkinColor() const;
    // The kind's size on top of `scale`.
    float TotalScale() const;

    // The renderer drawing the parts, and its parts (nullptr before Awake).
    PartsRenderer* Drawing() const { return _drawing.Get(); }
    const DrawnPart* Part(RigPart part) const;
    const DrawnPart* WeaponPart() const;
    const DrawnPart* CarriedPart() const;
    const DrawnPart* ShadowPart() const;
    const DrawnPart* BakedPart() const;
    const DrawnPart* WearPart() const;
    // The right hand in world space.
    Vector3 HandPosition() const;
    // Triangles the rig's shown parts draw.
    int DrawnTriangles() const;

    // Moves the pose on by `seconds` and places the parts; LateUpdate does this with the
    // frame's time.
    void Pose(float seconds);

    void Describe(FieldVisitor& v) override;
    void Awake() override;
    void LateUpdate() override;

private:
    // The drawing's parts after the body's RigPartCount.
    enum Extra { WeaponIndex = RigPartCount, CarriedIndex, ShadowIndex, BakedIndex, WearIndex, PieceCount };

    RigKind Kind() const;
    void Build();
    Animator* FindAnimator();
    RigPose ReadPose();
    bool Far();
    bool Armed() const;
    void Dress();
    void Switch(bool far);
    void Place();
    void PlaceBaked();
    void PlaceShadow();
    void PlaceHeld();
    void PlaceWear();
    const DrawnPart* Piece(int index) const;
    DrawnPart& PieceAt(int index) { return _drawing->PartAt(index); }

    Ref<PartsRenderer> _drawing;
    RigFrame _frame;
    RigPose _pose;
    RigShape _shape;
    float _poseTime = 0;
    float _cycle = 0;
    float _placedScale = 0;  // the size the drawing's bounds were set for
    bool _dead = false;
    bool _far = false;
    int _shownWeapon = -2;
    int _shownWear = -2;
    Color _wornWear = Color::Clear;   // the colour the worn piece wears now
    std::shared_ptr<Material> _worn;  // what the body parts wear now
};
