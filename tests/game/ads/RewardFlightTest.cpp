/*
 * Claims a sign-in reward of 100 on top of 500 gold and checks that it is credited once, whatever
 * happens to the coins. SetUp() leaves the sign-in panel open, so pressing ButtonGet starts a
 * flight, and ten frames later it can be disturbed through Befall(). The counter's text and
 * PlayeData's gold are read separately, because one is display and the other is the sum that
 * counts.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/ads/RewardsFixture.h"
#include "ui/MainPanel.h"

namespace {

// The coins of a sign-in reward on their way to the home screen's counter, and what may
// befall them there.
class RewardFlightTest : public RewardsFixture {
protected:
    void SetUp() override {
        BootRewards();
        plan->_RewardTypes[0] = {0, 100};
        PlayeData::SetGold(500, 1);
        PlayeData::SetLevel(2);
        Quiet(1);
        Press("SignInBut");
    }
    enum class Mishap { CoinsDestroyed, PanelClosed, HomeLeft };
    void Befall(Mishap mishap) {
        switch (mishap) {
            case Mishap::CoinsDestroyed:
                for (Transform* coin : plan->_endTran->Children()) Destroy(coin->GetGameObject());
                break;
            case Mishap::PanelClosed: Press("ButtonTomorrow"); break;
            case Mishap::HomeLeft: ui->MainPanel->SetActive(false); break;
        }
    }
    int Counter() {
        Text* gold = ui->MainPanel->GetComponent<MainPanel>()->GoldText.Get();
        // With no label the result is -1, so the expectations fail on a figure instead of on a
        // null text.
        return gold ? std::stoi(gold->text) : -1;
    }
};

TEST_F(RewardFlightTest, TheCounterTicksUpAsTheCoinsLandAndTheRewardIsCreditedOnce) {
    Press("ButtonGet");
    std::vector<int> shown{Counter()};
    for (int frame = 0; frame < 80; ++frame) {
        Quiet(1);
        // Only changes are kept, so the list holds the steps the player sees, from 500 up to 600,
        // and the later loop can demand that each is higher than the last.
        if (Counter() != shown.back()) shown.push_back(Counter());
    }
    EXPECT_EQ(shown.front(), 500);
    EXPECT_EQ(shown.back(), 600);
    EXPECT_GE(shown.size(), 4u) << "the counter rises coin by coin, not at once";
    for (size_t i = 1; i < shown.size(); ++i) EXPECT_GT(shown[i], shown[i - 1]);
    EXPECT_EQ(PlayeData::GetGold(), 600);
    EXPECT_EQ(plan->FlightsUnderWay(), 0);
}

TEST_F(RewardFlightTest, CoinsLostOnTheWayOrAPanelClosedStillCreditTheRewardOnce) {
    struct Case {
        const char* what;
        Mishap during;
    };
    const Case cases[] = {
        {"every coin destroyed on its way", Mishap::CoinsDestroyed},
        {"the panel closed", Mishap::PanelClosed},
        {"the home screen left", Mishap::HomeLeft},
    };
    int gold = 500;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Undoes the previous case: without the stored day the reward can be claimed again on the
        // same date, and the panels go back to the home screen that a mishap may have closed.
        Store::Current()->DeleteKey(Day7::LastDayKey);
        day7->GetGameObject().SetActive(false);
        ui->Exhibition->SetActive(false);
        ui->MainPanel->SetActive(true);
        Quiet(1);
        Press("SignInBut");
        Press("ButtonGet");
        Quiet(10);
        ASSERT_EQ(plan->FlightsUnderWay(), 1);
        Befall(c.during);
        Quiet(2);
        EXPECT_EQ(PlayeData::GetGold(), gold) << "not yet";
        Fly();
        gold += 100;
        EXPECT_EQ(PlayeData::GetGold(), gold);
        // A second full flight time, to catch a late credit from the same claim.
        Fly();
        EXPECT_EQ(PlayeData::GetGold(), gold) << "once only";
    }
}

TEST_F(RewardFlightTest, AFlightCutShortByANewSceneStillPays) {
    Press("ButtonGet");
    Quiet(10);
    ASSERT_EQ(plan->FlightsUnderWay(), 1);
    ASSERT_TRUE(engine.LoadSceneNow("Main"));
    // No frame runs between the load and this check, so the credit must be made while the old
    // scene is torn down. The 100 frames after it show that nothing pays again.
    EXPECT_EQ(PlayeData::GetGold(), 600);
    Quiet(100);
    EXPECT_EQ(PlayeData::GetGold(), 600);
}

}  // namespace
