#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/LevelManger.h"
#include "core/PlayeData.h"
#include "core/RunStarter.h"
#include "crowd/AddTeammate.h"
#include "crowd/PlayerManger.h"
#include "crowd/PlayerPos.h"
#include "crowd/SkinLook.h"
#include "game/ui/MainScene.h"
#include "platform/anim/CharacterRig.h"
#include "platform/physics/Collider.h"
#include "platform/resources/Instantiate.h"
#include "platform/ui/Text.h"

namespace {

// A stickman as the crowd holds it: which object, its slot, its rank and its look.
struct Member {
    Ref<GameObject> object;
    Ref<Transform> slot;
    int elite = 0;
};

class LevelMangerDress : public MainScene {
protected:
    std::vector<Member> Crowd() {
        std::vector<Member> members;
        for (const Ref<GameObject>& stickman : GameManger::Instance()->TeammateList) {
            const PlayerManger* unit = stickman ? stickman->GetComponent<PlayerManger>() : nullptr;
            members.push_back(
                {stickman, unit ? unit->Follow : Ref<Transform>(), unit ? unit->Elitelevel : -1});
        }
        return members;
    }
    // Puts the gate of `path` 4 ahead of the leader and lets the crowd run through it.
    GameObject* Ahead(const std::string& path) {
        Transform& leader = PlayerPos::Instance()->GetTransform();
        Vector3 at = leader.Position() + leader.Forward() * 4.0f;
        return Instantiate(path, Vector3{at.x, 0, at.z}, leader.Rotation());
    }
    bool RunThrough(GameObject* gate) {
        Ref<GameObject> alive = gate;
        for (int i = 0; i < 240 && alive && alive->GetComponent<Collider>()->enabled; ++i) Quiet(1);
        Quiet(60);  // the stickmen a gate adds reach their slots
        return !alive || !alive->GetComponent<Collider>()->enabled;
    }
};

}  // namespace

// A prop gate's character mid-run: the running stickmen change their clothes where they
// run; none is made anew, moved to the leader or demoted.
TEST_F(LevelMangerDress, APropGateMidRunRedressesTheCrowdInPlace) {
    PlayeData::SetChoiceRoleLock(0);
    ASSERT_TRUE(engine.LoadSceneNow("Main")) << Resources::LastError();
    Quiet(190);
    ASSERT_TRUE(RunStarter::StartRun());
    Quiet(30);
    GameObject* adding = Ahead("Velkarn/Gate/TeammateAdd");
    ASSERT_NE(adding, nullptr) << Resources::LastError();
    adding->GetComponent<AddTeammate>()->textnum->SetText("+12");
    ASSERT_TRUE(RunThrough(adding));
    std::vector<Member> before = Crowd();
    ASSERT_GT(before.size(), 8u);
    GameObject* prop = Ahead("Velkarn/AmsPropS/6");
    ASSERT_NE(prop, nullptr) << Resources::LastError();
    prop->SetName("6");
    ASSERT_TRUE(RunThrough(prop)) << "the crowd ran through the gate";
    EXPECT_EQ(PlayeData::GetChoiceRoleLock(), 6);
    EXPECT_TRUE(GameManger::Instance()->IsGamePlay) << "the run goes on";
    std::vector<Member> after = Crowd();
    ASSERT_EQ(after.size(), before.size());
    const CharacterRig* model = nullptr;
    GameObject* shown = Instantiate("Velkarn/CharacterSkinS/stickbase_6");
    ASSERT_NE(shown, nullptr);
    model = shown->GetComponent<CharacterRig>();
    for (size_t i = 0; i < after.size(); ++i) {
        SCOPED_TRACE("stickman " + std::to_string(i));
        EXPECT_EQ(after[i].object, before[i].object) << "the same stickman, not a new one";
        EXPECT_EQ(after[i].slot, before[i].slot);
        EXPECT_EQ(after[i].elite, before[i].elite);
        ASSERT_TRUE(after[i].object);
        const CharacterRig* rig = after[i].object->GetComponent<CharacterRig>();
        ASSERT_NE(rig, nullptr);
        EXPECT_EQ(rig->SkinColor(), model->SkinColor());
        EXPECT_EQ(rig->wear, 6);
        EXPECT_EQ(rig->wearColor, model->wearColor);
        EXPECT_EQ(after[i].object->GetComponent<SkinLook>()->feature, "backpack");
        // Drawn so: the next frame's parts wear the new colour and piece.
        const CharacterRig::DrawnPart* body = rig->IsBaked() ? rig->BakedPart() : rig->Part(RigPart::Torso);
        EXPECT_EQ(body->materials[0]->GetColor(), model->SkinColor());
    }
    DestroyImmediate(*shown);
}

// At home (the skin screen's choice) the crowd is still rebuilt in the chosen skin.
TEST_F(LevelMangerDress, AtHomeTheCrowdIsRebuiltInTheChosenSkin) {
    PlayeData::SetChoiceRoleLock(0);
    ASSERT_TRUE(engine.LoadSceneNow("Main")) << Resources::LastError();
    Quiet(190);
    std::vector<Member> before = Crowd();
    ASSERT_FALSE(before.empty());
    PlayeData::SetChoiceRoleLock(2);
    LevelManger::Instance()->UPdateBallSkin1();
    Quiet(2);
    std::vector<Member> after = Crowd();
    ASSERT_EQ(after.size(), before.size());
    for (size_t i = 0; i < after.size(); ++i) {
        EXPECT_FALSE(before[i].object) << "the old stickman is gone";
        ASSERT_TRUE(after[i].object);
        EXPECT_EQ(after[i].object->GetComponent<CharacterRig>()->wear, 2);
    }
}
