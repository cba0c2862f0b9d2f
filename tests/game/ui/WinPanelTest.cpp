/*
 * Drives the win screen of the real Main scene through button presses and frames, and reads back
 * the labels, the stored progress and the calls the host received. A scene test boots once, seeds
 * the store, then lets a win credit the payout and open the screen. From there it goes to step two
 * and leaves by collecting or by a video. The store and the scene live on between the cases of a
 * loop, so a case seeds the values it depends on and waits for the loading cover before the next
 * one starts. The reward schedule at the end is checked as plain functions of the level, with no
 * scene.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "ads/DunmarAdsManager.h"
#include "core/EventUtil.h"
#include "core/RunStarter.h"
#include "game/ui/WinFailFixture.h"
#include "platform/ui/SpriteRef.h"
#include "ui/BattlePanel.h"

namespace {

// Adds the moves peculiar to the win screen to the shared fixture. Both helpers that act on the
// screen need it open already, and the needle can be placed only after step two is showing.
class WinPanelTest : public WinFailFixture {
protected:
    // Step two, with the bar filled (0.5 s delay, 25 steps of 0.02 s) and the routine done.
    void StepTwo() { Press("NextBut", 70); }

    // Stops the needle on `multiple`, as if it stood in that zone.
    void NeedleOn(float multiple) {
        // True holds the needle still. Without it the sweep would replace the multiple in the
        // frame that follows, and that frame is needed for the labels to take up the new value.
        win->IsPointerArrow = true;
        win->AdsRewardMultiple = multiple;
        Quiet(1);
    }

    // Counts instead of searching, so an id stored twice shows up as 2 and fails an expectation of
    // 1.
    static int Count(const std::vector<int>& ids, int id) {
        return int(std::count(ids.begin(), ids.end(), id));
    }
};

// Plays two wins, level 1 paying 40 in English and level 2 paying 0 in Chinese. Starting from 100
// gold they end with 140 and 100, both before and after collecting.
TEST_F(WinPanelTest, ShowingStoresTheNextLevelOnceAndCollectLoadsItBehindTheHomeScreen) {
    struct Case {
        int chinese;
        int level;
        int endGold;
    };
    const Case cases[] = {{0, 1, 40}, {1, 2, 0}};
    Boot();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chinese ? "Chinese" : "English");
        // A static that outlives the scene; the fixture's destructor puts it back to 0 for the
        // tests that follow.
        GameManger::isChineseVersionID = c.chinese;
        PlayeData::SetLevel(c.level);
        PlayeData::SetGold(100, 1);
        game->LoadLevel();
        Settle();
        host.ClearCalls();
        Win(c.endGold);
        // The statistic names the level just won, although the stored level has already moved on:
        // winning level 1 sends 1 while the store holds 2.
        EXPECT_EQ(Statistics(), std::vector<std::string>{"关卡" + std::to_string(c.level) + "/胜利/1"});
        EXPECT_EQ(PlayeData::GetLevel(), c.level + 1) << "stored before anything is pressed";
        EXPECT_EQ(win->RewardGold->text, std::to_string(c.endGold));
        EXPECT_EQ(win->GoldText->text, std::to_string(100 + c.endGold));
        EXPECT_TRUE(Shown(win->OneObj));
        EXPECT_FALSE(Shown(win->TwoObj));
        EXPECT_FALSE(Shown(win->bottom));
        EXPECT_EQ(Shown(win->Cn_Image), c.chinese == 1);
        EXPECT_EQ(Shown(win->En_Image), c.chinese == 0);

        // Hiding and showing runs the opening code a second time while the won level is still the
        // loaded one, so the stored level must stay one ahead and not become two ahead.
        ui->WinPanel->SetActive(false);
        ui->WinPanel->SetActive(true);
        Quiet(1);
        EXPECT_EQ(PlayeData::GetLevel(), c.level + 1) << "showing again over the won level skips no level";

        StepTwo();
        ASSERT_TRUE(Shown(win->bottom));
        // Drops the calls made so far, so the interstitial and video counts below belong to
        // collecting alone.
        host.ClearCalls();
        // Moves the rig off first, so the distance check can pass only if collecting brings it
        // home. The handler is called directly, not through a press, so the position is read
        // before another frame runs.
        win->CameraObj->SetPosition({5, 5, 5});
        win->OnGetGold();
        EXPECT_LT(Vec3::Distance(win->CameraObj->Position(), UpgradeScreen::HomeCameraPosition), 0.001f)
            << "the scene hands the screen the main camera rig";
        EXPECT_TRUE(Showing("MainPanel"));
        EXPECT_FALSE(Showing("WinPanel"));
        EXPECT_EQ(game->LoadedLevelNumber(), c.level + 1);
        EXPECT_EQ(PlayeData::GetGold(), 100 + c.endGold) << "collecting pays nothing more";
        EXPECT_EQ(HostCalls("ShowChaPing"), 1) << "an interstitial on the way home";
        EXPECT_EQ(HostCalls("ShowVideo"), 0);
        Settle();
    }
}

// The run ends with no enemy left: the win screen opens at once while the payout's coins
// are still flying. Collecting then settles the payout there and then: it is paid once, and
// nothing of the won run reaches the next level, which starts as any other.
TEST_F(WinPanelTest, CollectingBeforeThePayoutLandsPaysItOnceAndLeavesTheNextLevelFree) {
    Boot();
    PlayeData::SetArmsLock({0, 1, 2, 3, 4, 5, 6, 7});  // step two offers the way home at once
    PlayeData::SetLevel(3);
    PlayeData::SetGold(100, 1);
    game->LoadLevel();
    Settle();
    // This test plays a real run instead of using the fixture's shortcut for a win, because the
    // shortcut credits the gold itself and no coins would be in flight.
    ASSERT_TRUE(RunStarter::StartRun());
    Quiet(2);
    auto* hud = ui->BattlePanel->GetComponent<BattlePanel>();
    ASSERT_NE(hud, nullptr);
    // The stop marker's end with every enemy beaten: the payout is announced.
    game->IsGame = false;
    // The enemies have to be gone at once, before the message is sent; an ordinary deferred
    // destroy could leave them to be found when the payout is announced.
    for (GameObject* enemy : GameObject::FindGameObjectsWithTag("Enemy")) DestroyImmediate(*enemy);
    EventUtil::SendMessage(EventEnum::EndWinGold, 40);
    Quiet(3);
    ASSERT_TRUE(Showing("WinPanel")) << "no enemy is left, so the win screen is up";
    // Guards the premise: had the coins already landed, the rest would pass without testing an
    // early collect.
    ASSERT_TRUE(hud->IsPaying()) << "the coins are still in the air";
    EXPECT_EQ(PlayeData::GetLevel(), 4);

    Press("NextBut");
    ASSERT_TRUE(Shown(win->bottom));
    Press("GetGoldBut");
    // Checked two frames after the press: 100 + 40 = 140. The same sum after the long wait below
    // shows that the coins add nothing more on landing.
    EXPECT_EQ(PlayeData::GetGold(), 140) << "the payout is settled on leaving";
    Quiet(150);  // long past the time the coins would have landed
    EXPECT_TRUE(Showing("MainPanel"));
    EXPECT_FALSE(Showing("WinPanel")) << "the win screen stays closed over the home screen";
    EXPECT_FALSE(game->IsWin) << "the next level is not won";
    EXPECT_EQ(PlayeData::GetLevel(), 4) << "the level advanced once";
    EXPECT_EQ(PlayeData::GetGold(), 140) << "paid once";
    EXPECT_EQ(game->LoadedLevelNumber(), 4);
    EXPECT_TRUE(RunStarter::StartRun()) << "the next level starts";
}

// The video's reward comes on top of the payout the win has already credited, and fractions are
// cut off: 41 at x1.5 is 61.5, shown and paid as 61, so the balance ends at 41 + 61 = 102.
TEST_F(WinPanelTest, VideoPaysTheShownMultipleOfTheEndGoldOnce) {
    struct Case {
        const char* name;
        int endGold;
        float multiple;
        HostMode mode;
        std::string shown;  // the video button
        int paid;
    };
    const Case cases[] = {
        {"40 at x2.5", 40, 2.5f, HostMode::Success, "100", 100},
        {"41 at x1.5", 41, 1.5f, HostMode::Success, "61", 61},
        {"40 at x3", 40, 3, HostMode::Success, "120", 120},
        {"40 at x2, video fails", 40, 2, HostMode::Fail, "80", 0},
        {"40 at x2, video never ends", 40, 2, HostMode::Never, "80", 0},
    };
    Boot();
    // Three frames is longer than the two a press waits, so the second request below really falls
    // before the first answer. The six frames after it are enough for that answer to arrive.
    host.SetAnswerDelayFrames(3);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayeData::SetGold(0, 1);
        PlayeData::SetLevel(1);
        PlayeData::SetUnlockingArms(0);  // no new-skin window over the buttons
        host.SetMode(c.mode);
        Win(c.endGold);
        StepTwo();
        NeedleOn(c.multiple);
        EXPECT_EQ(win->AdsRewardGold->text, c.shown);
        // A stream writes 3 as "3" and 2.5 as "2.5", matching the label; std::to_string would give
        // "3.000000".
        std::ostringstream multiple;
        multiple << "x" << c.multiple;
        EXPECT_EQ(win->MultipleTxt->text, multiple.str());
        // Read after the win, so it is the already advanced level, the one that must be loaded
        // whichever way the screen is left.
        int level = PlayeData::GetLevel();
        Press("AdsBut");
        win->OnAds();  // a second press before the first video has answered
        Quiet(6);
        EXPECT_EQ(PlayeData::GetGold(), c.endGold + c.paid);
        EXPECT_EQ(Showing("WinPanel"), c.paid == 0) << "a failed video leaves the screen up";
        if (c.paid > 0) {
            // Repeats the answer by both routes, through the ads bridge and straight into the
            // screen's callback. Neither may pay again once the reward has been given.
            if (DunmarAdsManager* bridge = DunmarAdsManager::Instance()) bridge->VideoRewardCallBack("");
            win->OnAdscallback();  // a late answer after the screen has gone
            Quiet(2);
            EXPECT_EQ(PlayeData::GetGold(), c.endGold + c.paid) << "paid once";
        } else {
            // Checks the needle only for the failed video. Where no answer ever comes, nothing is
            // claimed about whether it moves.
            EXPECT_FALSE(win->IsPointerArrow && c.mode == HostMode::Fail)
                << "a failed video sets the needle free";
            Press("GetGoldBut");
            EXPECT_EQ(PlayeData::GetGold(), c.endGold) << "collecting after a failed video pays nothing";
        }
        EXPECT_EQ(PlayeData::GetLevel(), level) << "the reward does not advance the level again";
        EXPECT_EQ(game->LoadedLevelNumber(), level);
        Settle();
    }
}

// Follows the needle for 150 frames and compares the button with the live multiple, so the label
// and the gold must agree in every frame, not just at chosen stops.
TEST_F(WinPanelTest, TheNeedleSweepingTheSceneBarSetsTheMultipleTheButtonShows) {
    Boot();
    Win(40);
    StepTwo();
    std::set<std::string> seen;
    for (int frame = 0; frame < 150; ++frame) {
        Quiet(1);
        std::string shown = win->MultipleTxt->text;
        seen.insert(shown);
        // The same truncation as the payout: x1.5 of 40 is 60, x2.5 is 100.
        int expected = int(win->AdsRewardMultiple * 40);
        ASSERT_EQ(win->AdsRewardGold->text, std::to_string(expected)) << "at " << shown;
    }
    for (const char* zone : {"x1.5", "x2", "x2.5", "x3"}) EXPECT_EQ(seen.count(zone), 1u) << zone;
    // Stops the needle wherever it happens to be. One frame lets the label settle before it is
    // noted, then twenty more would reveal any further sweep.
    win->IsPointerArrow = true;
    Quiet(1);
    std::string stood = win->MultipleTxt->text;
    Quiet(20);
    EXPECT_EQ(win->MultipleTxt->text, stood) << "a stopped needle keeps its multiple";
}

// A win adds 25 to the stored progress and the bar is full at 100. From 50 it goes to 75 and keeps
// its skin; from 80 the sum of 105 shows as 100%, and the store goes back to progress 0 with no
// skin chosen.
TEST_F(WinPanelTest, EachWinFillsTheWeaponSkinBarAndAFullBarObtainsTheSkin) {
    struct Case {
        const char* name;
        float progress;  // stored before the win
        int lockSkin;    // stored before the win; 0 none chosen
        float progressAfter;
        int lockSkinAfter;  // -1: any skin not obtained yet
        bool obtained;
        std::string barText;
        float fill;
    };
    const Case cases[] = {
        {"from zero, none chosen", 0, 0, 25, -1, false, "25%", 0.25f},
        {"half way to the rpg", 50, 7, 75, 7, false, "75%", 0.75f},
        {"80 on the pulse", 80, 4, 0, 0, true, "100%", 1},
        {"75 on the Gatling", 75, 3, 0, 0, true, "100%", 1},
    };
    Boot();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Resets both lists, since a skin obtained in an earlier case would otherwise still count
        // as obtained here.
        PlayeData::SetArmsLock({0, 1, 2});
        PlayeData::SetArmsAdsLock({0, 1, 2});
        PlayeData::SetUnlockingArms(c.progress);
        PlayeData::SetLockSkinId(c.lockSkin);
        PlayeData::SetLevel(1);
        Win(10);
        StepTwo();
        // Taken from the screen because the store has already gone back to 0 when the bar has
        // filled.
        int skin = win->lockskinId;
        EXPECT_FLOAT_EQ(PlayeData::GetUnlockingArms(), c.progressAfter);
        if (c.lockSkinAfter < 0) {
            EXPECT_GE(skin, 3) << "a skin not obtained yet";
            EXPECT_EQ(PlayeData::GetLockSkinId(), skin) << "kept for the next wins";
        } else {
            EXPECT_EQ(skin, c.lockSkin);
            EXPECT_EQ(PlayeData::GetLockSkinId(), c.lockSkinAfter);
        }
        EXPECT_EQ(win->ProgressBarTxt->text, c.barText);
        EXPECT_FLOAT_EQ(win->ProgressBar->FillAmount(), c.fill);
        EXPECT_EQ(win->AmsName->text, win->AmsName_EN[size_t(skin)]);
        EXPECT_EQ(Count(PlayeData::GetArmsLock(), skin), c.obtained ? 1 : 0);
        EXPECT_EQ(Shown(win->AmsLock), c.obtained) << "the new-skin window";
        // A full bar swaps to the completed picture of the same skin; the background picture stays
        // the same in both states.
        EXPECT_EQ(win->ProgressBar->sprite,
                  (c.obtained ? win->WholeCompleteSkinImg : win->WholeSkinImg)[size_t(skin)]);
        EXPECT_EQ(win->ProgressBg->sprite, win->WholeSkinImgBg[size_t(skin)]);
        EXPECT_TRUE(Shown(win->bottom));
        if (c.obtained) {
            // The new-skin window lies over the other buttons, so it has to be closed before
            // collecting. Closing it leaves the skin in the obtained list only; the second list is
            // for skins unlocked by a video.
            Press("AmsLockCloseBut");
            EXPECT_FALSE(Shown(win->AmsLock));
            EXPECT_EQ(Count(PlayeData::GetArmsAdsLock(), skin), 0) << "obtained, not unlocked";
        }
        Press("GetGoldBut");
        Settle();
    }
}

TEST_F(WinPanelTest, ShownAfterEverySkinIsObtainedStepTwoOffersTheWayHomeAtOnce) {
    Boot();
    PlayeData::SetArmsLock({0, 1, 2, 3, 4, 5, 6, 7});
    PlayeData::SetUnlockingArms(50);
    Win(10);
    // Waits only the default two frames, where filling a bar takes about a second, so the way home
    // must be offered without that delay.
    Press("NextBut");
    EXPECT_TRUE(Shown(win->bottom));
    EXPECT_FALSE(win->ProgressBg->GetGameObject().ActiveSelf());
    EXPECT_FALSE(win->ProgressBarTxt->GetGameObject().ActiveSelf());
    EXPECT_FALSE(win->AmsName->GetGameObject().ActiveSelf());
    // Gives a fill the time it would need; had one run, the stored 50 would have become 75.
    Quiet(70);
    EXPECT_FLOAT_EQ(PlayeData::GetUnlockingArms(), 50) << "no bar fills";
    EXPECT_EQ(PlayeData::GetArmsLock().size(), 8u);
}

// Three wins in a row over the same lists, which are not reset in the loop. The skin whose video
// failed is still obtained, so the later wins must move on to other skins.
TEST_F(WinPanelTest, TheNewSkinVideoUnlocksAndEquipsEachSkinOnce) {
    struct Case {
        HostMode mode;
        bool unlocked;
    };
    Boot();
    PlayeData::SetArmsLock({0, 1, 2});
    PlayeData::SetArmsAdsLock({0, 1, 2});
    PlayeData::SetChoicePullLabelLock(1);
    std::vector<int> skins;
    for (Case c :
         {Case{HostMode::Fail, false}, Case{HostMode::Success, true}, Case{HostMode::Success, true}}) {
        host.SetMode(c.mode);
        // 75 plus the 25 of this win fills the bar, so the new-skin window opens every time.
        PlayeData::SetUnlockingArms(75);
        PlayeData::SetLevel(1);
        Win(10);
        StepTwo();
        int skin = win->lockskinId;
        SCOPED_TRACE("skin " + std::to_string(skin));
        ASSERT_TRUE(Shown(win->AmsLock));
        Press("AdsLockBut", 3);
        EXPECT_EQ(Count(PlayeData::GetArmsLock(), skin), 1) << "obtained either way";
        EXPECT_EQ(Count(PlayeData::GetArmsAdsLock(), skin), c.unlocked ? 1 : 0);
        EXPECT_EQ(Shown(win->AmsLock), !c.unlocked);
        if (c.unlocked) {
            EXPECT_EQ(PlayeData::GetChoicePullLabelLock(), skin) << "equipped";
            skins.push_back(skin);
        } else {
            EXPECT_EQ(PlayeData::GetChoicePullLabelLock(), 1);
            Press("AmsLockCloseBut");
        }
        // The second answer for the same skin must not add its id again; the counts and the total
        // after the loop would show it.
        if (c.unlocked) win->AdsLockSkillCallBack();  // a repeated answer
        Press("GetGoldBut");
        Settle();
    }
    std::vector<int> unlocked = PlayeData::GetArmsAdsLock();
    ASSERT_EQ(skins.size(), 2u);
    EXPECT_NE(skins[0], skins[1]) << "each win works towards a skin not obtained yet";
    for (int skin : skins) EXPECT_EQ(Count(unlocked, skin), 1) << skin;
    // The three skins unlocked at the start plus the two whose video succeeded. The one whose
    // video failed is not among them.
    EXPECT_EQ(unlocked.size(), 5u);
}

// An upgrade at level 1 costs 50: with 60 gold it is paid and leaves 10, while 20 is too little,
// so a video pays and the gold stays. Either way the level becomes 2 and the next price reads 100.
TEST_F(WinPanelTest, UpgradesSellLikeTheFailScreensWithTheWinsVideoTypes) {
    struct Case {
        const char* button;
        int gold;
        int goldAfter;
        std::string statistic;  // of the watched video; empty when paid
    };
    const Case cases[] = {
        {"WinAttackBut", 60, 10, ""},
        {"WinAttackBut", 20, 20, "视频/成功界面升级攻击力/1"},
        {"WinSpeedBut", 20, 20, "视频/成功界面升级攻击速度/1"},
    };
    Boot();
    Win(0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button + std::string(" with ") + std::to_string(c.gold));
        bool attack = std::string(c.button) == "WinAttackBut";
        PlayeData::SetAttackNum(1);
        PlayeData::SetAttackSpeedNum(1);
        PlayeData::SetGold(c.gold, 1);
        // Lets the open screen run a frame with the reseeded gold and levels before the button is
        // pressed.
        Quiet(1);
        // Removes the level statistic the win itself sent, so a paid upgrade can be recognised by
        // an empty list.
        host.ClearCalls();
        Press(c.button, 3);
        EXPECT_EQ(attack ? PlayeData::GetAttackNum() : PlayeData::GetAttackSpeedNum(), 2);
        EXPECT_EQ(PlayeData::GetGold(), c.goldAfter);
        EXPECT_EQ((attack ? win->AttackGoldNum : win->SpeedGoldNum)->text, "100");
        std::vector<std::string> sent = Statistics();
        EXPECT_EQ(sent,
                  c.statistic.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.statistic});
    }
}

// 5 + 100 + 100 = 205; the win itself pays 0, so the whole gain comes from the two shares.
TEST_F(WinPanelTest, ShareButtonPaysAHundredEveryTime) {
    Boot();
    PlayeData::SetGold(5, 1);
    Win(0);
    Press("ShareBut");
    Press("ShareBut");
    EXPECT_EQ(PlayeData::GetGold(), 205);
}

// Gold and levels at the top of an int stop there: the win, the share reward and an
// upgrade priced past the top neither wrap nor lose what the player has.
TEST_F(WinPanelTest, GoldAndLevelsAtTheTopSaturate) {
    Boot();
    PlayeData::SetLevel(INT_MAX);
    PlayeData::SetAttackNum(INT_MAX);
    // The win's 40 still fits and leaves the balance 10 below the top, so it is the share's 100
    // that would overflow.
    PlayeData::SetGold(INT_MAX - 50, 1);
    game->LoadLevel();
    Settle();
    Win(40);
    EXPECT_EQ(PlayeData::GetLevel(), INT_MAX) << "the level after the last stays the last";
    Press("ShareBut");
    EXPECT_EQ(PlayeData::GetGold(), INT_MAX);
    EXPECT_EQ(win->AttackGoldNum->text, std::to_string(INT_MAX)) << "the price stops at the top";
    // Price and balance are now both INT_MAX, so the upgrade is just affordable. It takes
    // everything, while the attack level has no room left to rise.
    Press("WinAttackBut", 3);
    EXPECT_EQ(PlayeData::GetGold(), 0) << "the whole balance pays the topmost price";
    EXPECT_EQ(PlayeData::GetAttackNum(), INT_MAX);
    EXPECT_EQ(win->AttackNum->text, "Lv" + std::to_string(INT_MAX));
}

// The level passed in is the one stored after the win, so 3 stands for having just won level 2.
// None of the listed levels is due both features, and level 2 is due neither.
TEST(WinPanelRewards, TheLevelChoosesTheRewardFeatureOfTheDay) {
    struct Case {
        int level;  // stored, already advanced
        bool flop;  // on step two, with today's sign-in taken
        bool chest;
    };
    const Case cases[] = {
        {2, false, false}, {3, true, false},  {4, false, true},  {5, true, false},  {7, false, true},
        {9, true, false},  {11, true, false}, {13, false, true}, {15, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        EXPECT_EQ(WinPanel::FlopDue(c.level, true), c.flop);
        EXPECT_FALSE(WinPanel::FlopDue(c.level, false)) << "no flop before today's sign-in";
        EXPECT_EQ(WinPanel::TreasureChestDue(c.level), c.chest);
    }
}

}  // namespace
