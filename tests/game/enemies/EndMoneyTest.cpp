/*
 * Exercises the end-phase gold roller: it fills its slots with coins while idle, rolls to its
 * target once the level's IsEndMoney is set, and pays the level's EndGold after meeting the board.
 * Roller() builds the scene and leaves the board in the fixture, where the payout test checks and
 * destroys it. The level's flags and the recorder outlive a single pass, so that test resets them
 * between cases. A frame is 0.02 s, so frame counts stand for exact times.
 */
#include <gtest/gtest.h>

#include <vector>

#include "enemies/EndMoney.h"
#include "game/enemies/FinaleWorld.h"

namespace {

class EndGoldRoller : public FinaleWorld {
protected:
    // The game's roller at the origin, rolling 12 ahead to its target, and a money board
    // (tag "EndMoney") standing on that target.
    EndMoney& Roller() {
        GameObject* object =
            Instantiate("Velkarn/Prop/EndMoney", Vector3{0, 0, 0}, Quat::Identity(), &level->GetTransform());
        EXPECT_NE(object, nullptr) << Resources::LastError();
        EndMoney& roller = *object->GetComponentInChildren<EndMoney>();
        board = &Create("Board");
        board->SetTag("EndMoney");
        auto& trigger = board->AddComponent<BoxCollider>();
        trigger.isTrigger = true;
        trigger.size = {6, 3, 0.6f};
        board->GetTransform().SetPosition(roller.targets->Position());
        return roller;
    }

    // Sums each slot's own active flag, so the count stays right even while the parent EmdGold is
    // switched off.
    static int Shown(EndMoney& roller) {
        int shown = 0;
        for (Transform* slot : roller.EmdGold->GetTransform().Children())
            shown += slot->GetGameObject().ActiveSelf();
        return shown;
    }

    GameObject* board = nullptr;
};

TEST_F(EndGoldRoller, PutsACoinOnEverySlotOnePerFrame) {
    EndMoney& roller = Roller();
    Transform& slots = roller.EmdGold->GetTransform();
    ASSERT_EQ(slots.ChildCount(), 20);
    Frames(1);
    auto coins = [&] {
        int made = 0;
        for (Transform* slot : slots.Children()) made += slot->ChildCount();
        return made;
    };
    EXPECT_EQ(coins(), 1);
    Frames(4);
    EXPECT_EQ(coins(), 5);
    // 35 frames have run by now for 20 slots, so this also proves that filling stops when every
    // slot has its coin.
    Frames(30);
    EXPECT_EQ(coins(), 20);
    EXPECT_EQ(Shown(roller), 0) << "hidden until it pays";
    EXPECT_EQ(slots.GetChild(3)->GetChild(0)->LocalPosition(), Vector3(0, 0, 0));
}

TEST_F(EndGoldRoller, WaitsForTheCrowdAtItsEndPlacesThenRollsSpinning) {
    EndMoney& roller = Roller();
    Frames(25);
    EXPECT_EQ(roller.GetTransform().Position().z, 0) << "still while IsEndMoney is unset";
    level->IsEndMoney = true;
    Frames(50);
    // The tolerance is smaller than one frame's travel (3 * 0.02 = 0.06), so the roller has to
    // move from the very first frame after the flag is set.
    EXPECT_NEAR(roller.GetTransform().Position().z, roller.MoveSpeed, 0.01f) << "MoveSpeed a second";
    EXPECT_GT(roller.x, 0);
    EXPECT_LE(roller.x, 360);
}

TEST_F(EndGoldRoller, SpinTurnsBackToZeroPastAWholeTurn) {
    struct Case {
        float angle, degrees, next;
    };
    // A sum above 360 gives 0, not the remainder: 359 + 2 = 361 becomes 0, while 354 + 6 = 360 is
    // not past the turn and stays 360.
    const std::vector<Case> cases = {{359, 2, 0}, {10, 6, 16}, {354, 6, 360}, {0, 0, 0}, {300, 61, 0}};
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(EndMoney::NextSpin(c.angle, c.degrees), c.next) << c.angle << " + " << c.degrees;
}

TEST_F(EndGoldRoller, OnTheBoardItShowsTheGoldAndPaysItASecondLater) {
    struct Case {
        int endGold;
        int shown;
    };
    // With 37 gold the 20 slots cap what is shown, but the payment is still 37.
    const std::vector<Case> cases = {{0, 0}, {7, 7}, {20, 20}, {37, 20}};
    for (const Case& c : cases) {
        recorder->endWinGold.clear();
        recorder->stopAttack.clear();
        EndMoney& roller = Roller();
        // Long enough for the 20 one-per-frame coins to be in place before the roll starts.
        Frames(30);
        level->EndGold = c.endGold;
        level->IsEndMoney = true;
        Frames(230);  // 12 units at 3 a second, and a little
        ASSERT_FALSE(roller.GetGameObject().ActiveSelf()) << "hides itself on the board";
        EXPECT_FALSE(board->ActiveSelf()) << "and the board";
        EXPECT_EQ(recorder->stopAttack, std::vector<int>{0}) << "the crowd stops firing and stands";
        EXPECT_TRUE(roller.EmdGold->ActiveSelf());
        EXPECT_EQ(Shown(roller), c.shown) << "end gold " << c.endGold;
        EXPECT_TRUE(recorder->endWinGold.empty()) << "not yet";
        Frames(50);
        EXPECT_EQ(recorder->endWinGold, std::vector<int>{c.endGold}) << "pays the whole end gold once";
        EXPECT_FALSE(roller.EmdGold->ActiveSelf());
        // The level is shared by the cases; left set, the next roller would start during its 30
        // filling frames.
        level->IsEndMoney = false;
        DestroyImmediate(roller.GetTransform().Parent()->GetGameObject());
        DestroyImmediate(*board);
    }
}

}  // namespace
