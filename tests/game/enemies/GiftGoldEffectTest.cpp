/*
 * Checks how a coin burst fills its positions with coins and when those positions become visible,
 * then how single coins act once shown or dropped, and what the state dump says of the end gold. A
 * burst is either the level's own end-gold template or one built from plain objects, and the
 * helpers read the outcome off its positions. The tests set the gold level before they make the
 * burst, since the number of coins in an end-gold burst follows from it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "enemies/GoldBlast.h"
#include "enemies/SetGold.h"
#include "game/enemies/FinaleWorld.h"
#include "platform/app/StateDump.h"
#include "platform/render/ParticleEffect.h"

namespace {

class CoinBurst : public FinaleWorld {
protected:
    // Counts the children of the positions whether or not they are active, so coins made but still
    // hidden are included.
    static int Coins(GiftGoldEffect& burst) {
        int made = 0;
        for (const Ref<Transform>& position : burst.GiftGoldPos) made += position->ChildCount();
        return made;
    }
    // Looks at the positions themselves, not at coins: after loadGold a burst of 5 coins still
    // counts 24 here.
    static int Shown(GiftGoldEffect& burst) {
        int shown = 0;
        for (const Ref<Transform>& position : burst.GiftGoldPos)
            shown += position->GetGameObject().ActiveSelf();
        return shown;
    }

    // A burst of another Type over `positions` fresh positions.
    GiftGoldEffect& Burst(int type, int positions) {
        GameObject& object = Create("Burst");
        // Kept inactive while it is built, so the effect first becomes active with its positions
        // and its Type already in place.
        object.SetActive(false);
        for (int i = 0; i < positions; ++i)
            Create(std::to_string(i), &object.GetTransform()).SetActive(false);
        object.AddComponent<GiftGoldEffect>().Type = type;
        object.SetActive(true);
        return *object.GetComponent<GiftGoldEffect>();
    }
};

TEST_F(CoinBurst, CoinCountIsTheGoldLevelCappedAtFiftyAndThePositions) {
    struct Case {
        int goldLevel, positions, coins;
    };
    // The fifty applies once the level exceeds the positions: 70 over 60 gives 50, but 60 over 60
    // stays 60. With fewer than fifty positions their number is the limit, so 70 over 30 gives 30.
    const std::vector<Case> cases = {{5, 60, 5},   {70, 60, 50}, {70, 30, 30},
                                     {60, 60, 60}, {0, 24, 0},   {51, 50, 50}};
    for (const Case& c : cases)
        EXPECT_EQ(GiftGoldEffect::CoinCount(c.goldLevel, c.positions), c.coins)
            << c.goldLevel << " over " << c.positions;
}

TEST_F(CoinBurst, EndGoldBurstMakesItsCoinsHiddenOnePerFrameAndShowsThemOnDemand) {
    PlayeData::SetAddGoldLvl(5);
    GiftGoldEffect& burst = EndGoldEffect();
    Frames(1);
    ASSERT_EQ(burst.GiftGoldPos.size(), 24u);
    EXPECT_EQ(burst.index, 5);
    EXPECT_EQ(Coins(burst), 1);
    Frames(2);
    EXPECT_EQ(Coins(burst), 3);
    // Thirteen frames in all for five coins: the filling must stop at index and not go on to the
    // 24 positions.
    Frames(10);
    EXPECT_EQ(Coins(burst), 5);
    EXPECT_EQ(Shown(burst), 0);

    burst.UpGold();
    EXPECT_EQ(Shown(burst), 5) << "the first index positions";
    burst.loadGold();
    EXPECT_EQ(Shown(burst), 24) << "every position";
    EXPECT_TRUE(burst.GetComponent<ParticleEffect>()->IsPlaying());
}

TEST_F(CoinBurst, OtherTypesFillAndShowEveryPositionAtOnce) {
    GiftGoldEffect& burst = Burst(1, 7);
    Frames(1);
    EXPECT_EQ(Coins(burst), 7);
    EXPECT_EQ(Shown(burst), 7);
}

TEST_F(CoinBurst, UpGoldWithAZeroGoldLevelShowsNothing) {
    PlayeData::SetAddGoldLvl(0);
    GiftGoldEffect& burst = Burst(0, 4);
    // Three frames would be time for three coins at one a frame, so a count of zero is not just a
    // reading taken too early.
    Frames(3);
    burst.UpGold();
    EXPECT_EQ(Coins(burst), 0);
    EXPECT_EQ(Shown(burst), 0);
}

TEST_F(CoinBurst, ACoinWithABodyJumpsOutWhenShown) {
    GameObject& position = Create("Position");
    position.SetActive(false);
    GameObject& coin = Create("Coin", &position.GetTransform());
    auto& body = coin.AddComponent<Rigidbody>();
    // Without gravity the push is the one thing that can move the coin.
    body.useGravity = false;
    auto& push = coin.AddComponent<GoldBlast>();
    push.rb = &body;
    push.power = 100;
    GameObject& bare = Create("Bare", &position.GetTransform());
    bare.AddComponent<GoldBlast>().power = 100;  // no body: nothing to push
    Frames(2);
    EXPECT_EQ(coin.GetTransform().Position(), Vector3(0, 0, 0));
    position.SetActive(true);
    Frames(10);
    Vector3 at = coin.GetTransform().Position();
    EXPECT_GT(at.y, 0.1f) << "lifted by the upward modifier";
    EXPECT_NEAR(at.x, 0, 1e-4f);
    EXPECT_EQ(bare.GetTransform().Position(), Vector3(0, 0, 0));
}

TEST_F(CoinBurst, DroppedCoinBecomesATriggerAfterHalfASecond) {
    GameObject& coin = Create("Coin");
    auto& box = coin.AddComponent<BoxCollider>();
    coin.AddComponent<Quillon::SetGold>();
    // At 0.02 s a frame this is 0.48 s, and the two frames below make it 0.52 s, so the checks sit
    // on both sides of the half second.
    Frames(24);
    EXPECT_FALSE(box.isTrigger);
    Frames(2);
    EXPECT_TRUE(box.isTrigger);
}

TEST_F(CoinBurst, DumpShowsTheEndGoldAndTheLastEventSent) {
    EndGoldEffect();  // registers the section, as every level's burst does
    // Builds a new dump at each call, because a stored one would not show events sent later.
    auto end = [&] { return StateDump::Build(engine)["end"]; };
    EXPECT_TRUE(end()["lastEvent"].is_null());
    level->EndGold = 37;
    EventUtil::SendMessage(EventEnum::EndWinGold, 37);
    EXPECT_EQ(end()["EndGold"], 37);
    EXPECT_EQ(end()["lastEvent"]["name"], "EndWinGold");
    EXPECT_EQ(end()["lastEvent"]["arg"], 37);
    EventUtil::SendMessage(EventEnum::UpGold);
    EXPECT_EQ(end()["lastEvent"]["name"], "UpGold");
    EXPECT_TRUE(end()["lastEvent"]["arg"].is_null());
}

}  // namespace
