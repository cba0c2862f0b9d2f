#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/LevelManger.h"
#include "game/ui/SkinScene.h"
#include "platform/time/Time.h"

namespace {

class DrawScene : public SkinScene {
protected:
    // Opens the character page with `gold` and the skins `won` in earlier draws.
    RotaryTablePanel& OpenDraw(int gold, std::vector<int> won, std::vector<int> fragments = {}) {
        Open([&] {
            PlayeData::SetGold(gold, 1);
            PlayeData::SetRoleLock(won);
            PlayeData::SetAddRoleLvl(4);
            if (!fragments.empty()) PlayeData::SetRoleLockFragment(Fragments(fragments));
        });
        Press("CharacterBut");
        return *RotaryTablePanel::Instance();
    }
    static bool Has(const std::vector<int>& ids, int id) {
        return std::find(ids.begin(), ids.end(), id) != ids.end();
    }
};

// Too little gold, and the press only sounds: nothing charged, nothing started.
TEST_F(DrawScene, ShortOfGoldThePressChargesAndStartsNothing) {
    RotaryTablePanel& draw = OpenDraw(299, {0});
    std::vector<int> pool = draw.PoolIds();
    Press("DrawBtn");
    EXPECT_EQ(PlayeData::GetGold(), 299);
    EXPECT_FALSE(draw.isOnClickPlaying);
    EXPECT_EQ(draw.PoolIds(), pool);
    Quiet(300);
    EXPECT_EQ(PlayeData::GetRoleLock(), std::vector<int>{0});
}

// The prize is fixed at the press; with one item it is awarded in the next frame, with
// more after the 4.2 s of ticks (the tick after them), and the pool is one smaller, also
// after the screen is opened again. Ticks move the highlight over the pool's items.
TEST_F(DrawScene, ThePrizeFixedAtThePressIsAwardedAfterTheTicks) {
    struct Case {
        std::vector<int> won;
        float earliest, latest;  // seconds from the press to the award
    };
    const Case cases[] = {{{0, 1, 2, 3, 4, 5, 6}, 0, 0.1f}, {{0, 1, 2}, 4.2f, 4.8f}};
    for (const Case& c : cases) {
        RotaryTablePanel& draw = OpenDraw(1000, c.won);
        std::vector<int> pool = draw.PoolIds();
        SCOPED_TRACE(std::to_string(pool.size()) + " in the pool");
        ASSERT_EQ(pool.size(), 8 - c.won.size());
        const std::vector<int> beforeAward = PlayeData::GetRoleLock();
        std::string error;
        ASSERT_TRUE(UiAutomation::Click("DrawBtn", error)) << error;
        const float pressed = Time::GetTime();
        for (int frame = 0; frame < 4 && PlayeData::GetGold() == 1000; ++frame) Quiet(1);
        // One item is the prize without a draw to speak of: it is settled at once.
        const int prize = pool.size() == 1 ? pool[0] : draw.PrizeId();
        EXPECT_EQ(PlayeData::GetGold(), 700);
        std::vector<Vector3> halo;
        while (draw.isOnClickPlaying && Time::GetTime() - pressed < 6) {
            EXPECT_EQ(draw.PrizeId(), prize) << "the ticks never change the prize";
            Quiet(1);
            if (draw.HaloImgTransform->GetGameObject().ActiveInHierarchy())
                halo.push_back(draw.HaloImgTransform->Position());
        }
        float awarded = Time::GetTime() - pressed;
        ASSERT_TRUE(Has(pool, prize));
        EXPECT_GE(awarded, c.earliest);
        EXPECT_LE(awarded, c.latest);
        std::vector<int> won = beforeAward;
        won.push_back(prize);
        EXPECT_EQ(PlayeData::GetRoleLock(), won);
        EXPECT_EQ(PlayeData::GetChoiceRoleLock(), prize);
        EXPECT_TRUE(CellOf<RewardImgTran>(prize)->IsComplete);
        EXPECT_EQ(Framed<RewardImgTran>(), std::vector<int>{prize});
        EXPECT_FALSE(Has(draw.PoolIds(), prize));
        if (pool.size() > 1) {
            std::sort(halo.begin(), halo.end(),
                      [](Vector3 a, Vector3 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
            halo.erase(std::unique(halo.begin(), halo.end()), halo.end());
            EXPECT_GE(halo.size(), 3u) << "the highlight hops over several items";
        }
        Quiet(10);
        Press("SkinCloseBut");
        Press("En_SkinBut");
        Press("CharacterBut");
        EXPECT_EQ(draw.PoolIds().size(), pool.size() - 1) << "after opening again";
        EXPECT_FALSE(Has(draw.PoolIds(), prize));
    }
}

// Won in a draw and owned through fragments are different things: a skin whose three
// fragments own it stays in the draw's pool.
TEST_F(DrawScene, ASkinOwnedByFragmentsStaysInThePool) {
    RotaryTablePanel& draw = OpenDraw(0, {0}, {0, 0, 0, 0, 3});
    EXPECT_TRUE(CellOf<RewardImgTran>(4)->IsComplete);
    EXPECT_EQ(draw.PoolIds(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
}

// Leaving the screen while the ticks run stops them; the gold is paid, so the prize
// fixed at the press is awarded there and then, and the crowd is dressed in it.
TEST_F(DrawScene, ClosingTheScreenMidDrawStillAwardsThePrize) {
    RotaryTablePanel& draw = OpenDraw(300, {0, 1, 2});
    Press("DrawBtn");
    int prize = draw.PrizeId();
    ASSERT_GE(prize, 3);
    Quiet(60);
    ASSERT_TRUE(draw.isOnClickPlaying);
    Press("SkinCloseBut");
    EXPECT_EQ(PlayeData::GetGold(), 0);
    EXPECT_EQ(PlayeData::GetRoleLock(), (std::vector<int>{0, 1, 2, prize}));
    EXPECT_EQ(PlayeData::GetChoiceRoleLock(), prize);
    Quiet(20);
    const char* features[] = {"headband", "cap", "hair", "horns", "cape", "helmet", "backpack", "crown"};
    EXPECT_EQ(CrowdLooks(), std::vector<std::string>(4, features[prize]));
}

// The gold button gives 100 with the pickup sound, whatever the balance.
TEST_F(DrawScene, TheGoldButtonGivesOneHundred) {
    OpenDraw(250, {0});
    Press("GoldGift");
    EXPECT_EQ(PlayeData::GetGold(), 350);
}

}  // namespace
