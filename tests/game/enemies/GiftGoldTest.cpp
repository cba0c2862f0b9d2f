/*
 * Checks who may take a gold pickup and that taking it pays ten gold, tells the gold counter,
 * chimes and leaves a coin burst in the level. The fixture starts from 100 gold and a listener
 * that counts UpGold events, and the tests compare those totals after a single toucher or a whole
 * crowd has met the pickup.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "enemies/GiftGold.h"
#include "game/enemies/FinaleWorld.h"

namespace {

class GiftGoldPickup : public FinaleWorld {
protected:
    GiftGoldPickup() {
        game->LeveObj = level->GetGameObject();
        PlayeData::SetGold(100, 1);
        GameObject& sound = Create("GetGoldAudio");
        chime = &sound.AddComponent<AudioSource>();
        std::string error;
        EXPECT_TRUE(chime->clip.Assign("Velkarn/Audio/GetGold", error)) << error;
        audio->GetGoldAudio = chime;
        EventUtil::AddListener(EventEnum::UpGold, *counter, &Counter::UpGold);
    }

    GameObject& Pickup(Vector3 at) {
        GameObject* pickup =
            Instantiate("Velkarn/Prop/GiftGold", at, Quat::Identity(), &level->GetTransform());
        EXPECT_NE(pickup, nullptr) << Resources::LastError();
        return *pickup;
    }

    // Finds bursts by name among the level's direct children, so one parented elsewhere would not
    // be counted.
    int Effects() {
        int found = 0;
        for (Transform* child : level->GetTransform().Children())
            found += child->GetGameObject().Name() == "GiftGoldEffect1";
        return found;
    }

    struct Counter : Behaviour {
        int heard = 0;
        void UpGold(EventArg) { ++heard; }
    };
    Counter* counter = &Create("Counter").AddComponent<Counter>();
    AudioSource* chime = nullptr;
};

TEST_F(GiftGoldPickup, CrowdAndHelpersTakeTenGold) {
    struct Case {
        int layer;
        bool taken;
    };
    // The expected totals carry over from row to row: gold reads 110, 120, 120, 120.
    const std::vector<Case> cases = {{19, true}, {8, true}, {0, false}, {11, false}};
    int gold = 100, heard = 0, effects = 0;
    float z = 0;
    for (const Case& c : cases) {
        // The Ref turns empty when the pickup is destroyed, which is how the last check sees it
        // go. The step of 10 in z keeps each row clear of pickups left untaken.
        Ref<GameObject> pickup = &Pickup({0, 0, z += 10});
        Touch({0, 0, z}, c.layer);
        Frames(1);
        gold += c.taken ? GiftGold::Gold : 0;
        heard += c.taken;
        effects += c.taken;
        EXPECT_EQ(PlayeData::GetGold(), gold) << "layer " << c.layer;
        EXPECT_EQ(counter->heard, heard) << "the gold counter is told";
        EXPECT_EQ(Effects(), effects) << "a coin burst in the level";
        EXPECT_EQ(bool(pickup), !c.taken) << "taken pickups go";
    }
}

TEST_F(GiftGoldPickup, ACrowdRunningThroughPaysOnce) {
    GameObject& pickup = Pickup({0, 0, 1});
    // Read before the crowd arrives, since a taken pickup is destroyed.
    Vector3 where = pickup.GetTransform().Position();
    // Two rows of three, with x from -1 to 1 and z at -2 and -1, so several bodies can meet the
    // pickup. If all six were paid, the gold would read 160 instead of 110.
    for (int i = 0; i < 6; ++i) Recruit(Stickman0, {float(i % 3) - 1, 0, float(i / 3) - 2});
    formation->ParentObj->SetPosition({0, 0, 2});
    Frames(3);
    EXPECT_EQ(PlayeData::GetGold(), 110);
    EXPECT_EQ(counter->heard, 1);
    EXPECT_TRUE(chime->IsPlaying()) << "a gain chimes";
    ASSERT_EQ(Effects(), 1);
    for (Transform* child : level->GetTransform().Children()) {
        if (child->GetGameObject().Name() == "GiftGoldEffect1") {
            EXPECT_LT(Vec3::Distance(child->Position(), where), 1e-4f) << "where the pickup lay";
        }
    }
}

}  // namespace
