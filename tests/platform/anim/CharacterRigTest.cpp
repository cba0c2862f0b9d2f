/*
 * Drives a procedural character body through whole engine frames, then checks its solved bones,
 * the parts it hands to the renderer and the single merged body it switches to far from the
 * camera. Tests mostly follow one path: build a scene, change an animator parameter, a rig field
 * or the camera, run at least one frame, then read the rig. The frame in between matters, because
 * a pose, part or mesh read earlier still belongs to the previous state. Two tests skip the engine
 * and call the pose table and the skeleton solver directly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "AnimWorld.h"
#include "platform/anim/CharacterRig.h"
#include "platform/anim/RigWear.h"
#include "platform/anim/detail/RigBaker.h"
#include "platform/render/Render.h"
#include "platform/resources/Resources.h"

namespace {

// A fixed step keeps motion repeatable: 60 frames are one simulated second, 40 are about 0.67 s.
constexpr float Dt = 1 / 60.0f;

// Characters as the game makes them: an animator with "State" (and "tiao"), and a rig.
struct RigWorld : AnimWorld {
    // One controller built in memory serves all characters of a world, while each animator holds
    // its own parameter values. It has a single state and no transitions, so setting "State" or
    // "tiao" moves no state machine; the parameters are there for the rig to read.
    std::shared_ptr<AnimatorController> controller = [] {
        auto c = std::make_shared<AnimatorController>();
        c->parameters = {{"State", AnimatorParameterType::Int, 0}, {"tiao", AnimatorParameterType::Bool, 0}};
        c->states = {{"Any", 1, true, 1}};
        return c;
    }();

    // The kind is assigned after AddComponent, so the rig must not depend on it before its first
    // frame. The reference points at a component owned by the scene and must not outlive this
    // world.
    CharacterRig& Make(RigKind kind = RigKind::Stickman, int state = 0, Vector3 at = {0, 0, 0}) {
        GameObject& go = engine.GetScene().CreateObject("Character");
        go.GetTransform().SetPosition(at);
        auto& animator = go.AddComponent<Animator>();
        animator.controller = AnimatorControllerRef(controller);
        animator.SetInteger("State", state);
        auto& rig = go.AddComponent<CharacterRig>();
        rig.kind = int(kind);
        return rig;
    }
    // Distance from this camera decides between separate parts and the baked body. Tests that
    // don't check drawing distance or batches leave it out.
    Camera& MakeCamera(Vector3 at) {
        GameObject& go = engine.GetScene().CreateObject("Camera");
        go.SetTag("MainCamera");
        go.GetTransform().SetPosition(at);
        return go.AddComponent<Camera>();
    }
    // Changes made before the call are visible after one frame; larger counts let a motion play
    // out.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) engine.Frame(Dt);
    }
};

// Dereferences without a check, so pass only rigs from Make, which adds the Animator; a rig put on
// a bare object would give null here.
Animator& AnimatorOf(CharacterRig& rig) {
    return *rig.GetGameObject().GetComponent<Animator>();
}

// A limb segment hangs from its joint along its own -Y, with scale.y as its length. Unrotated at
// height 0.9 with length 0.4, it ends at 0.5; turned a quarter about X, it ends 0.4 away at the
// joint's height.
Vector3 EndOf(const RigBone& bone) {
    return bone.position + Quat::Rotate(bone.rotation, Vector3{0, -bone.scale.y, 0});
}

}  // namespace

TEST(CharacterRig, StatesPickTheirKindsPoses) {
    struct Case {
        RigKind kind;
        int state;
        bool jumping;
        RigAction action;
        RigGrip grip;
    };
    // The same number means different things per kind: state 1 is a shotgun aim for a stickman but
    // a fall for an enemy. State 42 covers an unknown number, which lands on the rifle aim. The
    // two jumping rows fix the priority: a jump replaces the enemy's run but not its fall.
    const Case cases[] = {
        {RigKind::Stickman, 0, false, RigAction::Aim, RigGrip::Rifle},
        {RigKind::Stickman, 1, false, RigAction::Aim, RigGrip::Shotgun},
        {RigKind::Stickman, 2, false, RigAction::Aim, RigGrip::Heavy},
        {RigKind::Stickman, 3, false, RigAction::RunAim, RigGrip::Rifle},
        {RigKind::Stickman, 4, false, RigAction::RunAim, RigGrip::Heavy},
        {RigKind::Stickman, 5, false, RigAction::RunAim, RigGrip::Shotgun},
        {RigKind::Stickman, 6, false, RigAction::Cheer, RigGrip::None},
        {RigKind::Stickman, 42, false, RigAction::Aim, RigGrip::Rifle},
        {RigKind::Enemy, 0, false, RigAction::Run, RigGrip::None},
        {RigKind::Enemy, 1, false, RigAction::Fall, RigGrip::None},
        {RigKind::Enemy, 2, false, RigAction::Idle, RigGrip::None},
        {RigKind::Enemy, 0, true, RigAction::Jump, RigGrip::None},
        {RigKind::Enemy, 1, true, RigAction::Fall, RigGrip::None},
        {RigKind::Bomber, 0, false, RigAction::Run, RigGrip::Bomb},
        {RigKind::Boss, 2, false, RigAction::Idle, RigGrip::None},
    };
    for (const Case& c : cases) {
        // A pure lookup from kind, state and jump flag, so no scene or frame is needed.
        RigPose pose = RigPose::ForState(c.kind, c.state, c.jumping);
        EXPECT_EQ(int(pose.action), int(c.action)) << "kind " << int(c.kind) << " state " << c.state;
        EXPECT_EQ(int(pose.grip), int(c.grip)) << "kind " << int(c.kind) << " state " << c.state;
    }
}

TEST(CharacterRig, FollowsTheAnimatorFromFrameToFrame) {
    RigWorld world;
    CharacterRig& rig = world.Make(RigKind::Enemy, 2);
    world.Frames(1);
    EXPECT_EQ(rig.CurrentPose().action, RigAction::Idle);
    AnimatorOf(rig).SetInteger("State", 0);
    world.Frames(1);
    EXPECT_EQ(rig.CurrentPose().action, RigAction::Run);
    // "State" is still 0 here, so the jump flag alone turns the run into a jump.
    AnimatorOf(rig).SetBool("tiao", true);
    world.Frames(1);
    EXPECT_EQ(rig.CurrentPose().action, RigAction::Jump);
}

// Every part is drawn from the character's own object: no scene object per part, and a
// crowd of one colour shares one batch per part mesh.
TEST(CharacterRig, DrawsItsPartsFromItsOwnObjectAndSharesMaterialsByColour) {
    RigWorld world;
    world.MakeCamera({0, 2, -6});
    // Taken after the camera is created, so the difference counts just the three characters.
    size_t before = world.engine.GetScene().ObjectCount();
    CharacterRig& a = world.Make();
    CharacterRig& b = world.Make(RigKind::Stickman, 0, {1, 0, 0});
    CharacterRig& enemy = world.Make(RigKind::Enemy, 0, {-1, 0, 0});
    world.Frames(1);
    EXPECT_EQ(world.engine.GetScene().ObjectCount(), before + 3) << "one object a character";
    EXPECT_EQ(a.GetTransform().ChildCount(), 0);
    ASSERT_NE(a.Drawing(), nullptr);
    EXPECT_EQ(&a.Drawing()->GetGameObject(), &a.GetGameObject());
    EXPECT_LE(a.DrawnTriangles(), 200) << "the software renderer's budget";
    // Kept as a raw pointer because identity is what counts: equal colours in two separate
    // materials would not batch. The next check compares a torso with another character's leg, so
    // sharing must hold across parts as well as characters.
    const Material* skin = a.Part(RigPart::Torso)->materials.at(0).Get();
    EXPECT_EQ(b.Part(RigPart::LowerLegLeft)->materials.at(0).Get(), skin) << "one material per colour";
    EXPECT_NE(enemy.Part(RigPart::Torso)->materials.at(0).Get(), skin);
    EXPECT_EQ(skin->GetColor(), a.SkinColor());
    // The two stickmen's torsos are one instanced batch of two.
    const DrawList& list = RenderSystem::Current().FrameLists().front();
    // Both material and mesh must match. The enemy's torso has another material, which is why the
    // expected batch holds two instances and not three.
    auto torsos = std::find_if(list.batches.begin(), list.batches.end(), [&](const DrawBatch& batch) {
        return batch.material.get() == skin && batch.mesh == Meshes::Get("rig/chest");
    });
    ASSERT_NE(torsos, list.batches.end());
    EXPECT_EQ(torsos->instanceCount, 2u);
    // Ratios of channels, not exact values, leave room to retune the shades while the two sides
    // stay easy to tell apart.
    Color red = enemy.SkinColor();
    EXPECT_GT(red.r, 2 * red.b) << "enemies are red";
    Color blue = a.SkinColor();
    EXPECT_GT(blue.b, 2 * blue.r) << "stickmen are blue";
}

TEST(CharacterRig, RunningLegsSwingInTurnAndStayOnTheGround) {
    RigWorld world;
    CharacterRig& rig = world.Make(RigKind::Stickman, 3);
    float leftAhead = 0, rightAhead = 0;
    // Starting values lie outside any height a foot can reach, so the first frame replaces both.
    float lowest = 10, highest = -10;
    for (int i = 0; i < 60; ++i) {
        world.Frames(1);
        // Bones are in the character's own space, with +Z ahead and the ground at y = 0, so the
        // difference in z is the stride.
        Vector3 left = EndOf(rig.Frame()[RigPart::LowerLegLeft]),
                right = EndOf(rig.Frame()[RigPart::LowerLegRight]);
        leftAhead = std::max(leftAhead, left.z - right.z);
        rightAhead = std::max(rightAhead, right.z - left.z);
        lowest = std::min({lowest, left.y, right.y});
        highest = std::max({highest, left.y, right.y});
    }
    EXPECT_GT(leftAhead, 0.3f) << "a stride with the left foot ahead";
    EXPECT_GT(rightAhead, 0.3f) << "and one with the right";
    // Together with the next check this traps the lowest foot between -0.1 and 0.12: the first
    // bound catches sinking, the second a runner that floats.
    EXPECT_GT(lowest, -0.1f) << "feet do not sink through the ground";
    EXPECT_LT(lowest, 0.12f) << "a foot comes down to it";
    EXPECT_LT(highest, 0.6f);
}

// Joints stay joined whatever the pose: each lower segment starts where its upper one ends.
TEST(CharacterRig, LimbsStayInOnePieceInEveryPose) {
    const RigPart limbs[4][2] = {{RigPart::UpperArmLeft, RigPart::LowerArmLeft},
                                 {RigPart::UpperArmRight, RigPart::LowerArmRight},
                                 {RigPart::UpperLegLeft, RigPart::LowerLegLeft},
                                 {RigPart::UpperLegRight, RigPart::LowerLegRight}};
    // Default proportions; the solver gets everything it needs as arguments, so 7 actions, 5 grips
    // and 3 times are checked as 105 separate solves.
    RigShape shape;
    for (RigAction action : {RigAction::Idle, RigAction::Run, RigAction::Aim, RigAction::RunAim,
                             RigAction::Cheer, RigAction::Jump, RigAction::Fall})
        for (RigGrip grip : {RigGrip::None, RigGrip::Rifle, RigGrip::Shotgun, RigGrip::Heavy, RigGrip::Bomb})
            for (float t : {0.0f, 0.13f, 0.4f}) {
                // A new frame for each solve keeps bones of the previous pose from hiding one that
                // was not written.
                RigFrame frame;
                RigSkeleton::Solve({action, grip}, t, t, shape, false, frame);
                for (const auto& limb : limbs) {
                    const RigBone& upper = frame[limb[0]];
                    const RigBone& lower = frame[limb[1]];
                    // Segments reach a little past their joint so bends show no gap.
                    float gap = Vec3::Distance(EndOf(upper), lower.position);
                    // The allowed gap is one limb thickness, so it grows with the shape instead of
                    // being a fixed length.
                    EXPECT_LT(gap, shape.limb)
                        << RigActionName(action) << " grip " << int(grip) << " at " << t;
                }
                EXPECT_GT(frame[RigPart::Head].position.y, 0) << RigActionName(action);
            }
}

TEST(CharacterRig, HandsHoldTheWeaponUpInFrontAndTheHolderFollows) {
    RigWorld world;
    // Placed off the origin and turned below, so that mixing up character space and world space
    // would fail the checks.
    CharacterRig& rig = world.Make(RigKind::Stickman, 0, {2, 0, 5});
    GameObject& holder = world.engine.GetScene().CreateObject("Ams", &rig.GetTransform());
    holder.GetTransform().SetLocalScale({0, 0, 0});  // the game shows its models by scale
    rig.weaponHolder = Ref<Transform>(holder.GetTransform());
    rig.GetTransform().SetEulerAngles({0, 90, 0});  // facing +X
    world.Frames(2);
    const RigFrame& frame = rig.Frame();
    // Still measured along z although the character faces +X, since the frame ignores the object's
    // position and rotation. HandPosition, compared further down, is the same hand in world space.
    EXPECT_GT(frame.hand.z, 0.15f) << "in front of the body";
    EXPECT_GT(frame.hand.y, RigShape{}.hipHeight) << "above the hips";
    EXPECT_LT(frame.hand.y, RigShape{}.hipHeight + RigShape{}.torsoHeight) << "below the shoulders";
    EXPECT_LT(Vec3::Distance(holder.GetTransform().Position(), rig.HandPosition()), 1e-4f);
    Vector3 aim = holder.GetTransform().Forward();
    // For a unit direction, 0.95 allows about 18 degrees off the facing.
    EXPECT_GT(aim.x, 0.95f) << "the weapon points the way the character faces";
    EXPECT_EQ(holder.GetTransform().LocalScale(), Vector3(0, 0, 0)) << "its scale is the game's";
}

TEST(CharacterRig, AFallLaysTheBodyDownAndItStaysDown) {
    RigWorld world;
    CharacterRig& enemy = world.Make(RigKind::Enemy, 0);
    CharacterRig& stickman = world.Make(RigKind::Stickman, 3);
    world.Frames(1);
    EXPECT_GT(enemy.Frame()[RigPart::Head].position.y, 1.4f);
    AnimatorOf(enemy).SetInteger("State", 1);
    // State 1 would only give a stickman the shotgun aim, so its fall has to come from Die.
    stickman.Die();
    world.Frames(60);
    for (CharacterRig* rig : {&enemy, &stickman}) {
        EXPECT_EQ(rig->CurrentPose().action, RigAction::Fall);
        EXPECT_LT(rig->Frame()[RigPart::Head].position.y, 0.45f) << "lying on the ground";
    }
    // State 6 is the cheer for a stickman; after Die the rig keeps falling whatever the animator
    // says.
    AnimatorOf(stickman).SetInteger("State", 6);
    world.Frames(10);
    EXPECT_EQ(stickman.CurrentPose().action, RigAction::Fall) << "the dead do not cheer";
}

// The game swaps the body renderer's materials (hit flash, death grey); the parts wear them.
TEST(CharacterRig, TheBodysMaterialDressesEveryPart) {
    RigWorld world;
    GameObject& go = world.engine.GetScene().CreateObject("Enemy");
    auto& body = go.AddComponent<SkinnedMeshRenderer>();
    auto hit = std::make_shared<Material>();
    hit->SetColor(Color::White);
    body.SetSharedMaterial(MaterialRef(hit));
    // This object has no Animator, so the rig must also work without one. It finds the body
    // renderer on its own object.
    CharacterRig& rig = go.AddComponent<CharacterRig>();
    rig.kind = int(RigKind::Enemy);
    world.Frames(1);
    for (int i = 0; i < RigPartCount; ++i)
        EXPECT_EQ(rig.Part(RigPart(i))->materials.at(0).Get(), hit.get()) << "part " << i;
    auto grey = std::make_shared<Material>();
    body.SetSharedMaterial(MaterialRef(grey));
    world.Frames(1);
    EXPECT_EQ(rig.Part(RigPart::Head)->materials.at(0).Get(), grey.get()) << "a swap shows next frame";
    // An empty material list means no override. Colour is compared here, not identity, because the
    // skin's own material was never captured in this test.
    body.SetMaterials({});
    world.Frames(1);
    EXPECT_EQ(rig.Part(RigPart::Head)->materials.at(0)->GetColor(), rig.SkinColor()) << "back to its skin";
}

TEST(CharacterRig, FarFromTheCameraItDrawsOneBakedBody) {
    RigWorld world;
    Camera& camera = world.MakeCamera({0, 2, -5});
    CharacterRig& rig = world.Make(RigKind::Stickman, 3);
    rig.weapon = 2;
    // The weapon model hangs two levels below the rig, under the holder, so hiding it means
    // reaching a renderer on another object.
    GameObject& holder = world.engine.GetScene().CreateObject("Ams", &rig.GetTransform());
    GameObject& model = world.engine.GetScene().CreateObject("Gun", &holder.GetTransform());
    model.AddComponent<MeshFilter>().SetMesh(Meshes::Get("weapon/shotgun"));
    auto& modelRenderer = model.AddComponent<MeshRenderer>();
    rig.weaponHolder = Ref<Transform>(holder.GetTransform());
    world.Frames(1);
    ASSERT_FALSE(rig.IsBaked());
    // Saved while the separate parts are drawn, as the far body's count is judged against it.
    int near = rig.DrawnTriangles();
    EXPECT_TRUE(rig.Part(RigPart::Head)->shown);
    EXPECT_TRUE(rig.WeaponPart()->shown);
    // The distance to the body grows from about 5.4 to 60, across the switching distance, and a
    // single frame must complete the change.
    camera.GetTransform().SetPosition({0, 2, -60});
    world.Frames(1);
    ASSERT_TRUE(rig.IsBaked());
    EXPECT_FALSE(rig.Part(RigPart::Head)->shown);
    EXPECT_FALSE(rig.WeaponPart()->shown);
    EXPECT_FALSE(modelRenderer.Enabled()) << "the game's weapon model is not drawn that far";
    ASSERT_TRUE(rig.BakedPart()->shown);
    EXPECT_LT(rig.DrawnTriangles(), 90);
    EXPECT_LT(rig.DrawnTriangles(), near / 2);
    // Over a stride the baked body changes with the run; the same moment is the same mesh.
    std::set<const Mesh*> moments;
    // Forty frames, about 0.67 s, must visit all the baked moments of the run. A fresh mesh per
    // frame would make the set too large, and a frozen pose would leave it at one.
    for (int i = 0; i < 40; ++i) {
        world.Frames(1);
        moments.insert(rig.BakedPart()->mesh.get());
    }
    EXPECT_EQ(moments.size(), size_t(detail::RigBaker::CycleFrames));
    camera.GetTransform().SetPosition({0, 2, -5});
    world.Frames(1);
    EXPECT_FALSE(rig.IsBaked());
    EXPECT_TRUE(rig.Part(RigPart::Head)->shown);
    EXPECT_TRUE(modelRenderer.Enabled());
    EXPECT_LT(Vec3::Distance(holder.GetTransform().Position(), rig.HandPosition()), 1e-4f)
        << "the model is back in the hand the frame it shows again";
}

// A copy of a live rigged object brings its renderer along; its rig fills that one anew.
TEST(CharacterRig, ACopyKeepsOneSetOfParts) {
    RigWorld world;
    CharacterRig& rig = world.Make(RigKind::Bomber);
    world.Frames(1);
    // Copied after a frame has run, so the source already owns its PartsRenderer and the copy
    // starts with one; adding another would make two.
    GameObject* copy = Instantiate(rig.GetGameObject());
    ASSERT_NE(copy, nullptr);
    world.Frames(1);
    EXPECT_EQ(copy->GetComponents<PartsRenderer>().size(), 1u);
    CharacterRig* copied = copy->GetComponent<CharacterRig>();
    ASSERT_NE(copied, nullptr);
    ASSERT_NE(copied->Drawing(), rig.Drawing());
    EXPECT_EQ(copied->Drawing()->PartCount(), rig.Drawing()->PartCount());
    EXPECT_TRUE(copied->CarriedPart()->shown) << "a bomber carries its bomb";
}

TEST(CharacterRig, TemplatesSetItsFields) {
    RigWorld world;
    // Kind 3 is the boss, and the scale of 1.5 is multiplied by the boss factor of 1.6, giving 2.4
    // in the checks below.
    world.Write("Test/Boss.json", R"({"name": "Boss", "components": [
        {"type": "CharacterRig", "kind": 3, "skin": "#336699FF", "scale": 1.5, "blobShadow": false,
         "lodDistance": 40, "cadence": 0.5, "weapon": -1, "wear": 5, "wearColor": "#90A4AEFF"}]})");
    GameObject* boss = Instantiate("Test/Boss");
    ASSERT_NE(boss, nullptr) << Resources::LastError();
    CharacterRig* rig = boss->GetComponent<CharacterRig>();
    ASSERT_NE(rig, nullptr);
    world.Frames(1);
    EXPECT_EQ(rig->kind, 3);
    EXPECT_EQ(rig->SkinColor(), *Color::FromHex("#336699FF"));
    EXPECT_FLOAT_EQ(rig->TotalScale(), 1.5f * 1.6f) << "bosses are larger on top of their scale";
    EXPECT_FALSE(rig->ShadowPart()->shown);
    EXPECT_FLOAT_EQ(rig->lodDistance, 40);
    EXPECT_EQ(rig->wear, 5);
    EXPECT_EQ(rig->wearColor, *Color::FromHex("#90A4AEFF"));
    // The parts are placed at the whole size.
    const Matrix4& head = rig->Part(RigPart::Head)->placement;
    // Element [3][1] is the height in the placement's translation. The boss stands at the origin,
    // so it equals the unscaled bone height times 2.4; a bone at 1.5 would be placed at 3.6.
    EXPECT_FLOAT_EQ(head[3][1], rig->Frame()[RigPart::Head].position.y * 2.4f);
}

// Every piece a character can wear, near and on the far baked body: on its own part, in
// its own colour, and cheap far away (a crowd of hundreds is mostly far bodies).
TEST(CharacterRig, WearsItsPieceNearAndOnTheFarBody) {
    constexpr int FarBudget = 12;  // triangles a worn piece may add to a far body
    // A new world per piece keeps meshes, materials and camera position of one round out of the
    // next.
    for (int wear = 0; wear < RigWear::Count; ++wear) {
        SCOPED_TRACE(RigWear::Mesh(wear, false));
        RigWorld world;
        Camera& camera = world.MakeCamera({0, 2, -5});
        CharacterRig& rig = world.Make(RigKind::Stickman, 3);
        rig.wear = wear;
        rig.wearColor = {0.9f, 0.1f, 0.1f, 1};
        world.Frames(1);
        const CharacterRig::DrawnPart* piece = rig.WearPart();
        ASSERT_TRUE(piece && piece->shown && piece->mesh);
        EXPECT_EQ(piece->mesh->Name(), RigWear::Mesh(wear, false));
        ASSERT_EQ(piece->materials.size(), 1u);
        EXPECT_EQ(piece->materials[0]->GetColor(), rig.wearColor);
        // It sits on its part: a hat round the head, a cape or a pack behind the back.
        RigPart on = RigWear::Bone(wear);
        // Mesh bounds are moved by the piece's placement, so they can be compared with the part's
        // position.
        BoundingBox box = piece->mesh->Bounds().Transformed(piece->placement);
        const Matrix4& part = rig.Part(on)->placement;
        Vector3 partAt{part[3]};
        if (on == RigPart::Head) {
            EXPECT_LT(Vec3::Distance(box.center, partAt), 0.35f);
            // The head's scale.x is its diameter.
            float radius = 0.5f * rig.Frame()[on].scale.x;
            // Either test is enough: a tall piece rises over the crown, while a flat or wide one
            // sticks out at the sides.
            EXPECT_TRUE(box.center.y + box.extents.y > partAt.y + radius || box.extents.x > radius)
                << "it shows past the head";
        } else {
            // The part's own backward direction, turned with the bone, stays right while the
            // running torso leans.
            Vector3 back = Quat::Rotate(rig.Frame()[on].rotation, {0, 0, -1});
            EXPECT_GT(Vec3::Dot(box.center - partAt, back), 0.1f) << "it hangs behind the back";
        }
        camera.GetTransform().SetPosition({0, 2, -60});
        world.Frames(1);
        ASSERT_TRUE(rig.IsBaked());
        EXPECT_FALSE(rig.WearPart()->shown) << "the far body carries it";
        const CharacterRig::DrawnPart* whole = rig.BakedPart();
        // Sub-mesh 2 and material 2 belong to the worn piece. Keeping it apart lets its colour
        // differ from the rest of the merged body.
        ASSERT_EQ(whole->mesh->SubMeshCount(), 3);
        // The list holds three indices per triangle. The result must match the piece's far mesh
        // exactly, so using the detailed near mesh here would show up.
        int added = int(whole->mesh->Triangles(2).size()) / 3;
        EXPECT_EQ(added, Meshes::Get(RigWear::Mesh(wear, true))->TriangleCount());
        EXPECT_LE(added, FarBudget);
        ASSERT_EQ(whole->materials.size(), 3u);
        EXPECT_EQ(whole->materials[2]->GetColor(), rig.wearColor);
    }
}

// A character re-dressed while it runs (another skin) changes its piece near and far, and
// one that wears nothing draws none.
TEST(CharacterRig, ChangesWhatItWearsWhileItRuns) {
    RigWorld world;
    Camera& camera = world.MakeCamera({0, 2, -5});
    CharacterRig& rig = world.Make(RigKind::Stickman, 3);
    world.Frames(1);
    EXPECT_FALSE(rig.WearPart()->shown);
    // The undressed count is the base for the exact sum with the cap on, and again for the last
    // check.
    int bare = rig.DrawnTriangles();
    rig.wear = 1;
    rig.wearColor = {0.1f, 0.8f, 0.2f, 1};
    world.Frames(1);
    ASSERT_TRUE(rig.WearPart()->shown);
    EXPECT_EQ(rig.WearPart()->mesh->Name(), "rig/wear/cap");
    EXPECT_EQ(rig.DrawnTriangles(), bare + rig.WearPart()->mesh->TriangleCount());
    camera.GetTransform().SetPosition({0, 2, -60});
    world.Frames(1);
    // Remembered to see that a change of piece made while far away selects another baked mesh,
    // rather than waiting for the camera to come back.
    const Mesh* capped = rig.BakedPart()->mesh.get();
    EXPECT_FALSE(rig.BakedPart()->mesh->Triangles(2).empty());
    rig.wear = 7;
    rig.wearColor = {1, 0.8f, 0.2f, 1};
    world.Frames(1);
    EXPECT_NE(rig.BakedPart()->mesh.get(), capped);
    EXPECT_EQ(rig.BakedPart()->materials[2]->GetColor(), rig.wearColor);
    // -1 means nothing worn. Index 2 stays valid on the far body, with an empty triangle list.
    rig.wear = -1;
    world.Frames(1);
    EXPECT_TRUE(rig.BakedPart()->mesh->Triangles(2).empty());
    camera.GetTransform().SetPosition({0, 2, -5});
    world.Frames(1);
    EXPECT_FALSE(rig.WearPart()->shown);
    // Equality with the first count shows that no triangles of either piece are left behind after
    // the trip to the far body and back.
    EXPECT_EQ(rig.DrawnTriangles(), bare);
}
