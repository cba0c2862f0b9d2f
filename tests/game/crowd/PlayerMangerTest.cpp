/*
 * Puts stickmen into a small running level and checks how they stand, change weapons, fire, die
 * and walk to their end place, then checks the templates they and their bullets are built from.
 * The tests recruit a stickman, set the shared game, level, audio and stored player values,
 * advance time with Frames, and read the outcome from those same objects or from how many bullets,
 * sounds and puffs exist. A frame is one fixed step of 0.02 s, so frame counts stand for times: 40
 * frames are 0.8 s. Stored values that a stickman takes up on its first step have to be written
 * before that step. Loops that recruit a stickman per case remove it before the next, because
 * level and game carry over.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "crowd/BulletController.h"
#include "crowd/SkinLook.h"
#include "game/crowd/StickmanWorld.h"
#include "platform/anim/CharacterRig.h"
#include "platform/anim/RigWear.h"
#include "platform/log/Log.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/time/Time.h"

namespace {

// These template paths are also the keys for counting: Out and OutObjects see the objects in use
// now, Made sees how many were ever created, including those already handed back.
constexpr const char* Bullet0 = "Velkarn/BulletS/0";
constexpr const char* ShotSound = "Velkarn/Audio/BulletAudio";
constexpr const char* Puff = "Velkarn/Effect/DleEffect";

// Adds the shot timing to the shared world. It finds shots by watching for bullets near the
// muzzle, so it needs nothing from PlayerManger except the muzzle transform Dor.
class Stickman : public StickmanWorld {
protected:
    // Seconds between the shots of `unit` over `shots` shots, one fixed step a frame. A
    // bullet fired this step is within one step's flight of the muzzle (it may have moved
    // once, or not yet, by the order of the updates); older ones are at least 0.2 s of
    // flight away.
    std::vector<float> ShotGaps(PlayerManger& unit, int shots) {
        std::vector<float> gaps;
        // Holds the bullets near the muzzle one frame ago, and only those. A bullet can stay near
        // for two frames (0 units away, then 0.3) and must count once, while a reused bullet that
        // comes back to the muzzle later must count again.
        std::vector<GameObject*> nearBefore;
        // Negative means no shot seen yet. The first shot only starts the clock, so 40 gaps take
        // 41 shots.
        float last = -1;
        // The limit of 4000 frames is 80 s, enough for 40 gaps of 1.2 s (48 s). If the stickman
        // stops firing, the loop still ends and returns fewer gaps, so callers must check the
        // size.
        for (int frame = 0; frame < 4000 && int(gaps.size()) < shots; ++frame) {
            Frames(1);
            std::vector<GameObject*> nearNow;
            int fresh = 0;
            for (GameObject* bullet : OutObjects(Bullet0)) {
                // One step of flight is 15 * 0.02 = 0.3 units, so 0.35 takes in a bullet that has
                // moved once and leaves out one that has moved twice (0.6).
                if (Vec3::Distance(bullet->GetTransform().Position(), unit.Dor->Position()) >= 0.35f)
                    continue;
                nearNow.push_back(bullet);
                fresh += std::find(nearBefore.begin(), nearBefore.end(), bullet) == nearBefore.end();
            }
            nearBefore = nearNow;
            if (fresh == 0) continue;
            // EXPECT rather than ASSERT, because gtest's fatal assertions return without a value
            // and do not compile in a function that returns one.
            EXPECT_EQ(fresh, 1) << "one stickman fires one bullet at a time";
            float now = Time::GetTime();
            if (last >= 0) gaps.push_back(now - last);
            last = now;
        }
        return gaps;
    }
};

}  // namespace

TEST_F(Stickman, PostureFollowsTheWeaponType) {
    struct Case {
        int bulletType, idle, moving;
    };
    // Three groups: weapon 3 has its own pair of postures, weapons 0, 1 and 4 to 7 share 0 and 3,
    // and the other values, even -1, get 1 and 5. No frame passes between call and check, so the
    // posture must be set within the call.
    const Case cases[] = {{0, 0, 3}, {1, 0, 3}, {4, 0, 3}, {5, 0, 3}, {6, 0, 3}, {7, 0, 3},
                          {3, 2, 4}, {2, 1, 5}, {8, 1, 5}, {9, 1, 5}, {-1, 1, 5}};
    PlayerManger& unit = Recruit();
    Frames(1);
    LogCapture quiet;  // the idle posture logs the weapon type
    for (const Case& c : cases) {
        game->BulletType = c.bulletType;
        unit.UpIdleAni();
        EXPECT_EQ(State(unit), c.idle) << "idle, weapon " << c.bulletType;
        unit.UpdateMoveState();
        EXPECT_EQ(State(unit), c.moving) << "moving, weapon " << c.bulletType;
    }
}

TEST_F(Stickman, StopAttackSetsThePostureAndStopsFiring) {
    struct Case {
        int argument, bulletType, state;
    };
    // Argument 1 asks for the moving posture of the weapon (weapon 3 gives 4, weapon 2 gives 5)
    // and 0 for its idle one (weapon 3 gives 2). Other arguments are the state itself: in the last
    // row 4 can only come from the argument, as weapon 0 has 0 and 3.
    const Case cases[] = {{1, 3, 4}, {0, 3, 2}, {6, 0, 6}, {1, 2, 5}, {0, 0, 0}, {4, 0, 4}};
    PlayerManger& unit = Recruit();
    Frames(1);
    LogCapture quiet;
    for (const Case& c : cases) {
        game->BulletType = c.bulletType;
        // Set afresh for each row, so the false found below is the work of this StopAttack.
        level->IsUpAttack = true;
        EventUtil::SendMessage(EventEnum::StopAttack, c.argument);
        EXPECT_EQ(State(unit), c.state) << "argument " << c.argument << ", weapon " << c.bulletType;
        EXPECT_FALSE(level->IsUpAttack) << "argument " << c.argument;
        EventUtil::SendMessage(EventEnum::StopShooting, 0);
        EXPECT_TRUE(level->IsUpAttack) << "StopShooting switches firing back on";
    }
}

TEST_F(Stickman, DeactivatedStickmanStopsListeningAndListensAgainWhenShown) {
    PlayerManger& unit = Recruit();
    Frames(1);
    // Hiding has to end the event subscription and showing has to restore it. With a single
    // stickman recruited, IsUpAttack tells whether that one heard the message.
    unit.GetGameObject().SetActive(false);
    level->IsUpAttack = true;
    EventUtil::SendMessage(EventEnum::StopAttack, 6);
    EXPECT_TRUE(level->IsUpAttack) << "a hidden stickman does not hear StopAttack";
    unit.GetGameObject().SetActive(true);
    EventUtil::SendMessage(EventEnum::StopAttack, 6);
    EXPECT_FALSE(level->IsUpAttack);
    EXPECT_EQ(State(unit), 6);
}

TEST_F(Stickman, TheChosenCharacterBringsItsWeapon) {
    struct Case {
        int role, weaponBefore, weaponAfter;
    };
    // A stored character past the skins there are reads as the nearest one (0 ... 7).
    const Case cases[] = {{3, 0, 3}, {0, 5, 0}, {7, 1, 7}, {9, 4, 7}, {-1, 2, 0}};
    for (const Case& c : cases) {
        PlayeData::SetChoiceRoleLock(c.role);
        PlayeData::SetChoicePullLabelLock(c.weaponBefore);
        LogCapture quiet;  // the repaired characters are reported
        PlayerManger& unit = Recruit();
        Frames(1);
        EXPECT_EQ(PlayeData::GetChoicePullLabelLock(), c.weaponAfter) << "character " << c.role;
        EXPECT_EQ(game->BulletType, c.weaponAfter) << "character " << c.role;
        DestroyImmediate(unit.GetGameObject());
    }
}

TEST_F(Stickman, WeaponChangeShrinksTheOldModelThenGrowsTheNewOne) {
    struct Case {
        bool playing;
        int expectedState;  // weapon 3: idle 2, moving 4
    };
    // The two phases take 0.5 s each. Checks fall 0.2 s after the switch (old model shrinking), at
    // 0.6 s (old one gone, weapon values changed, new one growing) and at 1.2 s (new one at full
    // size).
    for (Case c : {Case{false, 2}, Case{true, 4}}) {
        game->IsGamePlay = c.playing;
        level->IsUpAttack = false;  // no shots: this is about the models
        // The previous case left this at 1 through SwitchWeaponsAni(1), so it goes back to 0
        // before the next stickman takes its first step.
        game->AmsType = 0;
        PlayerManger& unit = Recruit();
        Frames(40);  // the first step shows the chosen weapon 0, grown over 0.5 s
        Transform& first = unit.Ams[0]->GetTransform();
        Transform& third = unit.Ams[3]->GetTransform();
        ASSERT_TRUE(unit.Ams[0]->ActiveSelf());
        ASSERT_EQ(first.LocalScale().x, 1);
        ASSERT_FALSE(unit.Ams[3]->ActiveSelf());

        game->PropAms = 3;
        LogCapture quiet;
        // Argument 1 switches to the picked-up weapon in PropAms; 0 switches back to the chosen
        // one. PropAms is therefore set first.
        unit.SwitchWeaponsAni(1);
        EXPECT_EQ(game->AmsType, 1);
        Frames(10);
        EXPECT_GT(first.LocalScale().x, 0) << "shrinking for 0.5 s";
        EXPECT_LT(first.LocalScale().x, 1);
        EXPECT_EQ(game->BulletType, 0) << "the change waits for the old model to vanish";
        Frames(20);
        EXPECT_EQ(first.LocalScale().x, 0) << "the old model stays, hidden by its scale";
        EXPECT_TRUE(unit.Ams[0]->ActiveSelf());
        EXPECT_TRUE(unit.Ams[3]->ActiveSelf());
        EXPECT_EQ(game->BulletType, 3);
        // Bullet type and attack value change together, the latter looked up in the game's table
        // by weapon number.
        EXPECT_FLOAT_EQ(level->AttackNum, game->AttackNum[3]);
        EXPECT_EQ(State(unit), c.expectedState) << (c.playing ? "in a run" : "out of a run");
        Frames(30);
        EXPECT_EQ(third.LocalScale().x, 1);
        DestroyImmediate(unit.GetGameObject());
    }
}

TEST_F(Stickman, ASwitchBackDuringTheGrowStillCompletes) {
    level->IsUpAttack = false;
    PlayerManger& unit = Recruit();
    Frames(40);
    game->PropAms = 5;
    LogCapture quiet;
    unit.SwitchWeaponsAni(1);
    // 0.6 s: the old model took 0.5 s to shrink, so weapon 5 is only about 0.1 s into its growth
    // when the next switch interrupts it.
    Frames(30);  // weapon 5 is growing
    ASSERT_EQ(game->BulletType, 5);
    unit.SwitchWeaponsAni(0);  // back to the chosen weapon before the grow ended
    // 1.2 s covers a whole shrink and grow. The interrupted model must end at exactly 0 and the
    // chosen one at exactly 1, with neither stuck in between.
    Frames(60);
    EXPECT_EQ(game->BulletType, 0);
    EXPECT_EQ(unit.Ams[5]->GetTransform().LocalScale().x, 0);
    EXPECT_EQ(unit.Ams[0]->GetTransform().LocalScale().x, 1);
}

TEST_F(Stickman, ShotIntervalFollowsTheAttackSpeedUpgrades) {
    struct Case {
        int upgrades;
        float shortest, longest;
    };
    // The rows fit 0.01 s less per upgrade at both ends, down to floors of 0.2 and 0.4: 20
    // upgrades give 0.6 - 0.2 = 0.4 and 1.2 - 0.2 = 1.0. At 80 the shortest is already held at
    // 0.2, and 300 changes nothing more.
    const Case cases[] = {
        {0, 0.6f, 1.2f}, {20, 0.4f, 1.0f}, {40, 0.2f, 0.8f}, {80, 0.2f, 0.4f}, {300, 0.2f, 0.4f}};
    game->IsGamePlay = true;
    audio->IsCloseAudio = true;
    for (const Case& c : cases) {
        PlayeData::SetAttackSpeedNum(c.upgrades);
        PlayerManger& unit = Recruit();
        std::vector<float> gaps = ShotGaps(unit, 40);
        // Fatal on purpose: with no gaps at all, the minimum and maximum below would point past
        // the end.
        ASSERT_EQ(gaps.size(), 40u) << c.upgrades << " upgrades";
        auto [lo, hi] = std::minmax_element(gaps.begin(), gaps.end());
        // A shot comes on the first fixed step at or after its moment.
        EXPECT_GE(*lo, c.shortest - 1e-4f) << c.upgrades << " upgrades";
        // Waiting for the next fixed step can lengthen a gap by up to 0.02 s, so only the upper
        // bound gets that allowance.
        EXPECT_LE(*hi, c.longest + 0.02f + 1e-4f) << c.upgrades << " upgrades";
        float width = c.longest - c.shortest;
        // With no upgrades the width is 0.6, so some gap must lie below 0.75 and some above 1.05.
        // If the draws are even, 40 of them all miss one quarter about once in 100,000 runs.
        EXPECT_LT(*lo, c.shortest + width / 4) << "drawn over the whole range, " << c.upgrades << " upgrades";
        EXPECT_GT(*hi, c.longest - width / 4) << "drawn over the whole range, " << c.upgrades << " upgrades";
        DestroyImmediate(unit.GetGameObject());
        Frames(80);  // the last bullets go back
    }
}

TEST_F(Stickman, FiresOnlyWhileARunIsOnAndShootingIsSwitchedOn) {
    struct Case {
        bool playing, shooting;
    };
    audio->IsCloseAudio = true;
    // Only the last combination may fire, and it comes last, so no earlier case leaves bullets
    // that Out would count.
    for (Case c : {Case{false, false}, Case{false, true}, Case{true, false}, Case{true, true}}) {
        game->IsGamePlay = c.playing;
        level->IsUpAttack = c.shooting;
        PlayerManger& unit = Recruit();
        // 2 s, well over the longest gap of 1.2 s between shots without upgrades.
        Frames(100);
        EXPECT_EQ(Out(Bullet0) > 0, c.playing && c.shooting)
            << "playing " << c.playing << ", shooting " << c.shooting;
        DestroyImmediate(unit.GetGameObject());
        Frames(80);
    }
}

TEST_F(Stickman, FiredBulletsLeaveTheMuzzleUnderTheBulletParent) {
    game->IsGamePlay = true;
    PlayerManger& unit = Recruit(Stickman0, {2, 0, 5});
    // A quarter turn of the slot about y turns the stickman's forward from +z to +x, which tells a
    // bullet that follows the stickman from one that flies along the world's z.
    unit.GetTransform().Parent()->SetEulerAngles({0, 90, 0});
    std::vector<GameObject*> out;
    // Stops on the first frame with a bullet out, while it is still close enough to the muzzle for
    // the distance check.
    for (int i = 0; i < 100 && out.empty(); ++i) {
        Frames(1);
        out = OutObjects(Bullet0);
    }
    ASSERT_EQ(out.size(), 1u);
    Transform& bullet = out[0]->GetTransform();
    EXPECT_EQ(bullet.Parent(), game->BulletPar.Get());
    EXPECT_GT(bullet.Forward().x, 0.99f) << "it flies the way the stickman faces";
    // It left the muzzle this step and has flown at most one step since.
    EXPECT_LT(Vec3::Distance(bullet.Position(), unit.Dor->Position()), 15 * 0.02f + 1e-3f);
}

TEST_F(Stickman, AtMostSixShotSoundsPlayAtOnce) {
    game->IsGamePlay = true;
    // 100 upgrades bring the gaps to 0.2 to 0.4 s, so twenty stickmen fire some 50 to 100 shots a
    // second and press hard against the limit on sounds.
    PlayeData::SetAttackSpeedNum(100);
    for (int i = 0; i < 20; ++i) Recruit(Stickman0, {float(i), 0, 0});
    int most = 0;
    bool silentShotAtTheCap = false;
    for (int frame = 0; frame < 300; ++frame) {
        int bulletsBefore = Out(Bullet0);
        int soundsBefore = level->BulletNumberAudio;
        Frames(1);
        most = std::max(most, level->BulletNumberAudio);
        ASSERT_LE(level->BulletNumberAudio, 6);
        ASSERT_EQ(Out(ShotSound), level->BulletNumberAudio) << "the count is of the sounds playing";
        // More bullets out than a frame ago means at least one was fired in this step, even if
        // others went back.
        if (soundsBefore == 6 && level->BulletNumberAudio == 6 && Out(Bullet0) > bulletsBefore)
            silentShotAtTheCap = true;
    }
    // Without this the limit checks in the loop would also pass if few sounds or none had played.
    EXPECT_EQ(most, 6);
    EXPECT_TRUE(silentShotAtTheCap) << "shots go on without sound at the cap";
    EXPECT_LE(Made(ShotSound), 6) << "sounds are reused";
}

TEST_F(Stickman, MutedStickmenFireWithoutSound) {
    game->IsGamePlay = true;
    audio->IsCloseAudio = true;
    for (int i = 0; i < 5; ++i) Recruit();
    Frames(150);
    // Made rather than Out, so a bullet or sound that has come and gone still counts.
    EXPECT_GT(Made(Bullet0), 0);
    EXPECT_EQ(Made(ShotSound), 0);
    EXPECT_EQ(level->BulletNumberAudio, 0);
}

TEST_F(Stickman, DeathLeavesTheTeamFreesTheSlotAndPuffs) {
    PlayerManger& unit = Recruit();
    PlayerManger& other = Recruit();
    Frames(1);
    // A Ref turns false once its object is destroyed, so these are taken before the death; the
    // plain reference must not be used after it.
    Ref<GameObject> dead(unit.GetGameObject());
    Ref<GameObject> slot(unit.GetTransform().Parent()->GetGameObject());
    unit.UpdateDeadState();
    unit.UpdateDeadState();  // a second blow in the same step
    EXPECT_TRUE(unit.GetComponent<BoxCollider>()->isTrigger);
    ASSERT_EQ(game->TeammateList.size(), 1u);
    EXPECT_EQ(game->TeammateList[0].Get(), &other.GetGameObject());
    EXPECT_EQ(formation->ObjList.size(), 1u) << "the formation gave up the slot";
    EXPECT_EQ(formation->index, 1);
    EXPECT_EQ(Out(Puff), 1) << "one puff, however many blows";
    Frames(15);
    EXPECT_FALSE(dead);
    EXPECT_FALSE(slot);
    EXPECT_EQ(Out(Puff), 1);
    // Together with the 15 frames above this makes 1.2 s since the death, past the puff's 1 s.
    Frames(45);
    EXPECT_EQ(Out(Puff), 0) << "the puff goes back after 1 s";
}

TEST_F(Stickman, BlastsSpareTheNewbornObstaclesKillAtAnyAge) {
    struct Case {
        const char* tag;
        int ageFrames;  // of 0.02 s
        bool dies;
    };
    // The blast rows lie on both sides of the end of the protection: contact comes by 0.94 s at
    // the latest in the second row and not before 1.1 s in the third. An obstacle kills at 0.04 s
    // already.
    const Case cases[] = {{"Blast", 10, false},  {"Blast", 45, false},   {"Blast", 55, true},
                          {"obstacle", 2, true}, {"obstacle", 60, true}, {"Untagged", 60, false}};
    for (const Case& c : cases) {
        PlayerManger& unit = Recruit();
        Ref<GameObject> stickman(unit.GetGameObject());
        // The stickman ages before the hazard exists, so the first contact happens at the age
        // under test.
        Frames(c.ageFrames);
        GameObject& hazard = Create("Hazard");
        hazard.SetTag(c.tag);
        auto& box = hazard.AddComponent<BoxCollider>();
        box.isTrigger = true;
        box.size = {2, 2, 2};
        Frames(2);
        bool inTeam = std::any_of(game->TeammateList.begin(), game->TeammateList.end(),
                                  [&](const Ref<GameObject>& mate) { return mate == stickman; });
        EXPECT_EQ(!inTeam, c.dies) << c.tag << " at " << c.ageFrames * 0.02f << " s";
        DestroyImmediate(hazard);
        Frames(15);
        // One that died may already be gone with its slot, which leaves the Ref empty; only a
        // survivor needs removing.
        if (stickman) DestroyImmediate(*stickman);
        game->TeammateList.clear();
    }
}

TEST_F(Stickman, ASecondBlastDoesNothingMore) {
    PlayerManger& unit = Recruit();
    Ref<GameObject> stickman(unit.GetGameObject());
    // Keep the dying stickman from going with its slot, to see what a second blast does.
    unit.GetTransform().SetParent(nullptr, true);
    // 1.2 s, past the age at which blasts spare a stickman.
    Frames(60);
    for (int blast = 0; blast < 2; ++blast) {
        // A new hazard for each pass, removed with a frame to spare, so the second blast is a
        // contact of its own and not the first one continuing.
        GameObject& hazard = Create("Blast");
        hazard.SetTag("Blast");
        auto& box = hazard.AddComponent<BoxCollider>();
        box.isTrigger = true;
        box.size = {2, 2, 2};
        Frames(1);
        DestroyImmediate(hazard);
        Frames(1);
    }
    // The second blast comes well within the first puff's 1 s, so that puff could not be reused: a
    // second one would raise the count to 2.
    EXPECT_EQ(Made(Puff), 1);
    EXPECT_TRUE(game->TeammateList.empty());
}

TEST_F(Stickman, WalksToItsEndPlaceAndSwitchesShootingOnWhenThere) {
    PlayerManger& unit = Recruit();
    Frames(5);
    EXPECT_FALSE(level->IsArriveEnd) << "without an end place nothing arrives";
    EXPECT_FALSE(level->IsEndMoney);
    GameObject& place = Create("EndPos");
    place.GetTransform().SetPosition({0, 0, 2});
    unit.Team = place.GetTransform();
    // Switched off by hand so that finding it on later shows the arrival did it.
    level->IsUpAttack = false;
    Frames(15);  // 0.3 s at 5 units a second: 1.5 of the 2 units
    EXPECT_NEAR(unit.GetTransform().Position().z, 1.5f, 0.02f);
    EXPECT_FALSE(level->IsArriveEnd);
    EXPECT_FALSE(level->IsUpAttack);
    Frames(10);
    EXPECT_LT(Vec3::Distance(unit.GetTransform().Position(), {0, 0, 2}), 0.011f);
    EXPECT_TRUE(level->IsArriveEnd);
    EXPECT_TRUE(level->IsEndMoney);
    EXPECT_TRUE(level->IsUpAttack);
    // The posture on arrival is the moving one, not the idle one, though the stickman has stopped.
    EXPECT_EQ(State(unit), PlayerManger::MoveState(game->BulletType));
    // Off again while the stickman stands on its place: if the arrival ran on later steps too, it
    // would switch shooting back on.
    level->IsUpAttack = false;
    Frames(5);
    EXPECT_FALSE(level->IsUpAttack) << "arrival counts once";
}

TEST_F(Stickman, EliteEquipmentByLevel) {
    struct Case {
        int startLevel, level;
        bool add;
        int expected;
        bool two, three;
    };
    // With add false the level is taken as given; with add true the current level rises by one and
    // the argument is ignored, as 2 with argument 7 gives 3. Level 1 shows the first set, level 2
    // only the second, level 3 neither.
    const Case cases[] = {{0, 1, false, 1, true, false},  {0, 2, false, 2, false, true},
                          {1, 0, true, 2, false, true},   {0, 0, true, 1, true, false},
                          {0, 3, false, 3, false, false}, {2, 7, true, 3, false, false}};
    for (const Case& c : cases) {
        PlayerManger& elite = Recruit("Velkarn/CharacterSkinS/stickBoss");
        // An empty list would let the loops over the pieces pass without checking anything.
        ASSERT_FALSE(elite.EliteEquipment_two.empty());
        ASSERT_FALSE(elite.EliteEquipment_three.empty());
        elite.Elitelevel = c.startLevel;
        elite.Eliteswitch(c.level, c.add);
        EXPECT_EQ(elite.Elitelevel, c.expected);
        for (const auto& piece : elite.EliteEquipment_two)
            EXPECT_EQ(piece->ActiveSelf(), c.two) << "level " << c.expected;
        for (const auto& piece : elite.EliteEquipment_three)
            EXPECT_EQ(piece->ActiveSelf(), c.three) << "level " << c.expected;
        DestroyImmediate(elite.GetGameObject());
    }
}

TEST_F(Stickman, PickedUpWeaponsPickTheBulletTemplate) {
    struct Case {
        int propAms;
        const char* path;
    };
    // Weapon 9 fires the template of 7, yet its bullets carry BulletType 9, so the type has to be
    // set on the bullet at firing and cannot be left to the template.
    const Case cases[] = {{2, "Velkarn/BulletS/2"},
                          {6, "Velkarn/BulletS/6"},
                          {7, "Velkarn/BulletS/7"},
                          {9, "Velkarn/BulletS/7"}};
    game->IsGamePlay = true;
    game->IsPropAms = true;
    audio->IsCloseAudio = true;
    for (const Case& c : cases) {
        game->PropAms = c.propAms;
        PlayerManger& unit = Recruit();
        Frames(100);
        ASSERT_GT(Out(c.path), 0) << "weapon " << c.propAms;
        for (GameObject* bullet : OutObjects(c.path))
            EXPECT_EQ(bullet->GetComponent<BulletController>()->BulletType, c.propAms);
        DestroyImmediate(unit.GetGameObject());
        // The last two rows share a template: a bullet left from weapon 7 would fail the type
        // check for weapon 9.
        Frames(80);
    }
}

TEST_F(Stickman, TemplatesCarryWhatTheGameReads) {
    // The boss must stay first: the skin number below is worked out from the position in this
    // list.
    std::vector<std::string> stickmen = {"Velkarn/CharacterSkinS/stickBoss"};
    for (int skin = 0; skin < 8; ++skin)
        stickmen.push_back("Velkarn/CharacterSkinS/stickbase_" + std::to_string(skin));
    for (const std::string& path : stickmen) {
        GameObject* object = Instantiate(path);
        ASSERT_NE(object, nullptr) << Resources::LastError();
        EXPECT_TRUE(object->CompareTag("Player")) << path;
        EXPECT_EQ(object->Layer(), 19) << path;
        EXPECT_NE(object->GetComponent<BoxCollider>(), nullptr) << path;
        auto* unit = object->GetComponent<PlayerManger>();
        ASSERT_NE(unit, nullptr) << path;
        ASSERT_TRUE(unit->animator) << path;
        EXPECT_TRUE(unit->animator->HasParameter("State")) << path;
        EXPECT_TRUE(unit->Dor) << path;
        ASSERT_EQ(unit->Ams.size(), 10u) << path << ": weapons 0-9 (pickups give up to 9)";
        for (const auto& model : unit->Ams) {
            ASSERT_TRUE(model) << path;
            EXPECT_EQ(model->GetTransform().LocalScale(), Vector3(0, 0, 0))
                << path << " shows a weapon by growing it";
        }
        // Each skin is its colour and one piece worn (the boss none), named by its look.
        const CharacterRig* rig = object->GetComponent<CharacterRig>();
        ASSERT_NE(rig, nullptr) << path;
        const SkinLook* look = object->GetComponent<SkinLook>();
        // Position in the list less one: the boss gives -1 and stickbase_0 gives 0. This works
        // only while path is a reference into the vector; a copy would have an unrelated address.
        int skin = int(&path - stickmen.data()) - 1;
        if (skin < 0) {
            EXPECT_EQ(rig->wear, -1) << path;
        } else {
            EXPECT_EQ(rig->wear, skin) << path;
            ASSERT_NE(look, nullptr) << path;
            EXPECT_EQ(std::string(RigWear::Mesh(rig->wear, false)), "rig/wear/" + look->feature) << path;
        }
        DestroyImmediate(*object);
    }
    for (const std::string& path : Resources::AllTemplatePaths()) {
        // rfind from position 0 matches only at the start, so this keeps the paths that begin with
        // the prefix.
        if (path.rfind("Velkarn/Enemy", 0) != 0) continue;
        GameObject* enemy = Instantiate(path);
        ASSERT_NE(enemy, nullptr) << Resources::LastError();
        for (const CharacterRig* rig : enemy->GetComponentsInChildren<CharacterRig>(true))
            EXPECT_EQ(rig->wear, -1) << path << ": enemies and bosses wear nothing";
        DestroyImmediate(*enemy);
    }
    std::vector<std::string> bullets = {"Velkarn/BulletS/GunArrayBullet"};
    for (int type = 0; type < 8; ++type) bullets.push_back("Velkarn/BulletS/" + std::to_string(type));
    for (const std::string& path : bullets) {
        GameObject* object = Instantiate(path);
        ASSERT_NE(object, nullptr) << Resources::LastError();
        EXPECT_TRUE(object->CompareTag("Bullet")) << path;
        auto* bullet = object->GetComponent<BulletController>();
        ASSERT_NE(bullet, nullptr) << path;
        EXPECT_GT(bullet->AttackNum, 0) << path;
        // Asks for the base type, so a template may use whichever collider shape suits it as long
        // as it is a trigger.
        auto* collider = object->GetComponent<Collider>();
        ASSERT_NE(collider, nullptr) << path;
        EXPECT_TRUE(collider->isTrigger) << path;
        EXPECT_NE(object->GetComponent<Rigidbody>(), nullptr) << path << ": boards have no body of their own";
        DestroyImmediate(*object);
    }
}
