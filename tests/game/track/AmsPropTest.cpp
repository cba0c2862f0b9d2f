/*
 * Runs weapon pickups through simulated frames and checks who takes one, what is recorded and what
 * the crowd then carries. The fixture places a pickup by template and name and walks a single body
 * through it, while other tests run a whole crowd at it. Results are read back from the shared
 * game and level objects and from GameDataManager, so state is set or reloaded before the take and
 * checked after it.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/GameDataManager.h"
#include "game/track/TrackWorld.h"
#include "platform/log/Log.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "track/AmsProp.h"

namespace {

class WeaponPickups : public TrackWorld {
protected:
    // The pickup of `weapon` on the track at z 4, named `name` (its weapon digits unless told).
    GameObject& Pickup(int weapon, Vector3 at = {0, 0, 4}, std::string name = "") {
        // The template path comes from `weapon` while the object's name may differ, which lets a
        // test tell apart what is read from each.
        GameObject& prop = Gate("Velkarn/AmsPropS/" + std::to_string(weapon), at);
        prop.SetName(name.empty() ? std::to_string(weapon) : name);
        return prop;
    }

    // A body on `layer` walked through whatever stands at z 4.
    void WalkThrough(int layer) {
        GameObject& walker = Walker(layer, {0, 0.9f, 0});
        // Steps of 0.2 with a frame after each move let the body meet the pickup at successive
        // depths instead of jumping past it; z 4 lies midway in the walk.
        for (float z = 0; z <= 8; z += 0.2f) {
            walker.GetTransform().SetPosition({0, 0.9f, z});
            Frames(1);
        }
        DestroyImmediate(walker);
    }

    static int Count(const std::string& text, const std::string& part) {
        int found = 0;
        // Searching on from at + 1 counts overlapping matches too: "aa" is found twice in "aaa".
        for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++found;
        return found;
    }
};

struct PickupCase {
    int weapon;
    float attackNum;
};

}  // namespace

TEST_F(WeaponPickups, CrowdTakesThePickupAndTheLevelTakesItsIncrement) {
    const PickupCase cases[] = {{0, 0.04f}, {1, 0.04f}, {2, 0.04f}, {3, 0.08f},
                                {4, 0.12f}, {5, 0.1f},  {6, 0.06f}, {7, 0.12f}};
    for (const PickupCase& c : cases) {
        SCOPED_TRACE("weapon " + std::to_string(c.weapon));
        Reload();
        game->IsPropAms = false;
        // 0.5 matches none of the expected values, so the check below shows AttackNum is replaced,
        // not added to: weapon 3 leaves 0.08, not 0.58.
        level->AttackNum = 0.5f;
        Ref<GameObject> prop = &Pickup(c.weapon);
        WalkThrough(19);
        EXPECT_FALSE(prop) << "a taken pickup is gone";
        EXPECT_TRUE(game->IsPropAms);
        EXPECT_EQ(game->PropAms, c.weapon);
        EXPECT_EQ(GameDataManager::GetInt(AmsProp::StoreKey), c.weapon);
        EXPECT_FLOAT_EQ(level->AttackNum, c.attackNum);
    }
}

TEST_F(WeaponPickups, OnlyTheCrowdLayerTakesIt) {
    level->AttackNum = 0.5f;
    Ref<GameObject> prop = &Pickup(4);
    WalkThrough(8);
    WalkThrough(0);
    EXPECT_TRUE(prop) << "layers 8 and 0 pass a pickup by";
    EXPECT_FALSE(game->IsPropAms);
    EXPECT_FLOAT_EQ(level->AttackNum, 0.5f);
    EXPECT_EQ(GameDataManager::GetInt(AmsProp::StoreKey), 0);
    // The same pickup then goes to a layer 19 walker, which shows the earlier walks did pass
    // within its reach.
    WalkThrough(19);
    EXPECT_FALSE(prop);
}

TEST_F(WeaponPickups, TheNameGivesTheWeaponAndTheTemplateTheIncrement) {
    Pickup(3, {0, 0, 4}, "9");
    WalkThrough(19);
    EXPECT_EQ(game->PropAms, 9);
    EXPECT_EQ(GameDataManager::GetInt(AmsProp::StoreKey), 3);
    EXPECT_FLOAT_EQ(level->AttackNum, 0.08f);
}

// A name that is no weapon number (a negative one included) gives the pickup's own weapon,
// so the crowd never looks a weapon up at -1.
TEST_F(WeaponPickups, ANameThatIsNoWeaponNumberGivesItsOwnWeapon) {
    for (const char* name : {"-1", "x3", ""}) {
        SCOPED_TRACE(std::string("named \"") + name + "\"");
        Reload();
        StartCrowd(6);
        Frames(30);
        GameObject& prop = Pickup(3);
        // Set here because Pickup swaps an empty name for the weapon's digits, so "" would not get
        // through.
        prop.SetName(name);
        std::string log;
        {
            LogCapture capture;
            RunTo(6);
            Frames(60);  // the old weapon shrinks in 0.5 s, the new one grows in 0.5 s
            log = capture.Text();
        }
        EXPECT_NE(log.find("is named by its weapon number"), std::string::npos) << log;
        EXPECT_EQ(game->PropAms, 3);
        EXPECT_EQ(game->BulletType, 3);
        EXPECT_FLOAT_EQ(level->AttackNum, 0.08f) << "weapon 3's increment";
    }
}

TEST_F(WeaponPickups, ACrowdRunningInIsOnePickUp) {
    StartCrowd(12);
    Frames(1);
    Ref<GameObject> prop = &Pickup(5);
    std::string log;
    {
        LogCapture capture;
        RunTo(6);
        log = capture.Text();
    }
    EXPECT_FALSE(prop);
    EXPECT_EQ(Count(log, "5攻击"), 1) << log;
    EXPECT_TRUE(AudioManager::Instance()->GetGunAudio->IsPlaying());
}

TEST_F(WeaponPickups, EveryStickmanChangesToTheNewWeapon) {
    StartCrowd(12);
    Frames(30);
    Pickup(3);
    {
        LogCapture quiet;  // stickmen log their pose's weapon
        RunTo(6);
        Frames(60);  // the old weapon shrinks in 0.5 s, the new one grows in 0.5 s
    }
    EXPECT_EQ(game->BulletType, 3);
    for (const Ref<GameObject>& stickman : game->TeammateList) {
        ASSERT_TRUE(stickman);
        auto& unit = *stickman->GetComponent<PlayerManger>();
        // Guards Ams[3] below: a shorter list ends the test here instead of being indexed out of
        // range.
        ASSERT_GT(unit.Ams.size(), 3u);
        GameObject& weapon = *unit.Ams[3];
        EXPECT_TRUE(weapon.ActiveInHierarchy()) << stickman->Name();
        EXPECT_EQ(weapon.GetTransform().LocalScale(), Vector3(1, 1, 1)) << stickman->Name();
        EXPECT_EQ(unit.Ams[0]->GetTransform().LocalScale().x, 0) << "the old weapon is put away";
    }
}

TEST_F(WeaponPickups, SpinsAtAHundredAndFiftyDegreesASecond) {
    GameObject& prop = Pickup(2, {0, 0, 30});
    Frames(1);
    float before = prop.GetTransform().LocalEulerAngles().y;
    Frames(50);
    // Adding 360 before the remainder keeps the result in [0, 360) when the angle wraps: from 300
    // to 90 gives 90 - 300 + 360 = 150.
    float turned = std::fmod(prop.GetTransform().LocalEulerAngles().y - before + 360, 360.0f);
    EXPECT_NEAR(turned, 150, 0.01f);
}
