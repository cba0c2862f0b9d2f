/*
 * Fills gift gates with bullets and checks when they open, how the inner part rises and which
 * reward is left. Bullets raise the fill from start towards end, and the bullet that finds it
 * there opens the gate, which leaves one reward at once and then sinks. The reward is a weapon
 * pickup or gold by chance, so the tests open many gates and count. Rewards are children of the
 * level root and outlive their gate, so Rewards finds them there and ClearRewards removes them
 * before the next gate.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/PlayeData.h"
#include "game/track/TrackWorld.h"
#include "platform/log/Log.h"
#include "track/AddGift.h"
#include "track/AmsProp.h"

namespace {

const char* const GiftGate = "Velkarn/Prop/AddGift";

class GiftGates : public TrackWorld {
protected:
    AddGift& Place(float start, float end) {
        return TrackWorld::Place<AddGift>(GiftGate, {-1, 0, 20}, [&](AddGift& gate) {
            gate.ValueStart = start;
            gate.ValueEnd = end;
        });
    }

    // What an opened gate left beside it: the weapon pickups by name, and the gift gold.
    struct Reward {
        std::vector<std::string> pickups;
        int gold = 0;
    };
    // Looks only at the direct children of the level root. Pickups are told by their component and
    // gold by its name.
    Reward Rewards() {
        Reward found;
        for (Transform* child : LevelRoot().Children()) {
            GameObject& object = child->GetGameObject();
            if (object.GetComponent<AmsProp>()) found.pickups.push_back(object.Name());
            if (object.Name() == "GiftGold") ++found.gold;
        }
        return found;
    }
    void ClearRewards() {
        // Walks a copy of the child list, because DestroyImmediate takes children out of the real
        // one during the loop.
        for (Transform* child : std::vector<Transform*>(LevelRoot().Children())) {
            GameObject& object = child->GetGameObject();
            if (object.GetComponent<AmsProp>() || object.Name() == "GiftGold") DestroyImmediate(object);
        }
    }
};

struct FillCase {
    float start, end;
    int opensOn;
};

}  // namespace

TEST_F(GiftGates, EveryBulletAddsAFiftiethUntilOneFindsItAtTheEnd) {
    const FillCase cases[] = {
        {0.2f, 0.9f, 33},  // 32 steps of 0.022 pass 0.9; the 33rd opens
        {0, 0.55f, 51},    // the fiftieth step lands a hair above 0.55
        {0, -0.3f, 1},     // an end at or below the start: the first bullet opens it
    };
    for (const FillCase& c : cases) {
        SCOPED_TRACE("from " + std::to_string(c.start) + " to " + std::to_string(c.end));
        AddGift& gate = Place(c.start, c.end);
        Frames(1);
        ASSERT_TRUE(gate.Gift);
        // As the sum counts and not the distance, 0.2 to 0.9 gives 1.1 / 50 = 0.022. Step 31
        // reaches 0.882 and step 32 reaches 0.904, so the 33rd bullet finds the end passed.
        float step = (c.start + std::fabs(c.end)) / 50;
        EXPECT_FLOAT_EQ(DrawnProgress(*gate.Gift), c.start);
        for (int hit = 1; hit < c.opensOn; ++hit) {
            Shoot(gate.GetGameObject(), 1);
            ASSERT_FALSE(gate.IsOpen()) << "opened by bullet " << hit;
            ASSERT_NEAR(DrawnProgress(*gate.Gift), c.start + float(hit) * step, 1e-5f)
                << "after bullet " << hit;
        }
        Shoot(gate.GetGameObject(), 1);
        EXPECT_TRUE(gate.IsOpen());
        Destroy(gate.GetGameObject());
        ClearRewards();
        Frames(1);
    }
}

TEST_F(GiftGates, InnerPartRisesWithTheHitsAndTheCaseGoesWhenItIsUp) {
    AddGift& gate = Place(0, 1);  // the template's own range
    Frames(1);
    Transform& gauge = *gate.MovePos;
    float low = gauge.LocalPosition().y;
    MeshRenderer& own = *gate.GetComponent<MeshRenderer>();
    Shoot(gate.GetGameObject(), 49);
    // Fifty hits lift the part by 6.6 in all, so 49 lift it by 6.468, which still leaves it below
    // -1.
    EXPECT_NEAR(gauge.LocalPosition().y, low + 49 * 6.6f / 50, 1e-4f);
    EXPECT_TRUE(own.Enabled()) << "below -1 the gate's own mesh stays";
    Shoot(gate.GetGameObject(), 1);
    EXPECT_GE(gauge.LocalPosition().y, -1);
    EXPECT_FALSE(own.Enabled());
    // The fiftieth bullet brings the fill to 1, but opening takes a further bullet that finds it
    // there.
    EXPECT_FALSE(gate.IsOpen()) << "the case goes before the gift is full";
}

TEST_F(GiftGates, OpenedGateLeavesAWeaponOrGoldWithEqualChanceAndSinks) {
    PlayeData::SetArmsAdsLock({2, 5});
    int weapons = 0;
    int gold = 0;
    std::set<std::string> kinds;
    // About 30 of each kind are expected and more than 15 are asked for, which leaves wide room
    // for chance. The number must also be large enough for both weapons to turn up.
    const int gates = 60;
    for (int i = 0; i < gates; ++i) {
        AddGift& gate = Place(0.3f, 0.2f);  // the first bullet opens it
        Frames(1);
        Shoot(gate.GetGameObject(), 1);
        // Read before any sinking frames: unlike the weapon gate, this one gives its reward with
        // the opening bullet.
        Reward reward = Rewards();
        ASSERT_EQ(reward.pickups.size() + size_t(reward.gold), 1u) << "one reward per gate, at once";
        for (const std::string& name : reward.pickups) kinds.insert(name);
        weapons += int(reward.pickups.size());
        gold += reward.gold;
        // The reward is the last thing added to the level, hence the last child.
        Transform* left = LevelRoot().Children().back();
        EXPECT_EQ(left->Position(), Vector3(-1, 1.2f, 20));
        Frames(16);
        EXPECT_FLOAT_EQ(gate.GetTransform().LocalPosition().y, -13) << "sunk in 0.3 s";
        Destroy(gate.GetGameObject());
        ClearRewards();
        Frames(1);
    }
    EXPECT_EQ(kinds, (std::set<std::string>{"2", "5"})) << "only weapons the player has unlocked";
    EXPECT_GT(weapons, gates / 4);
    EXPECT_GT(gold, gates / 4);
}

TEST_F(GiftGates, WithoutAPickupForTheWeaponTheGiftIsGold) {
    PlayeData::SetArmsAdsLock({9});  // a weapon skin without a track pickup
    // With an even chance, twelve gates would all pick gold by themselves only once in 4096 runs,
    // so the replacement of a weapon by gold is almost surely exercised.
    int gold = 0;
    for (int i = 0; i < 12; ++i) {
        AddGift& gate = Place(0.3f, 0.2f);
        Frames(1);
        {
            LogCapture quiet;  // the missing pickup template is reported
            Shoot(gate.GetGameObject(), 1);
        }
        Reward reward = Rewards();
        EXPECT_TRUE(reward.pickups.empty());
        gold += reward.gold;
        Destroy(gate.GetGameObject());
        ClearRewards();
        Frames(1);
    }
    EXPECT_EQ(gold, 12) << "every gate still gives something";
}

TEST_F(GiftGates, BulletsAfterOpeningChangeNothing) {
    AddGift& gate = Place(0.3f, 0.2f);
    Frames(1);
    // All three bullets arrive in the same step, so two of them hit a gate that has just opened.
    for (int i = 0; i < 3; ++i)
        Instantiate("Test/Bullet", gate.GetTransform().Position() + Vector3{0, 1.5f, 0}, Quat::Identity());
    Frames(1);
    Reward first = Rewards();
    Shoot(gate.GetGameObject(), 4);
    Reward later = Rewards();
    EXPECT_EQ(first.pickups.size() + size_t(first.gold), 1u);
    EXPECT_EQ(later.pickups, first.pickups);
    EXPECT_EQ(later.gold, first.gold);
    // The opening bullet adds nothing to the fill either, so it stays at the start value.
    EXPECT_FLOAT_EQ(gate.progress, 0.3f);
}
