/*
 * Shoots money boards and checks the value they show and the end gold they write to the level. A
 * board takes its starting value from the gold level once the run is on, then gathers each
 * bullet's increment until it makes a tenth. A bullet also writes the whole part of the shown
 * value as the end gold, so the gold level and the increment are set before the shots.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/PlayeData.h"
#include "game/track/TrackWorld.h"
#include "track/AddMoney.h"

namespace {

const char* const MoneyBoard = "Velkarn/Prop/AddMoney";

class MoneyBoards : public TrackWorld {
protected:
    std::string Shown(AddMoney& board) { return board.textnum->GetText(); }
};

struct MoneyCase {
    int goldLevel;
    float increment;
    int bullets;
    const char* shown;
    int endGold;
};

}  // namespace

TEST_F(MoneyBoards, BulletsRaiseTheValueInTenthsAndSetTheEndGold) {
    // At 0.04 a bullet, three bullets gather 0.12, which adds one tenth and drops the rest. So 29
    // bullets make nine tenths, and the thirtieth completes the tenth one and lifts the end gold
    // from 3 to 4.
    const MoneyCase cases[] = {
        {3, 0.04f, 1, "+3.0", 3},                             // the first bullet writes the end gold
        {3, 0.04f, 2, "+3.0", 3},                             // 0.08 gathered, not yet a tenth
        {3, 0.04f, 3, "+3.1", 3},                             // 0.12 added, 0.02 lost to the rounding
        {3, 0.04f, 29, "+3.9", 3},                            // stays 3 until the board reaches 4.0
        {3, 0.04f, 30, "+4.0", 4}, {5, 0.12f, 1, "+5.1", 5},  // each bullet a step at once
        {5, 0.12f, 9, "+5.9", 5},  {1, 0.1f, 10, "+2.0", 2},
        {1, 0.06f, 3, "+1.1", 1},  // 0.06, then 0.12 added, then 0.06 gathered
        {7, 0.05f, 2, "+7.1", 7},  // two halves of a tenth
    };
    for (const MoneyCase& c : cases) {
        SCOPED_TRACE("gold level " + std::to_string(c.goldLevel) + ", " + std::to_string(c.bullets) +
                     " bullets of " + std::to_string(c.increment));
        PlayeData::SetAddGoldLvl(c.goldLevel);
        // Cleared for each case, so that the end gold checked below cannot be left over from the
        // board before.
        level->EndGold = 0;
        level->AttackNum = c.increment;
        game->IsGamePlay = true;
        AddMoney& board = Place<AddMoney>(MoneyBoard, {0, 0, 20});
        Frames(2);
        EXPECT_EQ(Shown(board), "+" + std::to_string(c.goldLevel) + ".0");
        Shoot(board.GetGameObject(), c.bullets);
        Frames(1);
        EXPECT_EQ(Shown(board), c.shown);
        EXPECT_EQ(level->EndGold, c.endGold);
        Destroy(board.GetGameObject());
        Frames(1);
    }
}

TEST_F(MoneyBoards, TheStartingValueComesWithTheRunAndTheEndGoldWithTheFirstBullet) {
    PlayeData::SetAddGoldLvl(3);
    level->EndGold = 12;  // a level's own start value
    AddMoney& board = Place<AddMoney>(MoneyBoard, {0, 0, 20});
    Frames(3);
    EXPECT_EQ(Shown(board), "+0.0") << "before the run the board shows nothing yet";
    game->IsGamePlay = true;
    Frames(1);
    EXPECT_EQ(Shown(board), "+3.0");
    // Changed after the board has taken its value; a board that read the level again would show
    // +8.0.
    PlayeData::SetAddGoldLvl(8);
    Frames(1);
    EXPECT_EQ(Shown(board), "+3.0") << "the gold level is taken once";
    EXPECT_EQ(level->EndGold, 12) << "nothing written before a bullet hits";
    Shoot(board.GetGameObject(), 1);
    EXPECT_EQ(level->EndGold, 3);
}

TEST_F(MoneyBoards, OnlyBulletsCount) {
    PlayeData::SetAddGoldLvl(2);
    game->IsGamePlay = true;
    AddMoney& board = Place<AddMoney>(MoneyBoard, {0, 0, 4});
    StartCrowd(6);
    Frames(2);
    // The crowd runs from its start through the board at z = 4 and beyond it.
    RunTo(8);
    Frames(1);
    EXPECT_EQ(Shown(board), "+2.0");
    // The shown value moves only in tenths, so the gathered remainder is checked too: a contact
    // worth less than a tenth would show up only here.
    EXPECT_FLOAT_EQ(board.Gathered(), 0);
    EXPECT_EQ(level->EndGold, 0);
}
