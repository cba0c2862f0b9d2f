#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "game/StoreShell.h"
#include "game/scenarios/ScenarioRun.h"

// The real program with a host that answers every video: a won level deals the card flop
// (two free cards and one by video), the way home opens the chests (two keys and one more
// for a video), and the online reward at home is taken doubled. The stored gold, read
// with the sqlite3 shell, is the sign-in's, the payout's and what the panels showed.
TEST(RewardPanelsScenario, TheFlopTheChestsAndTheOnlineRewardPayWhatTheyShowed) {
    RunFolder folder;
    ASSERT_FALSE(folder.path.empty());
    nlohmann::json d =
        RunScenario(folder, "reward_panels.txt", "", "--host success --now 2026-12-21T09:00:00");
    ASSERT_TRUE(d.is_object()) << "no dump";
    nlohmann::json won = ScriptDump(folder, "won.json"), flop = ScriptDump(folder, "flop.json");
    nlohmann::json box = ScriptDump(folder, "box.json"), online = ScriptDump(folder, "online.json");
    ASSERT_TRUE(won.is_object() && flop.is_object() && box.is_object() && online.is_object());

    const nlohmann::json& cards = flop["rewards"]["flop"];
    EXPECT_EQ(cards["turned"], 3);
    int shownOnCards = 0;
    for (const nlohmann::json& amount : cards["amounts"]) shownOnCards += amount.get<int>();
    EXPECT_LT(cards["amounts"][2].get<int>(), cards["amounts"][0].get<int>()) << "turned first, smaller";
    EXPECT_LT(cards["amounts"][0].get<int>(), cards["amounts"][1].get<int>()) << "the video card, largest";

    const nlohmann::json& chests = box["rewards"]["boxes"];
    EXPECT_EQ(chests["opened"], 3);
    EXPECT_EQ(chests["keys"], 0);
    int onlineShown = online["rewards"]["online"]["amount"].get<int>();
    EXPECT_GE(onlineShown, 30);

    std::string log = ReadFile(folder.path + "/data/game.log");
    EXPECT_EQ(Sum(Announced(log, "获得金币：")), shownOnCards) << "the flop credits what its cards show";
    std::vector<int> boxAndOnline = Announced(log, "获得金币:");
    ASSERT_EQ(boxAndOnline.size(), 4u) << "three chests and the online reward, once each";
    EXPECT_EQ(boxAndOnline.back(), 2 * onlineShown) << "doubled";
    int signIn = Sum(Announced(log, "领取金币:"));
    int payout = won["win"]["GoldNum"].get<int>();
    std::string stored = StoredOnDisk(folder.path + "/data/progress.db", "Velkarn_Gold");
    EXPECT_EQ(stored, std::to_string(signIn + payout + shownOnCards + Sum(boxAndOnline)))
        << "sign-in " << signIn << ", payout " << payout << ", cards " << shownOnCards
        << ", chests and online " << Sum(boxAndOnline);
    EXPECT_EQ(d["rewards"]["online"]["amount"], 0) << "claimed";
    EXPECT_EQ(StoredOnDisk(folder.path + "/data/progress.db", "onlygold"), "0");
}
