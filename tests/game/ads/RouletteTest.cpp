/*
 * Spins the reward wheel in the Main scene and checks the day's free spin, the choice of sector,
 * the resting angle and the payment. Won sectors are kept as marks in the store: the draw passes
 * over marked ones, and the first showing on a new day clears them. Tests steer the draw through
 * CustomLuck, where a pinned sector comes up when the number of sectors already won equals it. A
 * spin must come to rest and its coins land before the next begins, which is what Spin() waits
 * for.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "game/ads/RewardsFixture.h"

namespace {

class RouletteTest : public RewardsFixture {
protected:
    void SetUp() override { BootRewards(); }

    void Open() {
        PlayeData::SetLevel(3);
        Quiet(1);
        Press("TurntableBut");
    }
    // A spin from `button`, to rest, and its coins home.
    int Spin(const char* button) {
        Start(button);
        EXPECT_TRUE(wheel->Spinning()) << button;
        // Ten frames more than the 250 steps a spin takes.
        Quiet(260);
        EXPECT_FALSE(wheel->Spinning());
        Fly();
        return wheel->LastSector();
    }
    // A press, and the frames until the wheel turns (a video's answer comes a frame later).
    void Start(const char* button) {
        Press(button, 1);
        for (int frame = 0; frame < 5 && !wheel->Spinning(); ++frame) Quiet(1);
    }
    bool Showing() const { return wheel->GetGameObject().ActiveInHierarchy(); }
    int Mark(int sector) const { return StoredInt(Roulette::MarkPrefix + std::to_string(sector)); }
    // What the player sees, as against Mark(), which reads the store; the tests compare both
    // because either could be out of step.
    bool MarkShown(int sector) const {
        return wheel->_PanBg->GetTransform().GetChild(sector)->GetGameObject().ActiveSelf();
    }
};

TEST_F(RouletteTest, OneFreeSpinADayThenVideosUntilEverySectorIsWon) {
    // Without pins the order is left to chance, so the won sectors are gathered in a set and only
    // their number is checked.
    plan->CustomLuck.clear();
    Open();
    ASSERT_TRUE(Showing());
    EXPECT_TRUE(Shown(wheel->_ButtonLuck));
    EXPECT_FALSE(Shown(wheel->_ButtonVideo));
    EXPECT_FALSE(Shown(wheel->_ButtonClose)) << "no way out before the day's first spin";
    for (int k = 0; k < Roulette::Sectors; ++k) EXPECT_FALSE(MarkShown(k));
    EXPECT_FALSE(wheel->GetRouleOnce());

    std::set<int> won;
    host.ClearCalls();
    won.insert(Spin("ButtonLuck"));
    EXPECT_EQ(HostCalls("ShowVideo"), 0) << "the first spin is free";
    EXPECT_TRUE(wheel->GetRouleOnce());
    EXPECT_FALSE(Shown(wheel->_ButtonLuck));
    EXPECT_TRUE(Shown(wheel->_ButtonVideo));
    EXPECT_TRUE(Shown(wheel->_ButtonClose));
    // Spins 2 to 8, which accounts for the seven videos counted below.
    for (int spin = 2; spin <= Roulette::Sectors; ++spin) won.insert(Spin("ButtonVideo"));
    EXPECT_EQ(HostCalls("ShowVideo"), 7);
    EXPECT_EQ(won.size(), 8u) << "no sector is won twice in a day";
    for (int k = 0; k < Roulette::Sectors; ++k) {
        EXPECT_EQ(Mark(k), 1) << k;
        EXPECT_TRUE(MarkShown(k)) << k;
    }
    EXPECT_TRUE(Shown(wheel->_ButtonTomorrow));
    EXPECT_FALSE(Shown(wheel->_ButtonVideo));
    EXPECT_FALSE(Shown(wheel->_ButtonClose));
    EXPECT_FALSE(Shown(wheel->_ButtonLuck));
    Press("ButtonTomorrow");
    EXPECT_FALSE(Showing());

    EXPECT_TRUE(wheel->GetRouleOnce()) << "the marks stay until the next day's first showing";
    NextDay();
    Open();
    EXPECT_FALSE(wheel->GetRouleOnce()) << "a new cycle";
    EXPECT_TRUE(Shown(wheel->_ButtonLuck));
    for (int k = 0; k < Roulette::Sectors; ++k) EXPECT_FALSE(MarkShown(k));
}

TEST_F(RouletteTest, PinnedSectorsComeAtTheirPlaceInTheDaysOrder) {
    plan->CustomLuck = {0, 5};
    // The six unpinned places are drawn at random, so three days make it less likely that 5 stays
    // away from the earlier spins by luck.
    for (int day = 0; day < 3; ++day) {
        SCOPED_TRACE(day);
        Open();
        std::vector<int> order{Spin("ButtonLuck")};
        for (int spin = 2; spin <= Roulette::Sectors; ++spin) order.push_back(Spin("ButtonVideo"));
        EXPECT_EQ(order[0], 0);
        EXPECT_EQ(order[5], 5);
        EXPECT_EQ(std::set<int>(order.begin(), order.end()).size(), 8u);
        wheel->GetGameObject().SetActive(false);
        NextDay();
    }
}

TEST_F(RouletteTest, TheDrawTakesOnlyFreeSectorsAndEndsWhenNoneIsLeft) {
    struct Case {
        const char* what;
        std::vector<int> pins;
        std::set<int> won;
        std::set<int> outcomes;
    };
    // Tracing the second row: five sectors are won, so the count is 5, which is no pin; 6 and 7
    // are held back for their own turns, 9 is no sector, and 5 is all that remains. In the third
    // the count is 6, but 6 is won already, so the draw falls to 5 or 7.
    const Case cases[] = {
        {"a pin at the count", {6, 7}, {0, 1, 2, 3, 4, 5}, {6}},
        {"pins elsewhere are skipped", {6, 7, 9}, {0, 1, 2, 3, 4}, {5}},
        {"a pin on a sector won already pays it no second time", {6}, {0, 1, 2, 3, 4, 6}, {5, 7}},
        // A plan whose pins changed during the day: count 6 is no pin, and 0 and 7, the
        // sectors left, are both pinned.
        {"only pinned sectors left", {0, 7}, {1, 2, 3, 4, 5, 6}, {0, 7}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        plan->CustomLuck = c.pins;
        Open();
        // The date never changes in this test, so only the first case meets the free spin. It has
        // to be used up, because the video button stays hidden until then.
        if (Shown(wheel->_ButtonLuck)) Spin("ButtonLuck");  // the day's first showing clears the marks
        for (int k = 0; k < Roulette::Sectors; ++k)
            Store::Current()->SetInt(Roulette::MarkPrefix + std::to_string(k), c.won.count(k) ? 1 : 0);
        for (int draw = 0; draw < 6; ++draw) {
            // Drawn again after setting the marks back: a random draw shows in its spread.
            Store::Current()->SetInt(Roulette::MarkPrefix + std::to_string(wheel->LastSector()),
                                     c.won.count(wheel->LastSector()) ? 1 : 0);
            int sector = Spin("ButtonVideo");
            EXPECT_TRUE(c.outcomes.count(sector)) << sector;
            Store::Current()->SetInt(Roulette::MarkPrefix + std::to_string(sector),
                                     c.won.count(sector) ? 1 : 0);
        }
        wheel->GetGameObject().SetActive(false);
    }
}

TEST_F(RouletteTest, TheWheelRestsInsideTheChosenSectorAndPaysIt) {
    plan->_RewardData = {100, 200, 300, 1, 50, 800, 2, 1000};
    plan->CustomLuck = {0, 1, 2, 3, 4, 5, 6, 7};  // sector n on the day's spin n + 1
    struct Paid {
        int gold;
        int skin;
        bool coins;
    };
    // Row n belongs to _RewardData[n], and a skin of -1 means none. At places 3 and 6 the figure
    // names a skin, so 1 and 2 add no gold, while 50 is gold paid without coins.
    const Paid paid[] = {{100, -1, true}, {200, -1, true}, {300, -1, true}, {0, 1, false},
                         {50, -1, false}, {800, -1, true}, {0, 2, false},   {1000, -1, true}};
    Open();
    for (int sector = 0; sector < Roulette::Sectors; ++sector) {
        SCOPED_TRACE(sector);
        const Paid& p = paid[sector];
        int gold = PlayeData::GetGold();
        // Compared as soon as the wheel rests, before Fly(), since landed coins are gone from the
        // counter.
        int coins = Coins();
        Start(sector == 0 ? "ButtonLuck" : "ButtonVideo");
        ASSERT_TRUE(wheel->Spinning());
        int steps = 0;
        while (wheel->Spinning() && steps < 400) {
            Quiet(1);  // one 0.02 s step a frame
            ++steps;
        }
        EXPECT_EQ(steps, 250) << "five seconds of 0.02 s steps";
        EXPECT_EQ(wheel->LastSector(), sector);
        EXPECT_EQ(Roulette::SectorAt(wheel->FinalAngle(), -1), sector);
        // Sector 2, for example, is centred on 90 and the wheel rests at 82.8, still inside its
        // 67.5 to 112.5. Less 90 and plus 360 that is 352.8, the same for every sector; the added
        // turn keeps fmod's argument from going negative.
        EXPECT_NEAR(std::fmod(wheel->FinalAngle() - sector * 45.f + 360.f, 360.f), 360.f - 7.2f, 0.05f)
            << "it stops 360 x 0.02 degrees short of five turns";
        EXPECT_EQ(Coins() > coins, p.coins);
        Fly();
        EXPECT_EQ(PlayeData::GetGold(), gold + p.gold);
        if (p.skin >= 0) {
            EXPECT_EQ(PlayeData::GetChoiceRoleLock(), p.skin);
            EXPECT_EQ(PlayeData::GetRoleLockFragment()[size_t(p.skin)], 3);
        }
    }
}

TEST(RouletteAngles, TheRestingAngleNamesTheSector) {
    struct Case {
        float z;
        int sector;
    };
    // Sectors are 45 degrees wide and centred on multiples of 45, so 22.4 is still 0 and 22.6 is
    // 1. An angle on an edge goes to the lower sector, as 67.5 to 1, except that 337.5 goes to 0
    // and 22.5 to none, which returns the fallback, here -1. Turning by 360 does not carry that
    // exception over: -337.5 gives 1.
    const Case cases[] = {{0, 0},      {22.4f, 0},  {22.5f, -1},  {22.6f, 1},  {67.5f, 1},  {90, 2},
                          {157.5f, 3}, {180, 4},    {202.5f, 4},  {247.5f, 5}, {292.5f, 6}, {300, 7},
                          {337.5f, 0}, {359.9f, 0}, {365, 0},     {400, 1},    {-22.5f, 0}, {-22.6f, 7},
                          {-90, 6},    {-180, 4},   {-337.5f, 1}, {-350, 0}};
    for (const Case& c : cases) EXPECT_EQ(Roulette::SectorAt(c.z, -1), c.sector) << c.z;
}

TEST_F(RouletteTest, TheGoogleDistributionKeepsTheWheelClosed) {
    plan->AdType = ADTYPE::Google;
    int closed = 0;
    // Called directly to see the close action run within the call; the press in Open() then tries
    // the player's own way in.
    wheel->Show([](int, GameObject*) {}, [&] { ++closed; });
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(Showing());
    Open();
    EXPECT_FALSE(Showing());
}

TEST_F(RouletteTest, ClosingIsRefusedWhileTheWheelTurnsAndAClosedPanelStillPays) {
    // Every sector pays the same, so the totals hold whichever one is drawn.
    plan->_RewardData = std::vector<int>(8, 300);
    PlayeData::SetGold(0, 1);
    Open();
    Start("ButtonLuck");
    ASSERT_TRUE(wheel->Spinning());
    EXPECT_FALSE(Shown(wheel->_ButtonClose)) << "every button hides while the wheel turns";
    // The button is hidden, so its handler is invoked directly to show that the refusal does not
    // rest on the hiding alone.
    wheel->_ButtonClose->onClick.Invoke();
    EXPECT_TRUE(Showing());
    Quiet(260);
    Press("ButtonClose");  // the coins are on their way
    EXPECT_FALSE(Showing());
    Fly();
    EXPECT_EQ(PlayeData::GetGold(), 300);

    NextDay();
    Open();
    Start("ButtonLuck");
    // Hiding the panel ends the spin at once, but the sector was chosen when it started, so its
    // 300 is added to the first day's 300.
    wheel->GetGameObject().SetActive(false);  // the home screen leaves with the wheel turning
    EXPECT_FALSE(wheel->Spinning());
    Fly();
    EXPECT_EQ(PlayeData::GetGold(), 600) << "the chosen sector is won all the same";
}

TEST_F(RouletteTest, AClockSetBackGivesNoSecondFreeSpin) {
    Open();
    Spin("ButtonLuck");
    wheel->GetGameObject().SetActive(false);
    // Two days before the spin just made. The day after it is still earlier than that spin, yet
    // has a free spin of its own, so a new day is not measured against the latest date seen.
    PinClock("2026-12-21T10:00:00");
    Open();
    EXPECT_FALSE(Shown(wheel->_ButtonLuck)) << "the free spin of the day the clock came back to is spent";
    EXPECT_TRUE(Shown(wheel->_ButtonVideo));
    wheel->GetGameObject().SetActive(false);
    NextDay();
    Open();
    EXPECT_TRUE(Shown(wheel->_ButtonLuck)) << "the next day on the device's clock has its own";
}

}  // namespace
