/*
 * Checks the reward that builds up while the player stays in the game: how it grows, how it is
 * stored, and how it is claimed plainly or doubled for a video. Play moves the device clock and
 * runs a frame, Claim goes through icon, dialog and button, and FromZero uses both to give a test
 * a known start of amount 0 and gold 0. The amount is mirrored in the store, which is what a
 * restart picks up.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "ads/GameOnline.h"
#include "ads/HostProtocol.h"
#include "game/ads/RewardsFixture.h"
#include "platform/ui/Text.h"

namespace {

class GameOnlineTest : public RewardsFixture {
protected:
    void SetUp() override {
        BootRewards();
        online = plan->_GameOnline.Get();
        ASSERT_NE(online, nullptr) << "the plan's online reward is wired in Main";
        ASSERT_TRUE(online->GetGameObject().ActiveInHierarchy()) << "the home screen showed it";
        // Ten coins for each full 60 s of play; the expected amounts below all follow from these
        // two values.
        plan->_AddReward = 10;
        plan->_AddTime = 60;
        PlayeData::SetGold(0, 1);
    }
    // `seconds` more of play, and a frame to count them.
    void Play(double seconds) {
        Device::AdvanceClock(seconds);
        Quiet(1);
    }
    std::string IconText() const { return online->_rewardText->text; }
    // Takes what stands, plainly or doubled, and waits for the coins.
    void Claim(const char* button) {
        Press("OnlineIcon");
        ASSERT_TRUE(online->DialogOpen());
        Press(button, 4);
        Fly();
    }
    // From a claim just made: the amount is 0 and grows from now.
    void FromZero() {
        // The icon opens no dialog at amount 0, so a span is played first to have something to
        // claim.
        if (online->Amount() == 0) Play(60);
        Claim("OnlineGet");
        ASSERT_EQ(online->Amount(), 0);
        // The claim just made paid out coins, so the gold is cleared again for the test.
        PlayeData::SetGold(0, 1);
    }

    GameOnline* online = nullptr;
};

TEST_F(GameOnlineTest, TheAmountGrowsAStepEachSpanOfPlayAndTheStoreFollows) {
    FromZero();
    struct Case {
        double after;  // seconds since the claim
        int amount;
    };
    const Case cases[] = {{1, 0}, {58, 0}, {61, 10}, {119, 10}, {121, 20}, {60 * 10 + 1, 100}};
    // The frames run since the claim may already have taken time, so the start is read instead of
    // taken as 0, and read again after each step.
    double played = online->Elapsed();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.after);
        // Plays only the difference, so each case lands at its total time: 61 s is one full span
        // and gives 10, 601 s is ten and gives 100.
        Play(c.after - played);
        played = online->Elapsed();
        EXPECT_EQ(online->Amount(), c.amount);
        EXPECT_EQ(StoredInt(GameOnline::StoreKey), c.amount);
        EXPECT_EQ(IconText(), std::to_string(c.amount));
    }
    // Only the part past the last full span counts: about 601 s played leaves 1 s of 60, a fill
    // near 0.017.
    float fill = online->_CDImage->FillAmount();
    EXPECT_NEAR(fill, std::fmod(played, 60.0) / 60, 0.01) << "the ring shows the way to the next step";
}

TEST_F(GameOnlineTest, ClaimsCreditPlainOrDoubledAndStartAgainFromNothing) {
    struct Case {
        const char* button;
        int credited;
    };
    const Case cases[] = {{"OnlineGet", 30}, {"OnlineDouble", 60}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        FromZero();
        // Three full spans give 30, which the doubled claim turns into 60.
        Play(181);
        ASSERT_EQ(online->Amount(), 30);
        // FromZero has opened the dialog too, so its interstitial must not be counted here.
        host.ClearCalls();
        Claim(c.button);
        EXPECT_EQ(HostCalls(HostProtocol::InterstitialMethod), 1) << "the dialog opens with an interstitial";
        EXPECT_EQ(PlayeData::GetGold(), c.credited);
        EXPECT_FALSE(online->DialogOpen());
        Quiet(1);
        EXPECT_EQ(online->Amount(), 0);
        EXPECT_EQ(IconText(), "0");
        EXPECT_EQ(StoredInt(GameOnline::StoreKey), 0);
        EXPECT_EQ(plan->_StarReward, 0);
    }
}

TEST_F(GameOnlineTest, NothingToTakeOpensNothingAndAFailedDoublingGrantsNothing) {
    FromZero();
    host.ClearCalls();
    Press("OnlineIcon");
    EXPECT_FALSE(online->DialogOpen());
    EXPECT_EQ(HostCalls(HostProtocol::InterstitialMethod), 0);

    Play(60);
    for (HostMode mode : {HostMode::Fail, HostMode::Never}) {
        SCOPED_TRACE(int(mode));
        host.SetMode(mode);
        // The failed doubling of the first pass leaves the dialog open, so the second pass goes on
        // in it.
        if (!online->DialogOpen()) Press("OnlineIcon");
        Press("OnlineDouble", 4);
        // Gives coins wrongly sent off time to land before the gold is checked.
        Fly();
        EXPECT_TRUE(online->DialogOpen()) << "still there to take";
        EXPECT_EQ(PlayeData::GetGold(), 0);
        EXPECT_EQ(online->Amount(), 10);
    }
    host.SetMode(HostMode::Success);
    Press("OnlineGet", 4);
    Fly();
    EXPECT_EQ(PlayeData::GetGold(), 10) << "once";
}

TEST_F(GameOnlineTest, AnUnclaimedAmountSurvivesARestartAndGrowsFromThere) {
    // Stands for an amount left by an earlier run; it has to be in the store before the scene
    // loads.
    Store::Current()->SetInt(GameOnline::StoreKey, 40);
    ASSERT_TRUE(engine.LoadSceneNow("Main"));
    Quiet(130);
    // The reload built new objects, so the pointer from SetUp is replaced and the plan's step and
    // span are set again.
    online = PlanManager::Instance()->_GameOnline.Get();
    ASSERT_NE(online, nullptr);
    PlanManager::Instance()->_AddReward = 10;
    PlanManager::Instance()->_AddTime = 60;
    EXPECT_EQ(online->Amount(), 40);
    Play(61);
    EXPECT_EQ(online->Amount(), 50);
    EXPECT_EQ(StoredInt(GameOnline::StoreKey), 50);
    // A later showing of the home screen in the same run does not count it twice.
    online->GetGameObject().SetActive(false);
    // If this showing added the stored 50 once more, the amount would be 100.
    AdsManger::Instance()->OnOnlineRewards();
    Quiet(1);
    EXPECT_EQ(online->Amount(), 50);
}

}  // namespace
