#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <regex>
#include <string>

#include "game/scenarios/ScenarioRun.h"
#include "platform/store/Store.h"

namespace {

int Count(const std::string& log, const std::string& part) {
    int found = 0;
    for (size_t at = log.find(part); at != std::string::npos; at = log.find(part, at + 1)) ++found;
    return found;
}

}  // namespace

// A week of daily visits in one launch, the clock moved on a day at a time: each day the
// sign-in pays its day, the free spin pays a sector, a level is won, two chests open. Every coin the game
// announced is in the stored gold, and nothing more.
TEST(RewardsWeek, SevenDaysOfSignInSpinAndWinAddUpInTheStoredGold) {
    RunFolder folder;
    ASSERT_FALSE(folder.path.empty());
    std::string day = ReadFile(VELKARN_SOURCE_DIR "/tests/scenarios/rewards_day.txt");
    auto numbered = [&](int n) { return std::regex_replace(day, std::regex("DAY"), std::to_string(n)); };
    std::string script = "store int Velkarn_Gold 0\nstore int Velkarn_Level 1\nwait 6\n";
    for (int n = 1; n <= 7; ++n) script += numbered(n);
    nlohmann::json d = RunScriptText(folder, script, "--host success --now 2026-12-21T09:00:00");
    ASSERT_TRUE(d.is_object()) << "no dump";
    std::string log = ReadFile(folder.path + "/data/game.log");
    EXPECT_EQ(Count(log, "领取金币:"), 7) << "a sign-in each day";
    EXPECT_EQ(Count(log, "转盘奖励："), 7) << "a spin each day";
    EXPECT_EQ(Count(log, "获得金币:"), 14) << "two chests each day";
    int signIn = Sum(Announced(log, "领取金币:"));
    int chests = Sum(Announced(log, "获得金币:"));
    int roulette = Sum(Announced(log, "转盘奖励："));
    int payouts = 0;
    for (int n = 1; n <= 7; ++n) {
        nlohmann::json won = ScriptDump(folder, "won_" + std::to_string(n) + ".json");
        ASSERT_TRUE(won.is_object()) << "day " << n << " wrote no dump";
        EXPECT_EQ(won["level"]["number"], 1) << "day " << n;
        payouts += won["win"]["GoldNum"].get<int>();
    }
    std::unique_ptr<Store> store = Store::Open(folder.path + "/data");
    ASSERT_TRUE(store);
    EXPECT_EQ(store->GetInt("loginDays"), 7);
    EXPECT_EQ(store->GetInt("Velkarn_Gold"), signIn + roulette + chests + payouts)
        << "sign-in " << signIn << ", roulette " << roulette << ", chests " << chests << ", levels "
        << payouts;
    EXPECT_EQ(d["rewards"]["signInDay"], 7);
    EXPECT_EQ(d["rewards"]["takenToday"], false) << "the dump is on the eighth morning";
    EXPECT_EQ(d["rewards"]["today"], "2026-12-28");
}
