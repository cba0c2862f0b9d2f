#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "game/scenarios/ScenarioRun.h"
#include "platform/store/Store.h"

// The whole loop unattended: the bot starts, wins level 1, taps through the win screen and
// starts level 2; the stored progress says so when read back from the file.
TEST(Scenario, FirstLaunchWinsLevelOneAndStoresTheNextLevelAndTheGold) {
    RunFolder folder;
    ASSERT_FALSE(folder.path.empty());
    nlohmann::json d = RunScenario(folder, "first_win.txt", "", "--autoplay");
    ASSERT_TRUE(d.is_object()) << "no dump";
    ASSERT_FALSE(d["autoplay"].empty()) << "no run ended";
    EXPECT_EQ(d["autoplay"][0]["level"], 1);
    EXPECT_EQ(d["autoplay"][0]["outcome"], "won");
    EXPECT_EQ(d["level"]["number"], 2) << "the win screen was left for the next level";
    std::unique_ptr<Store> store = Store::Open(folder.path + "/data");
    ASSERT_TRUE(store);
    EXPECT_EQ(store->GetInt("Velkarn_Level"), 2);
    EXPECT_GT(store->GetInt("Velkarn_Gold"), 0) << "the payout reached the stored gold";
}

struct UpgradeCase {
    const char* name;
    int gold;          // before the press
    const char* host;  // how a video ends
    int goldAfter;
    int roleAfter;
};

class ScenarioUpgrade : public ::testing::TestWithParam<UpgradeCase> {};

// The stickman upgrade costs 50 gold at level 1: paid when the gold covers it, else a
// video that upgrades for nothing when it is watched and changes nothing when it fails.
TEST_P(ScenarioUpgrade, PaysOrPlaysAVideo) {
    const UpgradeCase& c = GetParam();
    RunFolder folder;
    ASSERT_FALSE(folder.path.empty());
    std::string before =
        "store int Velkarn_Gold " + std::to_string(c.gold) + "\nstore int Velkarn_AddRoleLvl 1\n";
    nlohmann::json d = RunScenario(folder, "upgrade_role.txt", before, std::string("--host ") + c.host);
    ASSERT_TRUE(d.is_object()) << "no dump";
    std::unique_ptr<Store> store = Store::Open(folder.path + "/data");
    ASSERT_TRUE(store);
    EXPECT_EQ(store->GetInt("Velkarn_Gold"), c.goldAfter);
    EXPECT_EQ(store->GetInt("Velkarn_AddRoleLvl"), c.roleAfter);
}

INSTANTIATE_TEST_SUITE_P(Cases, ScenarioUpgrade,
                         ::testing::Values(UpgradeCase{"EnoughGoldPays", 120, "fail", 70, 2},
                                           UpgradeCase{"ShortGoldWatchedVideo", 30, "success", 30, 2},
                                           UpgradeCase{"ShortGoldFailedVideo", 30, "fail", 30, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

// A lost run never moves the stored level: the fail screen shows with the crowd gone, its
// close reloads the same level with a fresh crowd behind the home screen, and a second
// loss there goes the same way. Each start and each loss reaches the host once.
TEST(Scenario, ALostRunShowsTheFailScreenAndItsCloseReloadsTheSameLevel) {
    RunFolder folder;
    ASSERT_FALSE(folder.path.empty());
    nlohmann::json end = RunScenario(folder, "lost_run.txt", "", "--host success");
    nlohmann::json failed = ScriptDump(folder, "failed.json");
    nlohmann::json reloaded = ScriptDump(folder, "reloaded.json");
    ASSERT_TRUE(failed.is_object() && reloaded.is_object() && end.is_object()) << "a dump is missing";

    EXPECT_TRUE(Lists(failed["panels"], "FailPanel")) << failed["panels"];
    EXPECT_EQ(failed["run"]["IsFail"], true);
    EXPECT_EQ(failed["crowd"]["size"], 0);
    EXPECT_EQ(failed["level"]["number"], 2);
    EXPECT_EQ(StoredInt(failed, "Velkarn_Level"), 2) << "the loss stored no other level";
    for (const nlohmann::json* home : {&reloaded, &end}) {
        const nlohmann::json& d = *home;
        EXPECT_TRUE(Lists(d["panels"], "MainPanel")) << d["panels"];
        EXPECT_FALSE(Lists(d["panels"], "FailPanel")) << d["panels"];
        EXPECT_EQ(d["level"]["number"], 2);
        EXPECT_EQ(d["level"]["loaded"], true);
        EXPECT_EQ(
            d["run"],
            (nlohmann::json{{"IsFail", false}, {"IsGame", false}, {"IsGamePlay", false}, {"IsWin", false}}))
            << "the reload cleared the run flags";
        EXPECT_GT(d["crowd"]["size"].get<int>(), 0) << "the reloaded level has its starting crowd";
    }
    std::unique_ptr<Store> store = Store::Open(folder.path + "/data");
    ASSERT_TRUE(store);
    EXPECT_EQ(store->GetInt("Velkarn_Level"), 2);
    EXPECT_EQ(
        Statistics(folder, "关卡"),
        (std::vector<Statistic>{{"关卡2", "进入"}, {"关卡2", "失败"}, {"关卡2", "进入"}, {"关卡2", "失败"}}));
}

struct WinVideoCase {
    const char* name;
    const char* host;   // how the video ends
    const char* after;  // what the player does next
    bool multiplied;
};

class ScenarioWinVideo : public ::testing::TestWithParam<WinVideoCase> {};

// The win screen's video pays the end gold again times the needle's multiple (1.5, 2,
// 2.5 or 3), once, on top of the payout; a failed video pays nothing more, the screen
// stays and the plain collect still leaves for the next level.
TEST_P(ScenarioWinVideo, PaysTheEndGoldTimesTheMultipleOnlyForAWatchedVideo) {
    const WinVideoCase& c = GetParam();
    RunFolder folder;
    ASSERT_FALSE(folder.path.empty());
    nlohmann::json end = RunScenario(folder, "win_video.txt", "", std::string("--host ") + c.host, c.after);
    nlohmann::json won = ScriptDump(folder, "won.json");
    nlohmann::json offered = ScriptDump(folder, "offered.json");
    nlohmann::json answered = ScriptDump(folder, "answered.json");
    ASSERT_TRUE(won.is_object() && offered.is_object() && answered.is_object() && end.is_object())
        << "a dump is missing";
    ASSERT_TRUE(Lists(won["panels"], "WinPanel")) << "level 1 was not won in time: " << won["panels"];

    int endGold = offered["end"]["EndGold"];
    int paid = StoredInt(offered, "Velkarn_Gold");
    ASSERT_GT(endGold, 0);
    EXPECT_EQ(paid, endGold) << "the payout credited the end gold once before the video";
    int extra = StoredInt(answered, "Velkarn_Gold") - paid;
    std::unique_ptr<Store> store = Store::Open(folder.path + "/data");
    ASSERT_TRUE(store);
    EXPECT_EQ(store->GetInt("Velkarn_Gold"), paid + extra) << "nothing was credited after the answer";
    std::vector<Statistic> videos = Statistics(folder, "视频");
    if (c.multiplied) {
        // The press comes in the frame of the dump: the screen's figure then is what is paid.
        const nlohmann::json& shown = offered["win"];
        ASSERT_TRUE(shown.is_object()) << "no win section in the dump";
        EXPECT_EQ(shown["GoldNum"], endGold);
        float multiple = shown["AdsRewardMultiple"];
        EXPECT_TRUE(multiple == 1.5f || multiple == 2.f || multiple == 2.5f || multiple == 3.f) << multiple;
        EXPECT_EQ(shown["AdsRewardGoldNum"], int(multiple * float(endGold)));
        EXPECT_EQ(shown["AdsRewardGold"], std::to_string(extra)) << "the label shows what is paid";
        EXPECT_EQ(extra, shown["AdsRewardGoldNum"].get<int>()) << "the video pays the shown multiple";
        EXPECT_EQ(videos, (std::vector<Statistic>{{"视频", "胜利结算界面双倍领取"}}));
    } else {
        EXPECT_EQ(extra, 0);
        EXPECT_TRUE(Lists(answered["panels"], "WinPanel")) << "the failed video left the screen up";
        EXPECT_TRUE(videos.empty());
    }
    EXPECT_EQ(end["level"]["number"], 2);
    EXPECT_TRUE(Lists(end["panels"], "MainPanel")) << end["panels"];
    EXPECT_EQ(store->GetInt("Velkarn_Level"), 2);
}

INSTANTIATE_TEST_SUITE_P(Cases, ScenarioWinVideo,
                         ::testing::Values(WinVideoCase{"Watched", "success", "", true},
                                           WinVideoCase{"Failed", "fail", "click GetGoldBut\nwait 2\n",
                                                        false}),
                         [](const auto& info) { return std::string(info.param.name); });
