#include <gtest/gtest.h>

#include <algorithm>
#include <future>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "BotRun.h"
#include "Playthrough.h"

namespace {

// Gold earned in `level`: what its runs and their end screens paid, lost runs included; the
// reward panels' gifts are no pay of the level's.
int Earned(const nlohmann::json& dump, int level) {
    int earned = 0;
    for (const nlohmann::json& run : playthrough::RunsOf(dump, level)) earned += run["earned"].get<int>();
    return earned;
}

// `level` once from a fresh store with the default upgrades: "won" or "failed".
std::string DefaultOutcome(int level) {
    RunFolder folder;
    // Five minutes of game time bound a run of one level, as in scripts/balance.
    nlohmann::json d = Play(folder, "store int Velkarn_Level " + std::to_string(level) + "\nwait 300\n",
                            std::string("--now ") + playthrough::Now +
                                " --autoplay-plan 'spend=none tries=1 until=" + std::to_string(level) + "'");
    if (!d.is_object() || !d["autoplay"].is_array() || d["autoplay"].empty()) return "not over";
    return d["autoplay"][0]["outcome"];
}

}  // namespace

// The plain spender wins every level in order; a level it loses it plays again and wins.
TEST(Playthrough, EveryLevelIsWonInOrderALostOneOnItsRetry) {
    const nlohmann::json& d = playthrough::Plain();
    ASSERT_TRUE(d.is_object() && d["autoplay"].is_array()) << "no playthrough";
    int expected = 1;
    bool lostLast = false;
    for (const nlohmann::json& run : d["autoplay"]) {
        ASSERT_EQ(run["level"], expected)
            << (lostLast ? "a lost level is played again" : "levels go in order");
        lostLast = run["outcome"] == "failed";
        if (!lostLast) ++expected;
    }
    EXPECT_EQ(expected, playthrough::LastLevel + 1) << "every level won";
}

// The curve the level values are meant to draw for the plain spender: runs of 25 to 60 s, more
// gold for each ten levels than for the ten before, something new to buy every one or two
// levels up to level 15 and every two or three after; and the default upgrades lose at least a
// third of the levels from 20 on, so the upgrades are felt.
TEST(Playthrough, TheCurveRisesAndTheUpgradesAreFelt) {
    const nlohmann::json& d = playthrough::Plain();
    ASSERT_TRUE(d.is_object() && d["autoplay"].is_array()) << "no playthrough";
    std::vector<int> bought;
    for (const nlohmann::json& run : d["autoplay"]) {
        float seconds = run["seconds"];
        EXPECT_TRUE(seconds >= 25 && seconds <= 60)
            << "level " << run["level"] << " lasted " << seconds << " s";
        if (!run["bought"].empty()) bought.push_back(run["level"]);
    }
    int previous = -1;
    for (int first = 1; first <= playthrough::LastLevel; first += 10) {
        int sum = 0, count = 0;
        for (int level = first; level < first + 10 && level <= playthrough::LastLevel; ++level, ++count)
            sum += Earned(d, level);
        EXPECT_GT(sum / count, previous) << "gold per level from level " << first;
        previous = sum / count;
    }
    ASSERT_FALSE(bought.empty()) << "nothing bought";
    for (size_t i = 1; i < bought.size(); ++i)
        EXPECT_LE(bought[i] - bought[i - 1], bought[i] <= 15 ? 2 : 3)
            << "no purchase between levels " << bought[i - 1] << " and " << bought[i];
    EXPECT_LE(bought.front(), 2) << "the first purchase";
    EXPECT_GE(bought.back(), playthrough::LastLevel - 3) << "the last purchase";
    // Two games at a time: the CI machine has two cores.
    int lost = 0, played = 0;
    for (int level = 20; level <= playthrough::LastLevel; level += 2) {
        std::vector<std::future<std::string>> runs;
        for (int l = level; l < level + 2 && l <= playthrough::LastLevel; ++l)
            runs.push_back(std::async(std::launch::async, DefaultOutcome, l));
        for (auto& run : runs) {
            lost += run.get() == "failed";
            ++played;
        }
    }
    EXPECT_GE(3 * lost, played) << lost << " of " << played
                                << " levels from 20 on lost with the default upgrades";
}
