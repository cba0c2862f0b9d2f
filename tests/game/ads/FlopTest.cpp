/*
 * Plays the three-card flop from opening to continue and checks what each card shows, when a video
 * is asked for and what reaches the player's gold. Open enters through the ads manager, Turn
 * presses a card by its number, and Fly lets the coins land, so gold is read only after it.
 * Amounts follow the order of turning, not the card's position.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "ads/Flop.h"
#include "game/ads/RewardsFixture.h"

namespace {

class FlopTest : public RewardsFixture {
protected:
    void SetUp() override {
        BootRewards();
        flop = plan->_Flop.Get();
        ASSERT_NE(flop, nullptr) << "the plan's card flop is wired in Main";
        // Four amounts for three cards, deliberately out of order here, so rising payouts cannot
        // simply come from the order of the table.
        plan->_FlopGoldArr = {10, 50, 30, 80};
        PlayeData::SetGold(0, 1);
    }
    void Open() {
        ads->OnFlop();
        Quiet(1);
        ASSERT_TRUE(Open_());
    }
    bool Open_() const { return flop->GetGameObject().ActiveInHierarchy(); }
    void Turn(int card, int frames = 2) { Press("FlopCard" + std::to_string(card), frames); }
    bool NextShown() const { return Shown(flop->ButtonNext); }
    int DealtSum() const { return flop->_rewardArr[0] + flop->_rewardArr[1] + flop->_rewardArr[2]; }

    Flop* flop = nullptr;
};

TEST_F(FlopTest, AmountsComeOutRisingWhicheverCardIsTurnedAndTheLastTakesAVideo) {
    // Across these orders each card is turned first at least once and is left for last at least
    // once.
    const std::vector<std::vector<int>> orders = {{0, 1, 2}, {2, 1, 0}, {1, 2, 0}, {2, 0, 1}};
    for (const std::vector<int>& order : orders) {
        SCOPED_TRACE(std::to_string(order[0]) + std::to_string(order[1]) + std::to_string(order[2]));
        // Gold carries over from one order to the next, so each pass measures the difference.
        int before = PlayeData::GetGold();
        Open();
        std::set<int> table = {10, 50, 30, 80};
        for (int amount : flop->_rewardArr) EXPECT_TRUE(table.count(amount)) << amount;
        EXPECT_FALSE(NextShown()) << "continue waits for two cards";
        // Cleared after opening, so the counts below cover only the turning of cards.
        host.ClearCalls();
        Turn(order[0]);
        Turn(order[1], 4);  // continue comes in the routines of a later frame
        EXPECT_EQ(HostCalls("ShowVideo"), 0) << "two cards are free";
        EXPECT_TRUE(NextShown());
        // With 10, 30 and 80 dealt and the order 2, 1, 0, card 2 shows 10, card 1 shows 30 and
        // card 0 shows 80 after its video.
        EXPECT_LT(flop->ShownAmount(order[0]), flop->ShownAmount(order[1]));
        EXPECT_EQ(flop->ShownAmount(order[0]), flop->_rewardArr[0]) << "the smallest of the three first";
        EXPECT_TRUE(flop->Marked(order[2])) << "the last card waits for a video";
        EXPECT_FALSE(flop->Turned(order[2]));
        Turn(order[2], 4);
        EXPECT_EQ(HostCalls("ShowVideo"), 1);
        EXPECT_EQ(flop->ShownAmount(order[2]), flop->_rewardArr[2]);
        Fly();
        EXPECT_EQ(PlayeData::GetGold() - before, DealtSum()) << "each card credited with what it shows";
        Press("FlopNext");
        EXPECT_FALSE(Open_());
    }
}

TEST_F(FlopTest, AFailedOrUnansweredVideoLeavesTheLastCardDownAndContinueCreditsTheTwo) {
    for (HostMode mode : {HostMode::Fail, HostMode::Never}) {
        SCOPED_TRACE(int(mode));
        int before = PlayeData::GetGold();
        plan->MoreAD[PlanManager::MORE_Flop] = 1;
        // The first pass uses up the single extra video and leaves 1 in the store, so the count is
        // reset for the second.
        Store::Current()->SetInt("MOREAD7", 0);
        Open();
        Turn(0);
        Turn(1);
        host.SetMode(mode);
        Turn(2, 4);
        EXPECT_FALSE(flop->Turned(2));
        EXPECT_TRUE(flop->Marked(2)) << "still offered";
        host.SetMode(HostMode::Success);
        host.ClearCalls();
        Press("FlopNext");
        EXPECT_FALSE(Open_());
        EXPECT_EQ(HostCalls("ShowVideo"), 1) << "the plan's extra video for the flop";
        EXPECT_EQ(StoredInt("MOREAD7"), 1);
        Fly();
        // Only the two free amounts count: with 10, 30 and 80 dealt, 40 is credited and the 80 is
        // lost.
        EXPECT_EQ(PlayeData::GetGold() - before, flop->_rewardArr[0] + flop->_rewardArr[1]);
    }
}

TEST_F(FlopTest, ContinueShowsAtOnceOrAfterTwoSecondsByFlavour) {
    struct Case {
        ADTYPE type;
        bool atOnce;
    };
    const Case cases[] = {
        {ADTYPE::抖音, true}, {ADTYPE::微信, true}, {ADTYPE::Google, false}, {ADTYPE::IOS国内, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.type));
        // Set before opening, so the whole showing runs under this flavour.
        plan->AdType = c.type;
        Open();
        Turn(0);
        EXPECT_FALSE(NextShown()) << "one card is not enough";
        Turn(1, 4);
        EXPECT_EQ(NextShown(), c.atOnce);
        Quiet(85);  // 1.8 s in
        EXPECT_EQ(NextShown(), c.atOnce);
        // If the 89 frames so far make 1.8 s, a frame is about 0.02 s, and 15 more reach about 2.1
        // s, just past the delay.
        Quiet(15);
        EXPECT_TRUE(NextShown());
        Press("FlopNext");
    }
}

TEST_F(FlopTest, ClosedWhileTheCoinsFlyEveryTurnedCardIsCreditedOnce) {
    Open();
    Turn(0);
    Turn(2);
    // Makes sure both payments are still in the air when the panel is closed on the next line.
    ASSERT_EQ(plan->FlightsUnderWay(), 2);
    flop->GetGameObject().SetActive(false);  // the screen went (a run started, say)
    Fly();
    // A second wait, in which a repeated credit would show up.
    Fly();
    // Card 2 was turned second, so it pays the middle amount, not the largest.
    EXPECT_EQ(PlayeData::GetGold(), flop->_rewardArr[0] + flop->_rewardArr[1]);
    Open();
    EXPECT_EQ(flop->TurnedCount(), 0) << "a new deal";
    for (int card = 0; card < Flop::Cards; ++card) EXPECT_FALSE(flop->Marked(card));
}

TEST(FlopSort, BubbleSortOrdersInPlace) {
    // Covers empty, single, unsorted, already sorted and duplicate values; the loop copies each
    // list because the sort changes its argument.
    const std::vector<std::vector<int>> cases = {{}, {5}, {3, 1, 2}, {1, 2, 3}, {9, 9, 1, 0, 5}};
    for (std::vector<int> values : cases) {
        std::vector<int> sorted = values;
        std::sort(sorted.begin(), sorted.end());
        Flop::BubbleSort(values);
        EXPECT_EQ(values, sorted);
    }
}

}  // namespace
