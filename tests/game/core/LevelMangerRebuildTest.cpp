/*
 * Covers swapping the whole crowd for a new one in the chosen skin, on freshly made slots. The
 * stepwise way makes one stickman during the call and one more in each later frame, with IsAddEnd
 * true until it finishes; the other way makes them all within the call. Since the stepwise way
 * spans frames, most tests here interrupt it after its second stickman with a gate, a death, a
 * lost slot, another rebuild or the end of the level. The crowd list belongs to the game
 * controller and outlives the level, so tests that loop empty it by hand.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "core/PlayeData.h"
#include "game/core/LevelMangerFixture.h"
#include "platform/tween/Tween.h"

namespace {

struct Way {
    const char* what;
    bool stepwise;  // UPdateBallSkin; else UPdateBallSkin1
};
const Way Ways[] = {
    {"one stickman per frame", true},
    {"all at once", false},
};

class LevelMangerRebuild : public LevelMangerFixture {
protected:
    LevelMangerRebuild() {
        MakeLevel();
        // Lets the level finish its first-frame preparation, so that what the tests see afterwards
        // comes from the rebuild.
        Frames(1);
    }

    // What an adding gate does: `count` new slots at the end, laid out with the rest, and a
    // stickman on each of them from the last one backward.
    void GateAdds(int count) {
        for (int i = 0; i < count; ++i) formation->AddSlot("gate");
        formation->ResetAngles();
        formation->index += count;
        formation->LoadPosL();
        for (int j = 0; j < count; ++j) {
            GameObject* stickman = Instantiate(StickmanPath(0));
            stickman->SetName("gate" + std::to_string(j));
            game->TeammateList.push_back(stickman);
            // Counts back from the end: with 3 slots already there and 2 added, gate0 takes index
            // 4 and gate1 takes index 3.
            Transform& slot = formation->ObjList[formation->ObjList.size() - 1 - size_t(j)]->GetTransform();
            stickman->GetTransform().SetParent(&slot);
            // The stickman starts at the centre of the formation and slides to its slot in 0.2 s,
            // so tests must run past that before they expect it in place.
            stickman->GetTransform().SetPosition(formation->ParentObj->Position());
            Tween::LocalMove(stickman->GetTransform(), Vec3::Zero(), 0.2f);
        }
    }

    // Returns a copy, so the handles of the old crowd can still be checked after the rebuild has
    // refilled the list, and a loop can destroy stickmen without walking the live list.
    std::vector<Ref<GameObject>> Handles() { return game->TeammateList; }

    void Start(const Way& way) {
        if (way.stepwise)
            level->UPdateBallSkin();
        else
            level->UPdateBallSkin1();
    }
};

TEST_F(LevelMangerRebuild, EveryStickmanTakesTheChosenSkinAndASlotOfItsOwn) {
    for (const Way& way : Ways) {
        SCOPED_TRACE(way.what);
        AddCrowd(4, 0);
        std::vector<Ref<GameObject>> old = Handles();
        std::vector<Ref<GameObject>> oldSlots = formation->ObjList;
        PlayeData::SetChoiceRoleLock(2);
        Start(way);
        bool stepwise = way.stepwise;
        // The stepwise call returns with the first stickman already made; the other call returns
        // with all four.
        EXPECT_EQ(game->TeammateList.size(), stepwise ? 1u : 4u);
        EXPECT_EQ(game->IsAddEnd, stepwise);
        // Runs for the stepwise way only: sizes 2, 3 and 4 after one, two and three frames.
        for (size_t made = 2; stepwise && made <= 4; ++made) {
            Frames(1);
            EXPECT_EQ(game->TeammateList.size(), made) << "one more per frame";
        }
        Frames(40);
        EXPECT_FALSE(game->IsAddEnd);
        ASSERT_EQ(game->TeammateList.size(), 4u);
        EXPECT_EQ(formation->ObjList.size(), 4u);
        EXPECT_EQ(formation->index, 4);
        EXPECT_EQ(formation->ParentObj->ChildCount(), 4) << "the old slots are gone";
        // A Ref tests false once its object is destroyed, so these copied handles show that the
        // old objects are really gone and not merely dropped from the lists.
        for (const Ref<GameObject>& gone : old) EXPECT_FALSE(gone) << "the old crowd is destroyed";
        for (const Ref<GameObject>& gone : oldSlots) EXPECT_FALSE(gone) << "the old slots are destroyed";
        EXPECT_EQ(SeatingFault(), "");
        for (const Ref<GameObject>& stickman : game->TeammateList) {
            EXPECT_EQ(SkinOf(*stickman), 2) << stickman->Name();
            EXPECT_LT(Vec3::Magnitude(stickman->GetTransform().LocalPosition()), 1e-4f) << stickman->Name();
        }
        for (size_t i = 0; i < 4; ++i)
            EXPECT_EQ(game->TeammateList[i]->GetTransform().Parent(), &formation->ObjList[i]->GetTransform())
                << "stickman " << i << " pairs with slot " << i;
        // The next way needs a fresh start: the list is cleared as well, because its handles would
        // otherwise outlive the stickmen and be counted with the next crowd.
        for (const Ref<GameObject>& stickman : Handles()) DestroyImmediate(stickman.Get());
        game->TeammateList.clear();
        DestroyImmediate(levelRoot);
        MakeLevel();
    }
}

TEST_F(LevelMangerRebuild, OfAnEmptyCrowdMakesNothingAndStillClearsIsLoadAfter20s) {
    for (const Way& way : Ways) {
        SCOPED_TRACE(way.what);
        // IsLoad is static and the previous pass left it false, so each pass has to raise it
        // again.
        LevelManger::IsLoad = true;
        Start(way);
        // 199 frames of 0.1 s make 19.9 s, just short of the 20 s limit; the two frames further
        // down bring it to 20.1 s. Stopping on either side avoids depending on how the float sum
        // rounds at exactly 20.
        Frames(199, 0.1f);
        EXPECT_TRUE(game->TeammateList.empty());
        EXPECT_TRUE(formation->ObjList.empty());
        EXPECT_EQ(formation->ParentObj->ChildCount(), 0);
        EXPECT_TRUE(LevelManger::IsLoad) << "19.9 s after the rebuild";
        Frames(2, 0.1f);
        EXPECT_FALSE(LevelManger::IsLoad) << "20.1 s after the rebuild";
    }
}

TEST_F(LevelMangerRebuild, StickmenAddedByAGateMeanwhileKeepSlotsOfTheirOwn) {
    AddCrowd(3);
    level->UPdateBallSkin();
    Frames(1);
    // Two of the three stickmen are remade by now, so the gate's slots and stickmen arrive while
    // one is still owed: 3 + 2 must give 5 of each.
    GateAdds(2);
    Frames(40);
    ASSERT_EQ(game->TeammateList.size(), 5u);
    EXPECT_EQ(formation->ObjList.size(), 5u);
    EXPECT_EQ(SeatingFault(), "");
}

TEST_F(LevelMangerRebuild, ChangesBetweenItsStepsAreSkippedSafely) {
    struct Case {
        const char* what;
        std::function<void()> change;  // after the rebuild's second stickman
        size_t survivors;
    };
    // Each change strikes when two of four stickmen exist. Losing one of those leaves 3. Losing
    // slot 3, whose stickman is not made yet, still leaves 4, but that one has no slot to stand
    // on.
    const Case cases[] = {
        {"a rebuilt stickman dies",
         [this] { game->TeammateList[0]->GetComponent<PlayerManger>()->UpdateDeadState(); }, 3},
        {"a rebuilt stickman is destroyed and left in the list",
         [this] { DestroyImmediate(game->TeammateList[1].Get()); }, 3},
        {"a fresh slot is destroyed", [this] { DestroyImmediate(formation->ObjList[3].Get()); }, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AddCrowd(4);
        PlayeData::SetChoiceRoleLock(1);
        level->UPdateBallSkin();
        Frames(1);
        PlayeData::SetChoiceRoleLock(3);
        c.change();
        Frames(200);  // the rebuild, and a close of ranks after a death
        // A destroyed stickman can leave its dead handle in the list, so those are dropped before
        // the survivors are counted.
        std::erase_if(game->TeammateList, [](const Ref<GameObject>& stickman) { return !stickman; });
        EXPECT_EQ(game->TeammateList.size(), c.survivors);
        std::set<const Transform*> seats;
        for (const Ref<GameObject>& stickman : game->TeammateList) {
            const Transform* seat = stickman->GetTransform().Parent();
            if (seat == formation->ParentObj.Get()) continue;  // paired with a slot that went
            EXPECT_TRUE(seats.insert(seat).second) << stickman->Name() << " shares a slot";
        }
        for (const Ref<GameObject>& stickman : Handles()) DestroyImmediate(stickman.Get());
        game->TeammateList.clear();
        DestroyImmediate(levelRoot);
        MakeLevel();
    }
}

TEST_F(LevelMangerRebuild, ASecondRebuildMakesTheWholeCrowdInTheNewSkin) {
    AddCrowd(4);
    PlayeData::SetChoiceRoleLock(1);
    level->UPdateBallSkin();
    Frames(1);
    PlayeData::SetChoiceRoleLock(3);
    // The first rebuild is only half done here. Its two finished stickmen must be replaced as well
    // and its remaining two must not be added, or the count would pass 4 or skin 1 would show up.
    level->UPdateBallSkin();
    Frames(40);
    ASSERT_EQ(game->TeammateList.size(), 4u);
    EXPECT_EQ(SeatingFault(), "");
    for (const Ref<GameObject>& stickman : game->TeammateList) EXPECT_EQ(SkinOf(*stickman), 3);
}

TEST_F(LevelMangerRebuild, DiesWithItsLevel) {
    AddCrowd(4);
    level->UPdateBallSkin();
    Frames(1);
    // The stickmen hang under slots of this level, so they are destroyed with it. A rebuild that
    // went on running would put live stickmen into the list during the next 3 s.
    DestroyImmediate(levelRoot);
    Frames(30, 0.1f);
    for (const Ref<GameObject>& stickman : game->TeammateList)
        EXPECT_FALSE(stickman) << "went with the level";
}

}  // namespace
