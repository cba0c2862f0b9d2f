/*
 * Drives the home screen through its button handlers and checks what a press leaves behind: stored
 * levels and gold, button labels, the crowd and the calls made to the host. A test usually stores
 * its starting progress inside the callback given to Launch, so the values are in place when the
 * screen comes up, then presses and compares. Labels and offers that follow stored values are read
 * after Quiet has run some frames, while charges and joins are read straight after the press.
 * SeatingFault returns an empty string when the crowd's places are in order. Tables with several
 * cases launch again for a fresh start or change stored values under one open screen.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "core/RunStarter.h"
#include "game/ui/HomeFixture.h"

namespace {

using MainPanelTest = HomeFixture;

// The role level gives the number of ordinary stickmen. Elites join at levels 2, 5, 8 and so on,
// and the two levels after a join raise the newest elite's gear to 1 and then 2. Elite level 12
// gives (12 - 2) / 3 + 1 = 4 elites, the last with gear (12 - 2) % 3 = 1 and the older ones at 2.
// The two kinds take turns, ordinary first, until one runs out, hence "oeoo" for three and one.
TEST_F(MainPanelTest, StartingCrowdAlternatesOrdinaryAndEliteStickmen) {
    struct Case {
        int role;
        int eliteLevel;
        std::string kinds;       // 'o' ordinary, 'e' elite, in the crowd's order
        std::vector<int> gears;  // of the elites in order; the last is the newest
    };
    const Case cases[] = {
        {1, 1, "o", {}},
        {3, 2, "oeoo", {0}},
        {3, 4, "oeoo", {2}},
        {2, 5, "oeoe", {2, 0}},
        {3, 7, "oeoeo", {2, 2}},
        {4, 12, "oeoeoeoe", {2, 2, 2, 1}},
        {1, 20, "oeeeeeee", {2, 2, 2, 2, 2, 2, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("role " + std::to_string(c.role) + ", elite level " + std::to_string(c.eliteLevel));
        Launch([&] {
            PlayeData::SetAddRoleLvl(c.role);
            PlayeData::SetAddEliteLvl(c.eliteLevel);
        });
        std::string kinds;
        std::vector<int> gears;
        // Stays null when the crowd has no elite, as in the first case, so EliteObj must then be
        // empty too.
        GameObject* lastElite = nullptr;
        for (const Ref<GameObject>& stickman : game->TeammateList) {
            kinds += IsElite(stickman) ? 'e' : 'o';
            if (!IsElite(stickman)) continue;
            gears.push_back(Gear(*stickman));
            lastElite = stickman.Get();
        }
        EXPECT_EQ(kinds, c.kinds);
        EXPECT_EQ(gears, c.gears);
        EXPECT_EQ(home->EliteObj.Get(), lastElite) << "the newest elite is the one upgrades improve";
        EXPECT_EQ(SeatingFault(), "");
    }
}

}  // namespace

namespace {

// A role level costs 50 times the current level and adds 1; a gold level costs 10 times the
// current level and adds 5. So role level 7 takes 350 gold and then shows 400 for level 8, and
// gold level 35 takes 350 and then shows 400 for level 40.
TEST_F(MainPanelTest, PaidUpgradesChargeRaiseAndRelabel) {
    struct Case {
        const char* name;
        // The lambdas in the table capture nothing, which is what lets them convert to this plain
        // function pointer.
        void (*press)(MainPanel&);
        int gold;
        int level;  // stored before the press
        int (*read)();
        void (*store)(int);
        int goldAfter;
        int levelAfter;
        // Pointer to member, so one loop can read the price label of whichever button the case
        // presses.
        Ref<Text> MainPanel::*price;
        std::string priceAfter;
        int joined;  // stickmen the press adds
    };
    const Case cases[] = {
        {"role at 1", [](MainPanel& p) { p.OnUpgradeRoleLvl(); }, 60, 1, PlayeData::GetAddRoleLvl,
         PlayeData::SetAddRoleLvl, 10, 2, &MainPanel::RoleGold, "100", 1},
        {"role at 7, exact gold", [](MainPanel& p) { p.OnUpgradeRoleLvl(); }, 350, 7,
         PlayeData::GetAddRoleLvl, PlayeData::SetAddRoleLvl, 0, 8, &MainPanel::RoleGold, "400", 1},
        {"gold at 5", [](MainPanel& p) { p.OnUpgradeGoldLvl(); }, 100, 5, PlayeData::GetAddGoldLvl,
         PlayeData::SetAddGoldLvl, 50, 10, &MainPanel::AddGold, "100", 0},
        {"gold at 35", [](MainPanel& p) { p.OnUpgradeGoldLvl(); }, 1000, 35, PlayeData::GetAddGoldLvl,
         PlayeData::SetAddGoldLvl, 650, 40, &MainPanel::AddGold, "400", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Launch([&] {
            PlayeData::SetGold(c.gold, 1);
            c.store(c.level);
        });
        // Counted after Launch, since the stored role level already decides the size of the
        // starting crowd.
        size_t before = game->TeammateList.size();
        c.press(*home);
        EXPECT_EQ(PlayeData::GetGold(), c.goldAfter);
        EXPECT_EQ(c.read(), c.levelAfter);
        EXPECT_EQ((home->*c.price)->text, c.priceAfter);
        // No frame has run since the press, so the newcomer has to be in the list by the time the
        // handler returns.
        EXPECT_EQ(game->TeammateList.size(), before + size_t(c.joined)) << "joins at once";
        EXPECT_TRUE(host.Calls().empty()) << "paid upgrades show no video";
        Quiet(1);
        EXPECT_EQ(SeatingFault(), "") << "newcomers and older stickmen each keep a slot";
    }
}

}  // namespace

namespace {

// The price at level 19 is 19 * 50 = 950, so the stored gold pays for exactly one upgrade and ends
// at 0.
TEST_F(MainPanelTest, RoleUpgradeAtNineteenReachesTheTopAndLocksTheButton) {
    for (int chinese : {1, 0}) {
        SCOPED_TRACE(chinese ? "Chinese" : "English");
        Launch([] {
            PlayeData::SetAddRoleLvl(19);
            PlayeData::SetGold(950, 1);
        });
        // Set after Launch but before the press, because the price label switches to the word for
        // the top level only afterwards.
        GameManger::isChineseVersionID = chinese;
        size_t before = game->TeammateList.size();
        ASSERT_EQ(before, 19u);
        EXPECT_EQ(home->RoleGold->text, "950");
        home->OnUpgradeRoleLvl();
        EXPECT_EQ(PlayeData::GetGold(), 0);
        EXPECT_EQ(PlayeData::GetAddRoleLvl(), 20);
        EXPECT_EQ(game->TeammateList.size(), before + 1);
        Quiet(1);
        EXPECT_EQ(home->RoleGold->text, chinese ? "满级" : "Full");
        EXPECT_FALSE(home->AddRoleBut->interactable);
        EXPECT_TRUE(Shown(home->RoleGoldAds[0]));
        EXPECT_FALSE(Shown(home->RoleGoldAds[1])) << "no video is offered at the top";
        // With gold to spare, the level cap is the only thing left that can stop this second
        // press.
        PlayeData::SetGold(5000, 1);
        home->OnUpgradeRoleLvl();
        EXPECT_EQ(PlayeData::GetAddRoleLvl(), 20) << "the role level stops at 20";
        EXPECT_EQ(PlayeData::GetGold(), 5000);
        EXPECT_EQ(game->TeammateList.size(), before + 1);
    }
}

// A gold level near the top of an int prices its upgrade at the top and rises to it, no further.
TEST_F(MainPanelTest, GoldUpgradeNearTheTopSaturates) {
    Launch([] {
        // A step of 5 from here would overflow an int, and so would ten times the level. Both must
        // stop at INT_MAX, which is why the whole balance of INT_MAX is spent and the level rises
        // by only 2.
        PlayeData::SetAddGoldLvl(INT_MAX - 2);
        PlayeData::SetGold(INT_MAX, 1);
    });
    EXPECT_EQ(home->AddGold->text, std::to_string(INT_MAX));
    home->OnUpgradeGoldLvl();
    EXPECT_EQ(PlayeData::GetGold(), 0);
    EXPECT_EQ(PlayeData::GetAddGoldLvl(), INT_MAX);
    EXPECT_EQ(home->AddGold->text, std::to_string(INT_MAX));
}

// The gold amounts sit on and just under the prices: 49 still offers the video for the 50 gold
// upgrade, while exactly 50 already buys it. The same holds at 150 for the role and 500 for the
// elite.
TEST_F(MainPanelTest, FacesShowTheVideoOfferWhileTheGoldIsShort) {
    struct Case {
        int gold;
        bool roleVideo;   // role level 3: 150
        bool goldVideo;   // gold level 5: 50
        bool eliteVideo;  // elite level 2: 500
    };
    Launch([] {
        PlayeData::SetAddRoleLvl(3);
        PlayeData::SetAddEliteLvl(2);
    });
    for (const Case c : {Case{0, true, true, true}, Case{49, true, true, true}, Case{50, true, false, true},
                         Case{150, false, false, true}, Case{500, false, false, false}}) {
        SCOPED_TRACE("gold " + std::to_string(c.gold));
        PlayeData::SetGold(c.gold, 1);
        // The screen stays open while the gold changes, so a frame has to pass before the faces
        // follow the new balance.
        Quiet(1);
        EXPECT_EQ(Shown(home->RoleGoldAds[1]), c.roleVideo);
        // The paid face and the video face exclude each other: NE on two bools demands that
        // exactly one of them shows.
        EXPECT_NE(Shown(home->RoleGoldAds[0]), c.roleVideo);
        EXPECT_EQ(Shown(home->GoldAds[1]), c.goldVideo);
        EXPECT_NE(Shown(home->GoldAds[0]), c.goldVideo);
        EXPECT_EQ(Shown(home->EliteGoldAds[1]), c.eliteVideo);
        EXPECT_EQ(home->GoldText->text, std::to_string(c.gold));
    }
    EXPECT_EQ(home->AddRoleLvl->text, "3");
    EXPECT_EQ(home->AddGoldLvl->text, "5$");
    EXPECT_EQ(home->EliteGold->text, "500");
}

// Sign-in shows from level 2 and the roulette from level 3. The level is changed under the open
// screen, so the buttons must follow it without a new launch.
TEST_F(MainPanelTest, SignInAndRouletteAppearWithTheStoredLevel) {
    struct Case {
        int level;
        bool signIn;
        bool roulette;
    };
    Launch();
    for (const Case c :
         {Case{1, false, false}, Case{2, true, false}, Case{3, true, true}, Case{40, true, true}}) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        PlayeData::SetLevel(c.level);
        Quiet(1);
        EXPECT_EQ(Shown(home->SignInBut), c.signIn);
        EXPECT_EQ(Shown(home->TurntableBut), c.roulette);
    }
    // Their reward screens are not in the game yet: a press only clicks.
    home->OnSignIn();
    home->OnTurntable();
    Quiet(1);
    EXPECT_TRUE(panels["MainPanel"]->ActiveSelf());
}

// The language is set while the panel is hidden and no frame runs before the checks, so the right
// button must be chosen as the panel becomes active.
TEST_F(MainPanelTest, ShowsTheSkinButtonOfTheGameLanguage) {
    for (int chinese : {0, 1}) {
        GameManger::isChineseVersionID = chinese;
        panels["MainPanel"]->SetActive(true);
        EXPECT_EQ(Shown(home->Cn_SkinBut), chinese == 1);
        EXPECT_EQ(Shown(home->En_SkinBut), chinese == 0);
        panels["MainPanel"]->SetActive(false);
    }
}

TEST_F(MainPanelTest, StartButtonStartsTheRunAndReportsTheLevel) {
    Launch([] { PlayeData::SetLevel(3); });
    ASSERT_EQ(game->TeammateList.size(), 1u);
    // Raised beforehand so that the check below proves the start clears it, rather than finding it
    // false already.
    game->CloseSkinPanel = true;
    home->OnStartGame();
    EXPECT_TRUE(game->IsGamePlay);
    EXPECT_TRUE(game->IsGame);
    EXPECT_FALSE(game->CloseSkinPanel);
    EXPECT_FALSE(panels["MainPanel"]->ActiveSelf());
    EXPECT_TRUE(panels["BattlePanel"]->ActiveSelf());
    ASSERT_EQ(host.Calls().size(), 1u);
    EXPECT_EQ(host.Calls()[0].method, "data_statistics");
    EXPECT_EQ(host.Calls()[0].args, (std::vector<std::string>{"关卡3", "进入", "1"}));
    // The first press has set the run going; a second one must leave the call count at 1, or the
    // level would be reported as entered twice.
    home->OnStartGame();
    EXPECT_EQ(host.Calls().size(), 1u) << "a run under way is not started or reported again";
}

TEST_F(MainPanelTest, OpensSettingsAndSkinsInItsPlace) {
    Launch();
    home->OnOpenSetPanel();
    EXPECT_TRUE(panels["SetPanel"]->ActiveSelf());
    EXPECT_FALSE(panels["MainPanel"]->ActiveSelf());
    // The settings screen goes back home as a return, keeping the crowd.
    panels["SetPanel"]->SetActive(false);
    // This flag marks the next showing as a return. Here the test raises it by hand, since it
    // hides the settings panel directly instead of closing it through its button.
    game->CloseSkinPanel = true;
    panels["MainPanel"]->SetActive(true);
    Quiet(2);
    EXPECT_EQ(game->TeammateList.size(), 1u) << "a return does not build a second crowd";
    home->OnOpenSkinPanel();
    EXPECT_TRUE(panels["SkinPanel"]->ActiveSelf());
    EXPECT_TRUE(ui->IsSkin);
    EXPECT_FALSE(panels["MainPanel"]->ActiveSelf());
}

// The home screen is already up with its crowd when the level is loaded again. The count must come
// back to 4: 0 would mean the new level got no crowd, and 8 that a second one was added to the
// first.
TEST_F(MainPanelTest, LevelLoadedBehindTheShowingGetsItsCrowd) {
    Launch([] { PlayeData::SetAddRoleLvl(4); });
    ASSERT_EQ(game->TeammateList.size(), 4u);
    // The win screen may load the next level a frame after it showed the home screen.
    game->LoadLevel();
    Quiet(2);
    EXPECT_EQ(game->TeammateList.size(), 4u);
    EXPECT_EQ(SeatingFault(), "");
}

TEST_F(MainPanelTest, StartButtonsPulse) {
    Launch();
    // Read before any frames run, so the pulse is measured from the button's own resting scale.
    Vector3 rest = home->StartGameBut->LocalScale();
    Frames(50);  // 1 s: the end of the first leg
    EXPECT_NEAR(home->StartGameBut->LocalScale().x, rest.x + 0.1f, 0.01f);
    EXPECT_NEAR(home->AdsRoleAddBut->LocalScale().y, 1.1f, 0.01f);
    // The second leg brings the scale back down, so a full pulse takes 100 frames, or 2 s.
    Frames(50);
    EXPECT_NEAR(home->StartGameBut->LocalScale().x, rest.x, 0.01f);
}

}  // namespace

namespace {

// Buys every elite level from 2 to 20 in a single launch, so the crowd must grow step by step to
// what a fresh launch would build from the stored level.
TEST_F(MainPanelTest, EliteUpgradesAddAnEliteEveryThirdLevelAndGearBetween) {
    Launch([] { PlayeData::SetGold(1000000, 1); });
    ASSERT_EQ(Elites(), 0);
    int charged = 0;
    for (int level = 2; level <= MainPanel::TopEliteLevel; ++level) {
        SCOPED_TRACE("elite level " + std::to_string(level));
        int gold = PlayeData::GetGold();
        // The price list is indexed by the level being left: the upgrade to level 2 reads entry 1.
        charged += home->EliteLvlConsume[size_t(level - 1)];
        home->OnUpgradeEliteLvl();
        EXPECT_EQ(PlayeData::GetAddEliteLvl(), level);
        EXPECT_EQ(gold - PlayeData::GetGold(), home->EliteLvlConsume[size_t(level - 1)]);
        // Integer division keeps the count between joins: levels 2, 3 and 4 give 1, level 5 gives
        // 2 and level 20 gives 7.
        int joins = (level - 2) / 3 + 1;  // at 2, 5, 8, ... 20
        EXPECT_EQ(Elites(), joins);
        // The stored threshold is the level of the latest join. At level 7 two elites have joined,
        // which gives 2 + 3 * 1 = 5.
        EXPECT_EQ(PlayeData::GetEliteLvel(), 2 + 3 * (joins - 1)) << "the stored threshold follows the joins";
        ASSERT_TRUE(home->EliteObj);
        EXPECT_TRUE(IsElite(home->EliteObj));
        // Level 20 is the exception: the formula gives (20 - 2) % 3 = 0, but the elite that joins
        // there has gear 2 at once, as no later level is left to raise it.
        int expectedGear = level == MainPanel::TopEliteLevel ? 2 : (level - 2) % 3;
        EXPECT_EQ(Gear(*home->EliteObj), expectedGear);
        Quiet(1);
        EXPECT_EQ(SeatingFault(), "");
    }
    EXPECT_EQ(1000000 - PlayeData::GetGold(), charged);
    EXPECT_EQ(game->TeammateList.size(), 8u) << "one ordinary stickman and seven elites";
    EXPECT_EQ(home->EliteGold->text, "Full");
    EXPECT_FALSE(home->AddEliteBut->interactable);
    // At the top a press must neither charge nor fall back to a video, so the host still has no
    // calls afterwards.
    home->OnUpgradeEliteLvl();
    EXPECT_EQ(PlayeData::GetAddEliteLvl(), MainPanel::TopEliteLevel);
    EXPECT_TRUE(host.Calls().empty()) << "every upgrade was paid";
}

// Calls UpgradeEliteLvl itself instead of the button's handler, because with short gold the
// handler offers a video and would never reach the refusal.
TEST_F(MainPanelTest, EliteUpgradeRefusesWhatItCannotSell) {
    struct Case {
        const char* name;
        int level;
        int gold;
    };
    Launch();
    for (const Case c : {Case{"top level", 20, 100000}, Case{"gold short of the price", 3, 499}}) {
        SCOPED_TRACE(c.name);
        PlayeData::SetAddEliteLvl(c.level);
        PlayeData::SetGold(c.gold, 1);
        size_t crowd = game->TeammateList.size();
        Log::BeginCapture();
        home->UpgradeEliteLvl();
        std::string said = Log::EndCapture();
        // Only the method's name is looked for, so the wording of the message can change freely.
        EXPECT_NE(said.find("UpgradeEliteLvl"), std::string::npos) << said;
        EXPECT_EQ(PlayeData::GetAddEliteLvl(), c.level);
        EXPECT_EQ(PlayeData::GetGold(), c.gold);
        EXPECT_EQ(game->TeammateList.size(), crowd);
    }
}

// 40 gold is below the price in each case, so the press asks for a video instead of charging. The
// upgrade may come only with a successful answer, and the gold stays at 40 either way.
TEST_F(MainPanelTest, ShortGoldBuysTheUpgradeWithAVideo) {
    struct Case {
        const char* name;
        void (*press)(MainPanel&);
        void (*store)(int);
        int (*read)();
        int level;
        int levelAfter;
        Ref<Text> MainPanel::*price;
        std::string priceAfter;
        std::string label;
        int joined;
    };
    const Case cases[] = {
        {"gold level 5 with 40 gold", [](MainPanel& p) { p.OnUpgradeGoldLvl(); }, PlayeData::SetAddGoldLvl,
         PlayeData::GetAddGoldLvl, 5, 10, &MainPanel::AddGold, "100", "看视频升级金币等级", 0},
        {"role level 3 with 40 gold", [](MainPanel& p) { p.OnUpgradeRoleLvl(); }, PlayeData::SetAddRoleLvl,
         PlayeData::GetAddRoleLvl, 3, 4, &MainPanel::RoleGold, "200", "看视频升级人物等级", 1},
        {"elite level 1 with 40 gold", [](MainPanel& p) { p.OnUpgradeEliteLvl(); }, PlayeData::SetAddEliteLvl,
         PlayeData::GetAddEliteLvl, 1, 2, &MainPanel::EliteGold, "500", "看视频升级精英等级", 1},
    };
    for (HostMode mode : {HostMode::Fail, HostMode::Success}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (mode == HostMode::Success ? ", watched" : ", not watched"));
            // Set before the press, since it decides how the host answers the video that the press
            // asks for.
            host.SetMode(mode);
            Launch([&] {
                PlayeData::SetGold(40, 1);
                c.store(c.level);
            });
            size_t crowd = game->TeammateList.size();
            c.press(*home);
            ASSERT_FALSE(host.Calls().empty());
            EXPECT_EQ(host.Calls().back().method, "ShowVideo");
            EXPECT_EQ(c.read(), c.level) << "nothing before the answer";
            // The answer arrives during these frames, which is why the level is compared once
            // before them and once after.
            Quiet(2);
            bool watched = mode == HostMode::Success;
            EXPECT_EQ(c.read(), watched ? c.levelAfter : c.level);
            EXPECT_EQ(PlayeData::GetGold(), 40) << "a video upgrade is free";
            EXPECT_EQ(game->TeammateList.size(), crowd + (watched ? size_t(c.joined) : 0));
            if (watched) {
                EXPECT_EQ((home->*c.price)->text, c.priceAfter);
                // Once the video is watched, the latest call is no longer ShowVideo but the report
                // naming the upgrade it paid for.
                EXPECT_EQ(host.Calls().back().args, (std::vector<std::string>{"视频", c.label, "1"}));
            }
        }
    }
}

TEST_F(MainPanelTest, VideoStartAddsFiveStickmenForThisRunOnly) {
    Launch([] {
        PlayeData::SetAddRoleLvl(3);
        PlayeData::SetAddEliteLvl(2);
        PlayeData::SetLevel(2);
    });
    // Three ordinary stickmen for role level 3 and one elite for elite level 2.
    ASSERT_EQ(game->TeammateList.size(), 4u);
    home->OnAdsRoleAdd();
    Quiet(2);
    EXPECT_EQ(game->TeammateList.size(), 9u) << "role level + elites + 5";
    EXPECT_EQ(SeatingFault(), "");
    EXPECT_TRUE(game->IsGamePlay);
    EXPECT_FALSE(panels["MainPanel"]->ActiveSelf());
    EXPECT_TRUE(panels["BattlePanel"]->ActiveSelf());
    std::vector<std::string> reported;
    // Keeps only the reports and drops the ShowVideo call, so the comparison below also fails if
    // an extra report is sent.
    for (const HostCall& call : host.Calls())
        if (call.method == "data_statistics") reported.push_back(call.args[0] + " " + call.args[1]);
    EXPECT_EQ(reported, std::vector<std::string>{"视频 看视频加5人"}) << "this start sends no 进入";
    EXPECT_EQ(PlayeData::GetAddRoleLvl(), 3) << "nothing is stored";
    // The run ends; the next home screen is back to the stored crowd.
    panels["BattlePanel"]->SetActive(false);
    // The level is loaded before the home screen shows again, so the five extra stickmen must be
    // gone and the crowd rebuilt from the stored levels: 3 + 1 = 4.
    game->LoadLevel();
    panels["MainPanel"]->SetActive(true);
    Quiet(2);
    EXPECT_EQ(game->TeammateList.size(), 4u);
}

TEST_F(MainPanelTest, VideoAnsweredAfterTheScreenWentGrantsNothing) {
    // Holds the answer back for 3 frames, leaving time to destroy the panel between the press and
    // the answer.
    host.SetAnswerDelayFrames(3);
    Launch([] { PlayeData::SetGold(0, 1); });
    home->OnUpgradeGoldLvl();
    Destroy(*panels["MainPanel"]);
    // Five frames outlast the delay of 3, so the answer does arrive, but for a screen that is
    // gone. The gold level must stay at its starting 5 instead of rising to 10.
    Quiet(5);
    EXPECT_EQ(PlayeData::GetAddGoldLvl(), 5);
}

}  // namespace
