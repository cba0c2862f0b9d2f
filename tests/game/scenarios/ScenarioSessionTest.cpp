#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "game/ads/PlanServer.h"
#include "game/scenarios/ScenarioRun.h"

namespace {

// What the host must have heard from a session the bot played: each run it started from
// the home screen, then that run's outcome, and the start of a run still under way.
std::vector<Statistic> LevelEventsOf(const nlohmann::json& dump) {
    std::vector<Statistic> events;
    for (const nlohmann::json& run : dump["autoplay"]) {
        std::string id = "关卡" + std::to_string(run["level"].get<int>());
        events.emplace_back(id, "进入");
        events.emplace_back(id, run["outcome"] == "won" ? "胜利" : "失败");
    }
    const nlohmann::json& flags = dump["run"];
    if (flags["IsGamePlay"] == true && flags["IsWin"] == false && flags["IsFail"] == false)
        events.emplace_back("关卡" + std::to_string(dump["level"]["number"].get<int>()), "进入");
    return events;
}

std::vector<std::string> MethodsOf(const nlohmann::json& calls, const std::string& skipped) {
    std::vector<std::string> methods;
    for (const nlohmann::json& call : calls)
        if (call["method"] != skipped) methods.push_back(call["method"]);
    return methods;
}

}  // namespace

// The bot starts its runs with the home screen's start, so every run it starts reports
// "进入" like a finger's start, and every end screen its outcome, in order.
TEST(ScenarioSession, TheBotsRunsReportEachStartAndEachOutcome) {
    RunFolder folder;
    ASSERT_FALSE(folder.path.empty());
    nlohmann::json d = RunScenario(folder, "autoplay_session.txt", "", "--autoplay --host success");
    ASSERT_TRUE(d.is_object()) << "no dump";
    ASSERT_GE(d["autoplay"].size(), 2u) << "the session ended fewer than two runs: " << d["autoplay"];
    EXPECT_EQ(Statistics(folder, "关卡"), LevelEventsOf(d));
}

// The plan, the host and the offline pause as the real program shows them in its dump:
// the caps a plan server on 127.0.0.1 sent, the grants counted while the bot played (each
// grant one extra video, the interstitial after the win among them), every host call in
// order, and the time scale the offline notice set.
TEST(ScenarioSession, TheDumpShowsThePlanTheHostCallsAndTheOfflinePause) {
    PlanServer server;
    const std::string planPath = "/Byte/class/velkarn/OpenInfo.php";
    server.Answer(planPath, 200, "0-1-2-3-0-1-2-2-2-2-1");
    server.Answer("/googleCo/OpenInfo.php", 200, "1");
    RunFolder folder;
    ASSERT_FALSE(folder.path.empty());
    nlohmann::json d =
        RunScenario(folder, "plan_offline.txt", "", "--autoplay --host success --plan-host " + server.Host());
    ASSERT_TRUE(d.is_object()) << "no dump";
    std::vector<std::string> requests = server.Requests();
    EXPECT_EQ(std::count(requests.begin(), requests.end(), planPath), 1) << "the plan is asked once";

    const nlohmann::json& plan = d["plan"];
    EXPECT_EQ(plan["fetch"], "received");
    EXPECT_EQ(plan["MoreAD"], (nlohmann::json{0, 1, 2, 3, 0, 1, 2, 2, 2, 2, 1, 0, 0, 0, 0}));
    ASSERT_EQ(d["autoplay"].size(), 1u) << "level 1 is won, level 2 under way";
    // The win screen's end video and the interstitial after it turned into a video; the
    // level-start video depends on whether the plan arrived before the first load asked.
    EXPECT_EQ(plan["MOREAD"]["2"], 1);
    EXPECT_EQ(plan["MOREAD"]["3"], 1);
    int grants = 0;
    for (const auto& [feature, count] : plan["MOREAD"].items()) grants += count.get<int>();
    EXPECT_EQ(StoredInt(d, "MOREAD3"), 1) << "the counters are the stored ones";

    const nlohmann::json& calls = d["host"]["calls"];
    std::vector<std::string> methods = MethodsOf(calls, "createVibrator");
    EXPECT_EQ(std::count(methods.begin(), methods.end(), "ShowVideo"), grants) << "one video per grant";
    EXPECT_EQ(std::count(methods.begin(), methods.end(), "ShowChaPing"), 0)
        << "the cap took the interstitial";
    std::vector<nlohmann::json> statistics;
    for (const nlohmann::json& call : calls)
        if (call["method"] == "data_statistics") statistics.push_back(call["args"]);
    EXPECT_EQ(statistics, (std::vector<nlohmann::json>{
                              {"关卡1", "进入", "1"}, {"关卡1", "胜利", "1"}, {"关卡2", "进入", "1"}}));
    for (size_t i = 1; i < calls.size(); ++i)
        EXPECT_LE(calls[i - 1]["frame"].get<long long>(), calls[i]["frame"].get<long long>()) << "call " << i;
    EXPECT_EQ(d["host"]["videoPending"], false) << "every video was answered";

    EXPECT_EQ(d["network"], false);
    EXPECT_EQ(d["host"]["offlineNotice"], true);
    EXPECT_EQ(d["timeScale"], 0) << "the offline notice stops game time";
}
