/*
 * Checks how rewards from the wheel, the sign-in, shared pictures, character offers and prop gates
 * reach the player's saved state, and what the way home from a win opens. Several tests walk a
 * table of cases through one running game, so a round first resets what the previous one left
 * behind, such as gold, the chosen skin or run flags. Actions go through on-screen buttons or
 * direct calls, frames pass until the effect lands, and stored values are read from the store's
 * file with the sqlite3 shell, so a change kept just in memory would not pass.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ads/CaptureScreens.h"
#include "ads/RewardClock.h"
#include "ads/UIEnterExtend.h"
#include "game/StoreShell.h"
#include "game/ads/RewardsFixture.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Texture.h"
#include "platform/resources/Instantiate.h"
#include "ui/ExhibitionMode.h"

namespace {

class AdsMangerTest : public RewardsFixture {
protected:
    void SetUp() override { BootRewards(); }

    // Returns text, not a number. A key without a row gives "", and a failing shell gives its
    // complaint, so either one shows up in a failed comparison.
    std::string Disk(const std::string& key) { return StoredOnDisk(Store::Current()->Path(), key); }
    static bool Logged(LogCapture& log, const std::string& line) {
        return log.Text().find(line) != std::string::npos;
    }
    // The array is stored as one row per element with the index at the end of the key: skin 3 is
    // read from "Velkarn_RoleLockFragmentIntArray3".
    std::string Fragment(int skin) { return Disk("Velkarn_RoleLockFragmentIntArray" + std::to_string(skin)); }
};

TEST_F(AdsMangerTest, RouletteRewardsCreditSkinsOneAndTwoAndGoldOtherwise) {
    struct Case {
        int reward;
        int gold;  // added
        int skin;  // unlocked and chosen, -1 for none
    };
    // Rewards 1 and 2 stand for skins and add no gold; other numbers are amounts, so 50 takes the
    // gold from 1000 to 1050.
    const Case cases[] = {{1, 0, 1}, {50, 50, -1}, {2, 0, 2}, {300, 300, -1}};
    int sector = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reward);
        PlayeData::SetGold(1000, 1);
        PlayeData::SetChoiceRoleLock(0);
        plan->_RewardData[size_t(sector)] = c.reward;
        // With a single sector in the list the spin has one possible result, the reward just
        // placed there, so the round does not depend on chance.
        plan->CustomLuck = {sector};
        PlayeData::SetLevel(3);
        Quiet(1);
        Press("TurntableBut");
        // The rounds share one store, so the spin of the first round counts for the later ones,
        // which go through the video button instead.
        Press(sector == 0 ? "ButtonLuck" : "ButtonVideo", 4);
        Quiet(260);
        Fly();
        EXPECT_EQ(Disk("Velkarn_Gold"), std::to_string(1000 + c.gold));
        if (c.skin >= 0) {
            EXPECT_EQ(Fragment(c.skin), "3");
            EXPECT_EQ(Disk("Velkarn_ChoiceRoleLock"), std::to_string(c.skin));
        } else {
            EXPECT_EQ(Disk("Velkarn_ChoiceRoleLock"), "0");
        }
        // The wheel is put away so that the next round can open it again from the home screen.
        wheel->GetGameObject().SetActive(false);
        ++sector;
    }
}

TEST_F(AdsMangerTest, SignInRewardsUnlockPropsThreeAndFourAndAlwaysAddTheGold) {
    struct Case {
        int prop;
        int gold;
        int skin;
    };
    // The gold is expected in addition to the prop, even when it is 0: prop 5 brings 200 and no
    // skin, so 10 becomes 210, while props 3 and 4 leave it at 10.
    const Case cases[] = {{3, 0, 3}, {5, 200, -1}, {4, 0, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.prop);
        // Clearing the last taken day, the day count and the counted date puts the game back on
        // day one, so the entry at index 0 is what the panel offers in each round.
        Store::Current()->DeleteKey(Day7::LastDayKey);
        Store::Current()->SetInt(Day7::LoginDaysKey, 0);
        Store::Current()->SetFloat(Day7::SaveTodayKey, 0);
        plan->_RewardTypes[0] = {c.prop, c.gold};
        PlayeData::SetGold(10, 1);
        PlayeData::SetChoiceRoleLock(0);
        PlayeData::SetLevel(2);
        Quiet(1);
        Press("SignInBut");
        // Capturing starts after the panel has opened, so the text searched below comes from
        // taking the reward.
        LogCapture log;
        Press("ButtonGet");
        Fly();
        std::string said = log.Text();
        EXPECT_NE(said.find("领取道具:" + std::to_string(c.prop) + "\n"), std::string::npos) << said;
        EXPECT_NE(said.find("领取金币:" + std::to_string(c.gold) + "\n"), std::string::npos) << said;
        EXPECT_EQ(Disk("Velkarn_Gold"), std::to_string(10 + c.gold)) << "stored again also when 0";
        EXPECT_EQ(Disk("Velkarn_ChoiceRoleLock"), std::to_string(c.skin >= 0 ? c.skin : 0));
        if (c.skin >= 0) {
            EXPECT_EQ(Fragment(c.skin), "3");
        }
        Press("ButtonTomorrow");  // the way out while the next day's reward is still to take
    }
}

TEST_F(AdsMangerTest, TheShareCounterOpensThreeTimesADayAndStartsAgainOnADayNotSignedIn) {
    plan->screenShot = std::make_shared<Texture>(64, 48, Color::Red);
    GameObject& panel = plan->_CaptureScreens->GetGameObject();
    for (int call = 1; call <= 4; ++call) {
        SCOPED_TRACE(call);
        ads->OnShare();
        Quiet(1);
        EXPECT_EQ(Disk("Velkarn_Share"), std::to_string(call));
        // The fourth call still raises the stored counter to 4 but leaves the panel closed, so the
        // limit is on opening, not on counting.
        EXPECT_EQ(panel.ActiveSelf(), call <= 3);
        if (panel.ActiveSelf()) Press("ShareBack");
    }
    // The next launch on a day whose sign-in is not taken clears the counter.
    engine.LoadSceneNow("Main");
    Quiet(3);
    EXPECT_EQ(Disk("Velkarn_Share"), "0");
    // One on which it is taken keeps it.
    PlayeData::SetShare(2);
    // Marks today's sign-in as taken without going through the panel; this is what makes the
    // second launch keep the 2 where the first one cleared the counter.
    RewardClock::Save(Day7::LastDayKey);
    engine.LoadSceneNow("Main");
    Quiet(3);
    EXPECT_EQ(Disk("Velkarn_Share"), "2");
    EXPECT_NE(Disk("Velkarn_AdsCountDown"), "") << "the first launch is stored";
}

TEST_F(AdsMangerTest, RecommendationsOfferEachOfFiveCharactersOnceThenStartAtOnce) {
    struct Case {
        int counter;
        int stored;
        int offered;         // 0: none, the run starts at once
        const char* answer;  // how the offer ends: "ExtendBack" declines, "ExtendVideo" takes it
    };
    // The counter holds the last character offered: 0 moves to 1 and offers character 1, 4 moves
    // to 5 and offers the fifth. From 5 on it stays as it is and nothing is offered.
    const Case cases[] = {{0, 1, 1, "ExtendBack"}, {4, 5, 5, "ExtendVideo"}, {5, 5, 0, ""}, {9, 9, 0, ""}};
    UIEnterExtend* offer = plan->_EnterExtend.Get();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.counter);
        PlayeData::SetRecommendRoleSkinID(c.counter);
        PlayeData::SetChoiceRoleLock(0);
        // A round ends with the run started, so both flags are cleared here; otherwise the checks
        // for a started run would pass without the offer doing anything.
        game->IsGamePlay = false;
        game->IsGame = false;
        ads->EnterExtendIndex = 0;
        ads->OnRecommend();
        Quiet(1);
        EXPECT_EQ(Disk("RecommendRoleSkinID"), std::to_string(c.stored));
        EXPECT_EQ(ads->EnterExtendIndex, c.offered);
        EXPECT_EQ(offer->GetGameObject().ActiveSelf(), c.offered > 0);
        if (c.offered > 0) {
            EXPECT_FALSE(game->IsGamePlay) << "the offer waits for the player";
            EXPECT_TRUE(ads->ExhibitionBg && ads->ExhibitionBg->ActiveSelf()) << "the stage's backdrop";
            ExhibitionMode* stage = ExhibitionMode::Instance();
            ASSERT_NE(stage, nullptr);
            // Skins count from 1 and the list from 0, so the character for skin 5 is at index 4.
            for (int skin = 1; skin < int(stage->Character.size()); ++skin)
                EXPECT_EQ(stage->Character[size_t(skin - 1)]->GetGameObject().ActiveSelf(), skin == c.offered)
                    << "the offered character stands behind the panel, alone: " << skin;
            Press(c.answer, 3);
        }
        EXPECT_TRUE(game->IsGamePlay && game->IsGame) << "the run starts";
        EXPECT_TRUE(ui->BattlePanel->ActiveSelf() && !ui->MainPanel->ActiveSelf()) << "on the battle screen";
        EXPECT_FALSE(offer->GetGameObject().ActiveSelf());
        EXPECT_FALSE(ads->ExhibitionBg->ActiveSelf()) << "the stage is cleared for the run";
        // The screens are swapped back by hand, so the next round has to show the battle screen
        // itself.
        ui->BattlePanel->SetActive(false);
        ui->MainPanel->SetActive(true);
        // Compared as text, since comparing two char pointers would compare addresses. The empty
        // answer of the rounds without an offer also counts as not taken, so the choice must stay
        // 0.
        bool taken = std::string(c.answer) == "ExtendVideo";
        EXPECT_EQ(Disk("Velkarn_ChoiceRoleLock"), std::to_string(taken ? c.offered : 0));
        if (taken) {
            EXPECT_EQ(Fragment(c.offered), "3");
        }
    }
}

TEST_F(AdsMangerTest, APropGateBringsItsCharacterAndKeepsTheRunAndItsCrowdGoing) {
    struct Case {
        const char* name;
        int skin;  // -1: none
    };
    const Case cases[] = {{"6", 6}, {"8", -1}, {"9", -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayeData::SetChoiceRoleLock(0);
        game->IsGamePlay = false;
        // The same template is used in all three rounds and then renamed: the object's name
        // decides which character the gate brings, not the template it was made from.
        GameObject* prop = Instantiate("Velkarn/AmsPropS/6", Vector3{40, 0, 40}, Quat::Identity());
        ASSERT_NE(prop, nullptr);
        prop->SetName(c.name);
        GameObject& walker = Create("Walker");
        walker.SetLayer(19);
        walker.AddComponent<BoxCollider>().size = {0.6f, 1.8f, 0.6f};
        walker.AddComponent<Rigidbody>().isKinematic = true;
        std::vector<Ref<GameObject>> crowd = game->TeammateList;
        LogCapture log;
        // The walker crosses the prop at z = 40 in steps of 0.2, one frame each, so physics sees
        // the two overlap for several frames instead of the walker jumping past.
        for (float z = 36; z <= 44; z += 0.2f) {
            walker.GetTransform().SetPosition({40, 0.9f, z});
            Frames(1);
        }
        DestroyImmediate(walker);
        if (c.skin >= 0) {
            EXPECT_EQ(Fragment(c.skin), "3");
            EXPECT_EQ(Disk("Velkarn_ChoiceRoleLock"), std::to_string(c.skin));
            EXPECT_TRUE(game->IsGamePlay);
        } else {
            EXPECT_EQ(Disk("Velkarn_ChoiceRoleLock"), "0");
        }
        EXPECT_EQ(game->TeammateList, crowd) << "the running crowd keeps its members";
        // The complaint is expected for "8" and must be absent for "6" and "9", though "9" brings
        // no character either.
        EXPECT_EQ(Logged(log, "there is no character skin 8"), std::string(c.name) == "8")
            << "prop 8 has no character to bring";
    }
}

TEST_F(AdsMangerTest, TheWayHomeFromAWinOpensTheSignInUntilTodaysRewardIsTaken) {
    struct Case {
        bool signedIn;
        bool spun;
    };
    // The signed-in case has to come second: the date it saves stays in the store, and nothing
    // here removes it.
    const Case cases[] = {{false, false}, {true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.signedIn);
        if (c.signedIn) RewardClock::Save(Day7::LastDayKey);
        Store::Current()->SetInt(Roulette::MarkPrefix + std::string("3"), c.spun ? 1 : 0);
        day7->GetGameObject().SetActive(false);
        Settle();
        Win(30);
        Press("NextBut", 70);
        // Started after the win and its button, so the messages checked below come from OnGetGold
        // and the frames after it.
        LogCapture log;
        win->OnGetGold();
        Quiet(2);
        std::string said = log.Text();
        EXPECT_EQ(day7->GetGameObject().ActiveSelf(), !c.signedIn);
        // The two texts say that today's reward is already taken or not yet taken; the next check
        // looks for the one saying the wheel has been spun.
        EXPECT_EQ(said.find(c.signedIn ? "今日已领" : "今日未领") != std::string::npos, true) << said;
        EXPECT_EQ(said.find("完成过转盘") != std::string::npos, c.spun) << said;
    }
}

}  // namespace
