/*
 * Drives the battle HUD through whole runs: captions, gold payouts, the iron ball marker and a
 * restart. Each test builds a fresh fixture, calls StartRun to swap the home screen for the HUD,
 * then sends events or sets level flags and steps frames of 0.02 s. Results are read from four
 * places: the HUD's texts and objects, the stored gold, the game controller's win and fail flags,
 * and the panels showing. The stored gold starts at 100, so expected totals are 100 plus what was
 * paid. Time is counted in frames: 145 of them are 2.9 s and 155 are 3.1 s, either side of a 3 s
 * limit.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "ads/PlanManager.h"
#include "core/EventUtil.h"
#include "core/PlayeData.h"
#include "game/ui/UiFixture.h"
#include "platform/log/Log.h"
#include "ui/BattlePanel.h"

namespace {

// Hears what the HUD tells the crowd.
class StopAttackEar : public Behaviour {
public:
    // A message without a value is kept as -1, so the list shows how many messages came as well as
    // what they carried.
    void Heard(EventArg state) { states.push_back(state.value_or(-1)); }
    std::vector<int> states;
};

// The HUD on the registry's BattlePanel with every part it drives, over a running game
// controller with level 1 loaded, one enemy on the track and one stickman in the crowd.
class BattleHud : public UiFixture {
protected:
    // ui and audio are built first because they are references and are declared first; the
    // pointers below them are null until the body fills them.
    BattleHud() : ui(MakeUi()), audio(MakeAudio()) {
        WriteLevels(7, 7);
        // The coin template must be on disk before CoinTemplate is assigned further down, which
        // looks it up by this same path without the extension.
        std::filesystem::create_directories(dataDir + "/Velkarn/UI");
        std::ofstream(dataDir + "/Velkarn/UI/GoldCoin.json")
            << R"({"components": [{"type": "RectTransform"}, {"type": "Image", "sprite": "circle"}]})";
        PlayeData::SetGold(100, 1);
        PlayeData::SetLevel(7);
        game = &MakeGame();
        enemy = &Create("Enemy");
        enemy->SetTag("Enemy");
        game->WinEffect = &Create("WinEffect");
        camera = &Create("CameraRig").GetTransform();
        Frames(1);  // the controller starts: loads the level and empties the crowd
        // Added only after the frame above, since the controller's start would have emptied it out
        // again. Without a teammate a payout counts as a failure.
        game->TeammateList.push_back(&Create("Stickman"));

        GameObject& screen = *panels["BattlePanel"];
        hud = &screen.AddComponent<BattlePanel>();
        GameObject& levelBg = UiChild("LevelBg", screen, {500, 120});
        hud->LevelBg = &levelBg;
        hud->LevelNum = UiChild("LevelNum", levelBg).AddComponent<Text>();
        GameObject& counter = UiChild("GoldBar", screen, {300, 90}, {300, 850, 0});
        hud->GoldText = UiChild("GoldText", counter).AddComponent<Text>();
        hud->EndPos = &UiChild("GoldIcon", counter, {80, 80}, {-100, 0, 0}).GetTransform();
        hud->starTranPos = &UiChild("PayoutPoint", screen, {10, 10}, {0, -200, 0}).GetTransform();
        GameObject& marker = UiChild("IronBallTisp", screen, {120, 120}, {0, 400, 0});
        hud->IronBallTisp = marker.AddComponent<Image>();
        marker.SetActive(false);
        std::string error;
        EXPECT_TRUE(hud->CoinTemplate.Assign("Velkarn/UI/GoldCoin", error)) << error;
        hud->CameraObj = camera;

        ear = &Create("Ear").AddComponent<StopAttackEar>();
        EventUtil::AddListener(EventEnum::StopAttack, *ear, &StopAttackEar::Heard);
    }

    void StartRun() {
        panels["MainPanel"]->SetActive(false);
        panels["BattlePanel"]->SetActive(true);
        Frames(1);
    }
    static constexpr int Coins = BattlePanel::Coins;
    // Coins are children of the gold icon, which has no others, so its child count is the number
    // still in the air.
    int CoinsFlying() const { return int(hud->EndPos->ChildCount()); }
    // Frames until the payout lands, at most `seconds`.
    void UntilPaid(float seconds = 2) {
        // Gives up quietly after about 100 frames for the default 2 s, so callers must check
        // IsPaying or the gold afterwards.
        for (int i = 0; i < int(seconds / 0.02f) && hud->IsPaying(); ++i) Frames(1);
    }

    UIManger& ui;
    AudioManager& audio;
    GameManger* game = nullptr;
    GameObject* enemy = nullptr;
    Transform* camera = nullptr;
    BattlePanel* hud = nullptr;
    StopAttackEar* ear = nullptr;
};

}  // namespace

TEST_F(BattleHud, CaptionShowsTheStoredLevelInTheGamesLanguageForThreeSeconds) {
    struct Case {
        int chinese;
        int level;
        const char* caption;
    };
    const Case cases[] = {{1, 7, "关卡 7"}, {0, 7, "Level 7"}, {1, 43, "关卡 43"}, {0, 1, "Level 1"}};
    for (const Case& c : cases) {
        GameManger::isChineseVersionID = c.chinese;
        PlayeData::SetLevel(c.level);
        // The gold follows the level, 70, 70, 430 and 10 over the cases, so a counter left from
        // another level would not match.
        PlayeData::SetGold(c.level * 10, 1);
        panels["BattlePanel"]->SetActive(true);
        // No frame has run since the panel was activated: both texts must be filled in by the
        // activation itself.
        EXPECT_EQ(hud->LevelNum->text, c.caption);
        EXPECT_EQ(hud->GoldText->text, std::to_string(c.level * 10));
        EXPECT_TRUE(hud->LevelBg->ActiveSelf());
        Frames(145);
        EXPECT_TRUE(hud->LevelBg->ActiveSelf()) << "2.9 s in";
        Frames(10);
        EXPECT_FALSE(hud->LevelBg->ActiveSelf()) << c.caption << ": hidden after 3 s";
        panels["BattlePanel"]->SetActive(false);
    }
    // The language is static and outlives the fixture, so it is put back for the tests that
    // follow.
    GameManger::isChineseVersionID = 0;
}

TEST_F(BattleHud, ShownAgainSoonAfterTheCaptionStillGetsItsThreeSeconds) {
    StartRun();
    Frames(100);
    panels["BattlePanel"]->SetActive(false);
    panels["BattlePanel"]->SetActive(true);
    // The first showing's 3 s run out during these frames; its timer must not hide the caption
    // that the second showing put up.
    Frames(100);  // 4 s after the first showing, 2 s after the second
    EXPECT_TRUE(hud->LevelBg->ActiveSelf());
    Frames(55);
    EXPECT_FALSE(hud->LevelBg->ActiveSelf());
}

TEST_F(BattleHud, PayoutFliesTenCoinsThenCreditsItOnceAndOpensTheWinScreen) {
    audio.GetGoldAudio = Source("GetGoldAudio");
    StartRun();
    Silence();
    // The message is handled before SendMessage returns, so the coins, the sound and the crowd's
    // order are checked with no frame in between.
    EventUtil::SendMessage(EventEnum::EndWinGold, 12);
    EXPECT_EQ(hud->GoldNum, 12);
    EXPECT_EQ(ear->states, std::vector<int>{6}) << "the crowd stops attacking, in state 6";
    EXPECT_TRUE(audio.CelebrateAudio->IsPlaying());
    EXPECT_EQ(CoinsFlying(), 10) << "ten coins whatever the amount";
    for (Transform* coin : hud->EndPos->Children())
        EXPECT_EQ(coin->Position(), hud->starTranPos->Position()) << "every coin starts at the payout point";
    Frames(10);
    EXPECT_EQ(PlayeData::GetGold(), 100) << "nothing credited while the coins fly";
    EXPECT_TRUE(Showing("BattlePanel"));
    UntilPaid();
    ASSERT_FALSE(hud->IsPaying()) << "the coins land within 1.7 s";
    Frames(1);
    EXPECT_EQ(CoinsFlying(), 0);
    EXPECT_EQ(PlayeData::GetGold(), 112);
    EXPECT_EQ(hud->GoldText->text, "112");
    EXPECT_TRUE(game->IsWin);
    EXPECT_FALSE(Showing("BattlePanel"));
    EXPECT_TRUE(Showing("WinPanel"));
    EXPECT_FALSE(game->WinEffect->ActiveSelf());
    EXPECT_FALSE(audio.GetGoldAudio->IsPlaying()) << "the payout credit plays no pickup sound";
}

TEST_F(BattleHud, TheCounterTicksUpAsTheCoinsLandAndTheGoldIsCreditedOnce) {
    StartRun();
    Silence();
    EventUtil::SendMessage(EventEnum::EndWinGold, 37);
    std::vector<int> shownWhileFlying;
    // The cap of 200 frames, 4 s, keeps a payout that never ends from hanging the test.
    while (hud->IsPaying() && shownWhileFlying.size() < 200) {
        Frames(1);
        // Once the panel has closed the gold is already credited, and the check below that the
        // store still holds 100 would no longer apply.
        if (!Showing("BattlePanel")) break;
        int shown = std::stoi(hud->GoldText->text);
        int landed = Coins - CoinsFlying();
        // Integer division rounds the share down: with 3 of 10 coins landed, 37 * 3 / 10 is 11 and
        // the counter shows 111; with all 10 it shows 137.
        EXPECT_EQ(shown, 100 + 37 * landed / Coins) << "the counter carries what the landed coins brought";
        EXPECT_EQ(PlayeData::GetGold(), 100) << "only the counter moves while the coins fly";
        shownWhileFlying.push_back(shown);
    }
    ASSERT_FALSE(shownWhileFlying.empty());
    EXPECT_TRUE(std::is_sorted(shownWhileFlying.begin(), shownWhileFlying.end())) << "it never counts down";
    std::set<int> steps(shownWhileFlying.begin(), shownWhileFlying.end());
    // 100 is the counter before any coin lands; without it the set holds only the raised values.
    steps.erase(100);
    EXPECT_GE(steps.size(), 3u) << "it rises step by step before the win screen opens";
    EXPECT_LT(*steps.begin(), 137) << "the first coins show part of the payout";
    Frames(1);
    EXPECT_TRUE(Showing("WinPanel"));
    EXPECT_EQ(hud->GoldText->text, "137");
    EXPECT_EQ(PlayeData::GetGold(), 137) << "credited once";
    Frames(100);
    EXPECT_EQ(PlayeData::GetGold(), 137) << "and only once";
}

TEST_F(BattleHud, CoinsScatterWithinTheirBoxBeforeHeadingHome) {
    StartRun();
    EventUtil::SendMessage(EventEnum::EndWinGold, 50);
    // These raw pointers are good only while no coin has landed, which is why the loop below stops
    // at 0.3 s.
    std::vector<Transform*> coins = hud->EndPos->Children();
    ASSERT_EQ(coins.size(), 10u);
    std::vector<Vector3> start;
    for (Transform* coin : coins) start.push_back(coin->LocalPosition());
    for (int frame = 0; frame < 15; ++frame) {  // 0.3 s: every coin is still on its way out
        Frames(1);
        for (size_t i = 0; i < coins.size(); ++i) {
            Vector3 moved = coins[i]->LocalPosition() - start[i];
            // The limit is 109 units each way from the coin's own start, with 0.01 of room for
            // rounding.
            EXPECT_LE(std::abs(moved.x), 109.01f) << "coin " << i;
            EXPECT_LE(std::abs(moved.y), 109.01f) << "coin " << i;
            EXPECT_EQ(moved.z, 0);
        }
    }
    int left = 0, down = 0;
    for (size_t i = 0; i < coins.size(); ++i) {
        Vector3 moved = coins[i]->LocalPosition() - start[i];
        EXPECT_GT(std::abs(moved.x), 0) << "coin " << i;
        EXPECT_GT(std::abs(moved.y), 0) << "coin " << i;
        left += moved.x < 0;
        down += moved.y < 0;
    }
    EXPECT_GT(left, 0);
    EXPECT_LT(left, 10) << "the coins scatter both ways";
    EXPECT_GT(down, 0);
    EXPECT_LT(down, 10);
}

TEST_F(BattleHud, OnlyTheFirstPayoutOfARunIsPaid) {
    StartRun();
    EventUtil::SendMessage(EventEnum::EndWinGold, 12);
    {
        LogCapture quiet;
        EventUtil::SendMessage(EventEnum::EndWinGold, 30);  // while the first one flies
        EXPECT_EQ(CoinsFlying(), 10);
        UntilPaid();
        Frames(1);
        EventUtil::SendMessage(EventEnum::EndWinGold, 40);  // on the win screen
        UntilPaid();
        // Two seconds are longer than a payout's flight, so a wrongly accepted one would have been
        // credited by now.
        Frames(100);
    }
    // 100 + 12. Paying the second as well would give 142, the third 152.
    EXPECT_EQ(PlayeData::GetGold(), 112);
    // The next run pays again.
    game->LoadLevel();
    // The new run needs a stickman again, or its payout would end on the fail screen.
    game->TeammateList.push_back(&Create("Stickman"));
    StartRun();
    EventUtil::SendMessage(EventEnum::EndWinGold, 8);
    UntilPaid();
    EXPECT_EQ(PlayeData::GetGold(), 120);
}

TEST_F(BattleHud, PayoutWithNoTeammateLeftIsAFailure) {
    StartRun();
    game->TeammateList.clear();
    Silence();
    EventUtil::SendMessage(EventEnum::EndWinGold, 12);
    EXPECT_TRUE(Showing("FailPanel"));
    EXPECT_FALSE(Showing("BattlePanel"));
    EXPECT_TRUE(game->IsFail);
    EXPECT_EQ(CoinsFlying(), 0);
    EXPECT_TRUE(ear->states.empty());
    EXPECT_FALSE(audio.CelebrateAudio->IsPlaying());
    // Long enough for a payout to land, had one been started in spite of the failure.
    Frames(100);
    EXPECT_EQ(PlayeData::GetGold(), 100);
    EXPECT_FALSE(game->IsWin);
    EXPECT_FALSE(Showing("WinPanel"));
}

TEST_F(BattleHud, AFrameWithoutEnemiesOpensTheWinScreenAtOnceWithoutPaying) {
    StartRun();
    Frames(20);
    EXPECT_TRUE(Showing("BattlePanel"));
    EXPECT_EQ(hud->enemys.size(), 1u);
    enemy->SetActive(false);  // looked up among active objects, as tags are
    Frames(1);
    EXPECT_FALSE(Showing("BattlePanel"));
    EXPECT_TRUE(Showing("WinPanel"));
    EXPECT_FALSE(game->WinEffect->ActiveSelf());
    // This way to the win screen leaves IsWin unset, unlike a landed payout, which sets it.
    EXPECT_FALSE(game->IsWin);
    EXPECT_EQ(PlayeData::GetGold(), 100);
}

TEST_F(BattleHud, IronBallMarkerShowsOnTheBallsSideForThreeSeconds) {
    struct Case {
        int dir;
        float x;
    };
    const Case cases[] = {{0, -124}, {1, 124}, {2, 0}, {-1, 0}};
    StartRun();
    LevelManger* level = LevelManger::Instance();
    ASSERT_NE(level, nullptr);
    Transform& marker = hud->IronBallTisp->GetTransform();
    for (const Case& c : cases) {
        // An x of 55 and a z of 9 match no case, so the check shows that both are overwritten
        // while the height of 400 is kept.
        marker.SetLocalPosition({55, 400, 9});
        level->IsIronBall = true;
        level->IronBallPosDir = c.dir;
        Frames(1);
        // The HUD takes the flag down in the frame it sees it, so one warning shows the marker
        // once.
        EXPECT_FALSE(level->IsIronBall);
        EXPECT_TRUE(marker.GetGameObject().ActiveSelf());
        EXPECT_EQ(marker.LocalPosition(), Vector3(c.x, 400, 0)) << "dir " << c.dir;
        Frames(145);
        EXPECT_TRUE(marker.GetGameObject().ActiveSelf());
        Frames(10);
        EXPECT_FALSE(marker.GetGameObject().ActiveSelf()) << "dir " << c.dir << ": hidden after 3 s";
    }
}

TEST_F(BattleHud, ASecondIronBallMovesTheMarkerAndKeepsItUpItsOwnThreeSeconds) {
    StartRun();
    LevelManger* level = LevelManger::Instance();
    Transform& marker = hud->IronBallTisp->GetTransform();
    level->IsIronBall = true;
    level->IronBallPosDir = 0;
    Frames(100);
    level->IsIronBall = true;
    level->IronBallPosDir = 1;
    // The first ball's 3 s end in this stretch and must not hide the marker now showing for the
    // second.
    Frames(100);  // 4 s after the first, 2 s after the second
    EXPECT_TRUE(marker.GetGameObject().ActiveSelf());
    EXPECT_EQ(marker.LocalPosition().x, 124);
    Frames(55);
    EXPECT_FALSE(marker.GetGameObject().ActiveSelf());
}

TEST_F(BattleHud, IronBallMarkerPulsesBetweenItsScaleAndATenthMore) {
    // A scale of 2 tells a fixed step from a proportion: the pulse adds 0.1 and peaks at 2.1,
    // where ten per cent would reach 2.2.
    hud->IronBallTisp->GetTransform().SetLocalScale({2, 2, 2});
    StartRun();
    // Both start outside the expected range, so the first frame replaces them. The 60 frames, 1.2
    // s, have to take in both ends of the pulse.
    float smallest = 10, largest = 0;
    for (int i = 0; i < 60; ++i) {
        Frames(1);
        float s = hud->IronBallTisp->GetTransform().LocalScale().x;
        smallest = std::min(smallest, s);
        largest = std::max(largest, s);
    }
    EXPECT_NEAR(smallest, 2, 0.01f);
    EXPECT_NEAR(largest, 2.1f, 0.01f);
}

TEST_F(BattleHud, GoldCounterFollowsUpGold) {
    StartRun();
    PlayeData::SetGold(345, 1);
    // Writing the store does not touch the counter; it reads the gold again when UpGold is sent.
    EXPECT_EQ(hud->GoldText->text, "100");
    EventUtil::SendMessage(EventEnum::UpGold);
    EXPECT_EQ(hud->GoldText->text, "345");
}

TEST_F(BattleHud, RestartReloadsTheStoredLevelBehindTheHomeScreenWithAnInterstitial) {
    PlanManager* plan = nullptr;
    {
        LogCapture quiet;  // no plan host in a test: the plan's fetch fails, as it may
        plan = &Create("PlanManager").AddComponent<PlanManager>();
        Frames(2);
    }
    plan->MoreAD.assign(15, 0);  // no videos in place of interstitials
    StartRun();
    // A Ref tests false once its object is destroyed, which is how the reload is recognised below.
    Ref<GameObject> oldLevel = game->LeveObj;
    // Moved and turned away from the expected pose, so that the camera checks prove OnRefresh put
    // it back.
    camera->SetPosition({3, 1, 40});
    camera->SetLocalEulerAngles({10, 30, 0});
    EventUtil::SendMessage(EventEnum::EndWinGold, 12);  // the restart beats the coins home
    Frames(5);
    Silence();
    // Forgets earlier host calls, so that the single ShowChaPing counted below comes from the
    // restart.
    host.ClearCalls();
    hud->OnRefresh();
    EXPECT_TRUE(audio.RestartAudio->IsPlaying());
    EXPECT_NEAR(Vec3::Distance(camera->Position(), Vector3(0, 8.27f, 7.29f)), 0, 1e-4f);
    EXPECT_NEAR(Vec3::Distance(camera->LocalEulerAngles(), Vector3(50, 0, 0)), 0, 1e-3f);
    EXPECT_TRUE(Showing("MainPanel"));
    EXPECT_FALSE(Showing("BattlePanel"));
    EXPECT_EQ(HostCalls("ShowChaPing"), 1);
    Frames(1);
    EXPECT_FALSE(oldLevel) << "the level was loaded afresh";
    EXPECT_TRUE(game->LeveObj);
    EXPECT_EQ(game->LoadedLevelNumber(), 7);
    EXPECT_TRUE(game->TeammateList.empty());
    // Two seconds outlast the flight of the abandoned coins, so a payout still running would have
    // changed the gold or opened the win screen by then.
    Frames(100);
    EXPECT_EQ(PlayeData::GetLevel(), 7);
    EXPECT_EQ(PlayeData::GetGold(), 100) << "an abandoned run pays nothing";
    EXPECT_FALSE(Showing("WinPanel"));
    EXPECT_FALSE(game->IsWin);
    EXPECT_EQ(CoinsFlying(), 0);
}
