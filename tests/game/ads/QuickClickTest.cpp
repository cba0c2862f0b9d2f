/*
 * Taps the quick-click bar in the running Main scene and checks when it fills, how it drains and
 * how often it pays. Open() shows the bar with a callback that adds to paid and payments, Tap()
 * presses once and lets frames pass, and Fly() gives the coins time to land before payments are
 * counted. The plan's MoreAD entry decides whether the fourth tap asks for a video, and the host's
 * mode decides how that video is answered.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "ads/DunmarAdsManager.h"
#include "ads/QuickClick.h"
#include "game/ads/RewardsFixture.h"
#include "platform/app/StateDump.h"

namespace {

class QuickClickTest : public RewardsFixture {
protected:
    void SetUp() override {
        BootRewards();
        quick = plan->_QuickClick.Get();
        ASSERT_NE(quick, nullptr) << "the plan's tap bar is wired in Main";
        plan->_QClickReward = 200;
    }
    void Open() {
        quick->Show([this](int amount) { paid += amount, ++payments; });
        Quiet(1);
    }
    bool Showing() const { return quick->GetGameObject().ActiveInHierarchy(); }
    void Tap(int frames = 2) { Press("QuickTap", frames); }

    QuickClick* quick = nullptr;
    int paid = 0;
    int payments = 0;
};

TEST_F(QuickClickTest, FiveQuickTapsFillTheBarAndPayOnce) {
    Open();
    ASSERT_TRUE(Showing());
    EXPECT_EQ(quick->Fill(), 0);
    EXPECT_FALSE(quick->VideoStep()) << "the plan's switch is off";
    for (int tap = 1; tap <= 4; ++tap) Tap();
    EXPECT_TRUE(Showing());
    EXPECT_GT(quick->Fill(), 0.6f);
    EXPECT_LT(quick->Fill(), 0.8f) << "it drains between taps";
    // The count starts from zero: the first tap of a streak leaves 0, so the fourth leaves 3.
    EXPECT_EQ(quick->mNum, 3);
    nlohmann::json bar = StateDump::Build(engine)["rewards"]["quickClick"];
    EXPECT_EQ(bar["open"], true);
    EXPECT_FLOAT_EQ(bar["fill"].get<float>(), quick->Fill()) << "the dump shows the bar";
    Tap();
    Tap();
    EXPECT_FALSE(Showing());
    EXPECT_EQ(StateDump::Build(engine)["rewards"]["quickClick"]["open"], false);
    Fly();
    EXPECT_EQ(paid, 200);
    EXPECT_EQ(payments, 1);
}

TEST_F(QuickClickTest, SlowTapsLoseToTheDrainAndAPauseStartsANewStreak) {
    Open();
    struct Case {
        int waitFrames;  // between taps, at 50 frames a second
        bool pays;       // within twelve taps
    };
    // At 14 frames, 0.28 s, the drain wins over all twelve taps; at 3 frames, 0.06 s, the bar
    // fills. Only the second case pays, hence the single payment after the loop.
    const Case cases[] = {{14, false}, {3, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.waitFrames);
        Open();
        for (int tap = 0; tap < 12 && Showing(); ++tap) Tap(c.waitFrames);
        EXPECT_EQ(Showing(), !c.pays);
        if (Showing()) {
            Quiet(40);  // drained
            EXPECT_EQ(quick->Fill(), 0);
            Tap();
            EXPECT_EQ(quick->mNum, 0) << "a new streak";
        }
    }
    Fly();
    EXPECT_EQ(payments, 1);
}

TEST_F(QuickClickTest, TheFourthTapPlaysAVideoThatPaysWatchedOrNot) {
    struct Case {
        HostMode mode;
        int paid;
    };
    const Case cases[] = {{HostMode::Success, 200}, {HostMode::Fail, 200}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.mode));
        paid = payments = 0;
        plan->MoreAD[PlanManager::MORE_QuickClick] = 10;
        host.SetMode(c.mode);
        Open();
        EXPECT_TRUE(quick->VideoStep());
        EXPECT_TRUE(quick->_videoIcon->ActiveSelf());
        // Cleared after the bar has opened, so the counts below belong to the taps alone.
        host.ClearCalls();
        for (int tap = 1; tap <= 3; ++tap) Tap();
        EXPECT_EQ(HostCalls("ShowVideo"), 0);
        // Two frames more than a usual tap, since the host's answer to a video comes after the
        // press, and it is this answer that closes the bar.
        Tap(4);
        EXPECT_EQ(HostCalls("ShowVideo"), 1);
        EXPECT_FALSE(Showing());
        Fly();
        EXPECT_EQ(paid, c.paid);
        EXPECT_EQ(payments, 1) << "the video and the bar do not both pay";
    }
}

TEST_F(QuickClickTest, TapsWhileTheVideoPlaysPayOnlyOnce) {
    plan->MoreAD[PlanManager::MORE_QuickClick] = 10;
    // The fourth tap's video gets no answer, so tapping goes on until the bar itself fills and
    // pays. The callback invoked later then offers a second payment for the same opening, which
    // has to be dropped.
    host.SetMode(HostMode::Never);
    Open();
    for (int tap = 1; tap <= 8 && Showing(); ++tap) Tap();
    EXPECT_FALSE(Showing()) << "the fifth tap filled it";
    host.SetMode(HostMode::Success);
    DunmarAdsManager::Instance()->VideoRewardCallBack("");  // a late answer
    Fly();
    EXPECT_EQ(payments, 1);
}

TEST_F(QuickClickTest, TheGoogleFlavourNeverOpensIt) {
    plan->AdType = ADTYPE::Google;
    // The video switch is on, so the stored count staying at 0 shows that the flavour is tested
    // before the plan is consulted.
    plan->MoreAD[PlanManager::MORE_QuickClick] = 10;
    Open();
    EXPECT_FALSE(Showing());
    EXPECT_EQ(StoredInt("MOREAD10"), 0) << "the plan is not even asked";
}

}  // namespace
