/*
 * Checks the seven-day sign-in: which day it counts, what its slots and buttons show, what it pays
 * and how it takes a changed clock. Tests put a day count in the store and rewards in the plan
 * before opening the panel, because opening it is what counts the day and settles the buttons.
 * Gold is paid when the flying coins arrive, so Fly comes between a press and the check of the
 * balance. Moving the date while keeping the same store lets one test span several days.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/RewardClock.h"
#include "game/ads/RewardsFixture.h"

namespace {

class Day7Test : public RewardsFixture {
protected:
    void SetUp() override { BootRewards(); }

    // The sign-in as the home screen opens it.
    void Open() {
        PlayeData::SetLevel(2);
        Quiet(1);
        Press("SignInBut");
    }
    // Day `day` of the sign-in stands today: `day` - 1 days were counted before.
    void StandOn(int day) {
        // Opening the panel adds the day itself, so for day 3 the store gets 2. The zeroed date
        // below makes today look uncounted; without it a second round on the same date would not
        // count up.
        Store::Current()->SetInt(Day7::LoginDaysKey, day - 1);
        Store::Current()->SetFloat(Day7::SaveTodayKey, 0);
    }
    // Also false when a parent is hidden, unlike ActiveSelf.
    bool Open7() const { return day7->GetGameObject().ActiveInHierarchy(); }
    // Away from the panel without its buttons (the home screen left, say).
    void Leave() {
        // Both have to go, since the sign-in shows the exhibition stage along with its own panel.
        day7->GetGameObject().SetActive(false);
        ui->Exhibition->SetActive(false);
    }
    // Days count from 1 and the list from 0, so day 4 is written at index 3.
    void Entry(int day, int prop, int gold) { plan->_RewardTypes[size_t(day - 1)] = {prop, gold}; }

    const SpriteRef& Picture(int day) { return day7->SlotImage(day - 1)->sprite; }
    // The marker is the image on the slot's first child; it tells today from the other days, while
    // the slot's own picture shows the reward or that the day is past.
    const SpriteRef& Marker(int day) {
        return day7->SlotImage(day - 1)
            ->GetTransform()
            .GetChild(0)
            ->GetGameObject()
            .GetComponent<Image>()
            ->sprite;
    }
};

TEST_F(Day7Test, AFreshInstallCountsDayOneAndOffersItsReward) {
    EXPECT_FALSE(day7->isSameDay()) << "nothing is taken before the first showing";
    EXPECT_FALSE(Store::Current()->HasKey(Day7::LoginDaysKey));
    Open();
    ASSERT_TRUE(Open7()) << "the home screen's button opens the sign-in";
    EXPECT_EQ(StoredInt(Day7::LoginDaysKey), 1);
    EXPECT_EQ(StoredInt(Day7::TomGetKey), 0);
    // Tells a stored 0 from a key that was never written.
    EXPECT_TRUE(Store::Current()->HasKey(Day7::TomGetKey));
    EXPECT_EQ(Marker(1), day7->_TodaySprite);
    for (int day = 2; day <= 7; ++day) EXPECT_EQ(Marker(day), day7->_DefaultSprite) << day;
    EXPECT_TRUE(Shown(day7->_ButtonGet));
    EXPECT_TRUE(Shown(day7->_ButtonDouble));
    EXPECT_FALSE(Shown(day7->_ButtonClose));
    EXPECT_FALSE(Shown(day7->_ButtonAdv));
    EXPECT_TRUE(Shown(ui->Exhibition)) << "the sign-in opens over the exhibition stage";
    for (const char* part : {"Title", "ExhibitionClose"}) {
        Transform* child = ui->Exhibition->GetTransform().Find(part);
        ASSERT_TRUE(child) << part;
        EXPECT_FALSE(child->GetGameObject().ActiveInHierarchy())
            << part << ": the preview's caption and OK are not the sign-in's";
    }
}

TEST_F(Day7Test, DayThreeTakenPlainlyOrDoubledPaysOnceAfterTheCoins) {
    struct Case {
        const char* button;
        int paid;
        int extraVideosCounted;  // grants of the sign-in's extra video
        int videos;
    };
    // Both ways show one video. The plain take pays 100 and its video counts as the extra one in
    // MOREAD6; doubling pays 200 and leaves that counter alone. From 40 gold the rounds end at 140
    // and 240.
    const Case cases[] = {{"ButtonGet", 100, 1, 1}, {"ButtonDouble", 200, 0, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        Store::Current()->DeleteKey("MOREAD6");
        // Without this the second round would find the day already taken and have no button to
        // press.
        Store::Current()->DeleteKey(Day7::LastDayKey);
        plan->MoreAD[PlanManager::MORE_Day7] = 1;
        StandOn(3);
        Entry(3, 5, 100);
        PlayeData::SetGold(40, 1);
        Open();
        ASSERT_EQ(day7->LoginDays(), 3);
        // Calls and coins are measured from here, after the panel has opened, so the numbers below
        // belong to the press alone.
        host.ClearCalls();
        int coins = Coins();
        Press(c.button, 4);  // a video's answer comes a frame later
        EXPECT_EQ(Coins(), coins + 10) << "ten coins fly from the slot";
        EXPECT_EQ(PlayeData::GetGold(), 40) << "the reward waits for the coins";
        Fly();
        EXPECT_EQ(PlayeData::GetGold(), 40 + c.paid);
        EXPECT_EQ(Coins(), coins);
        EXPECT_EQ(StoredInt("MOREAD6"), c.extraVideosCounted);
        EXPECT_EQ(HostCalls("ShowVideo"), c.videos);
        EXPECT_TRUE(day7->isSameDay());
        EXPECT_EQ(Picture(3), day7->_OpenSprite);
        EXPECT_FALSE(Shown(day7->_ButtonGet));
        EXPECT_FALSE(Shown(day7->_ButtonDouble));
        EXPECT_TRUE(Shown(day7->_ButtonAdv)) << "the next day's reward is offered";
        // The handler is invoked directly because the button is hidden by now; the frames and the
        // flight after it give a second payment the time to show up.
        day7->_ButtonGet->onClick.Invoke();  // a second tap in the frame it hid
        Quiet(4);
        Fly();
        EXPECT_EQ(PlayeData::GetGold(), 40 + c.paid);
        Leave();
    }
}

TEST_F(Day7Test, AnEntryWithoutGoldUnlocksItsCharacterAtOnce) {
    StandOn(3);
    Entry(3, 4, 0);
    PlayeData::SetGold(70, 1);
    Open();
    int coins = Coins();
    // No Fly follows: the character has to be unlocked without waiting for coins.
    Press("ButtonGet");
    EXPECT_EQ(Coins(), coins) << "no coins fly for a character";
    EXPECT_EQ(PlayeData::GetRoleLockFragment()[4], 3);
    EXPECT_EQ(PlayeData::GetChoiceRoleLock(), 4);
    // The running game holds its own copy of the fragments, which must match the stored ones.
    EXPECT_EQ(game->Fragment[4], 3);
    EXPECT_EQ(PlayeData::GetGold(), 70) << "a gold of 0 is added as 0";
}

TEST_F(Day7Test, TheAdvanceRewardPaysTheNextDayOnceAndTheNextDayCountsAgain) {
    StandOn(3);
    Entry(3, 0, 100);
    Entry(4, 0, 250);
    PlayeData::SetGold(0, 1);
    Open();
    Press("ButtonGet");
    Fly();
    ASSERT_TRUE(Shown(day7->_ButtonAdv));
    Press("ButtonAdv", 4);
    Fly();
    // 100 for day 3 plus 250 for day 4 taken early.
    EXPECT_EQ(PlayeData::GetGold(), 350);
    EXPECT_EQ(StoredInt(Day7::TomGetKey), 1);
    EXPECT_TRUE(Shown(day7->_ButtonClose));
    EXPECT_FALSE(Shown(day7->_ButtonAdv));
    EXPECT_FALSE(Shown(day7->_ButtonTomorrow));
    Press("ButtonClose");
    EXPECT_FALSE(Open7());
    EXPECT_FALSE(Shown(ui->Exhibition)) << "the stage goes with the panel";
    EXPECT_TRUE(ui->Exhibition->GetTransform().Find("Title")->GetGameObject().ActiveSelf())
        << "the skin preview finds its caption back";

    NextDay();
    Open();
    EXPECT_EQ(day7->LoginDays(), 4);
    // The new day clears the mark of the early take, so day 4 pays its 250 once more and the total
    // goes from 350 to 600.
    EXPECT_EQ(StoredInt(Day7::TomGetKey), 0);
    EXPECT_TRUE(Shown(day7->_ButtonGet)) << "day 4 is taken again as its own day";
    Press("ButtonGet");
    Fly();
    EXPECT_EQ(PlayeData::GetGold(), 600);
}

TEST_F(Day7Test, OnlyTheDaysThePanelIsOpenedCount) {
    Open();
    EXPECT_FALSE(Shown(day7->_ButtonClose)) << "no close button while the reward is not taken";
    Leave();
    // Two dates pass but the panel is opened on just the second, so the count goes from 1 to 2 and
    // not to 3.
    NextDay(2);
    Open();
    EXPECT_EQ(StoredInt(Day7::LoginDaysKey), 2);
    EXPECT_EQ(Picture(1), day7->_OpenSprite) << "an untaken day in the past shows as past";
    EXPECT_EQ(Marker(2), day7->_TodaySprite);
    EXPECT_EQ(Marker(1), day7->_DefaultSprite);
    EXPECT_EQ(Picture(2), day7->_RewardTypes[1]._Sprite);
}

TEST_F(Day7Test, FromTheSeventhDayOnDaySevenRepeatsWithoutAnAdvance) {
    // Opening makes the stored count 10, while the day used for slots and rewards stops at 7.
    Store::Current()->SetInt(Day7::LoginDaysKey, 9);
    Entry(7, 0, 500);
    PlayeData::SetGold(0, 1);
    Open();
    EXPECT_EQ(StoredInt(Day7::LoginDaysKey), 10) << "the store keeps counting";
    EXPECT_EQ(day7->LoginDays(), 7);
    for (int day = 1; day <= 6; ++day) EXPECT_EQ(Picture(day), day7->_OpenSprite) << day;
    EXPECT_EQ(Marker(7), day7->_TodaySprite);
    EXPECT_TRUE(Shown(day7->_ButtonGet));
    EXPECT_FALSE(Shown(day7->_ButtonAdv)) << "there is no eighth day to take early";
    Press("ButtonGet");
    Fly();
    EXPECT_EQ(PlayeData::GetGold(), 500);
    EXPECT_FALSE(Shown(day7->_ButtonAdv));
    EXPECT_TRUE(Shown(day7->_ButtonTomorrow));
    Leave();

    NextDay();
    Open();
    Press("ButtonGet");
    Fly();
    EXPECT_EQ(PlayeData::GetGold(), 1000) << "day 7's reward again the next day";
}

TEST_F(Day7Test, ATakeNearMidnightReadsAsItsOwnDay) {
    struct Case {
        const char* takenAt;
        const char* nextCheck;
        bool takenThen;
    };
    // What matters is the calendar date, not the time passed: one minute across midnight is a new
    // day, almost 23 hours within the 24th are not, and exactly 24 hours later is a new day again.
    const Case cases[] = {
        {"2026-12-23T23:59:30", "2026-12-24T00:00:30", false},  // a float rounded up would read as the 24th
        {"2026-12-23T23:59:59", "2026-12-23T23:59:59", true},
        {"2026-12-24T00:00:10", "2026-12-24T23:00:00", true},
        {"2026-12-24T00:00:10", "2026-12-25T00:00:10", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.takenAt) + " then " + c.nextCheck);
        PinClock(c.takenAt);
        // Forgets the previous round's take, so the button is there to press in each case.
        Store::Current()->DeleteKey(Day7::LastDayKey);
        Open();
        Press("ButtonGet");
        EXPECT_TRUE(day7->isSameDay());
        PinClock(c.nextCheck);
        EXPECT_EQ(day7->isSameDay(), c.takenThen);
        Leave();
        // Lets the coins land before the next case, so none are still flying when the clock is
        // pinned again.
        Fly();
    }
}

TEST_F(Day7Test, AClockSetBackPaysNoDayTwiceAndLocksNoOneOut) {
    Entry(1, 0, 100);
    Entry(2, 0, 100);
    PinClock("2026-12-23T10:00:00");
    PlayeData::SetGold(0, 1);
    Open();
    Press("ButtonGet");
    Fly();
    Leave();
    // The 20th lies before the stored take on the 23rd and yet has to read as taken, so setting
    // the clock back earns nothing.
    PinClock("2026-12-20T10:00:00");  // three days back
    EXPECT_TRUE(day7->isSameDay()) << "the day the clock came back to pays nothing more";
    Open();
    EXPECT_EQ(StoredInt(Day7::LoginDaysKey), 1) << "nor does it count as a new day";
    EXPECT_FALSE(Shown(day7->_ButtonGet));
    Leave();
    // This is the 21st, still earlier than the take on the 23rd. A plain comparison with that date
    // would refuse the reward until the clock caught up; here it pays, and 100 becomes 200.
    NextDay();
    Open();
    EXPECT_EQ(StoredInt(Day7::LoginDaysKey), 2) << "the next day on the device's clock is a new one";
    Press("ButtonGet");
    Fly();
    EXPECT_EQ(PlayeData::GetGold(), 200);
}

}  // namespace
