/*
 * Checks how a table of caps and a set of stored counters decide whether a feature is granted an
 * extra video. The tests drive GetMoreAd and ShowChaping on a plan from the fixture, then read the
 * outcome in two places: the MOREAD counters in the store and the calls the host recorded. A
 * feature's id is both its index in the cap table and the suffix of its counter's key.
 */
#include "game/ads/PlanFixture.h"
#include "platform/app/StateDump.h"

namespace {

class PlanGrants : public PlanFixture {
protected:
    PlanGrants() : plan(MakePlan(false)) {
        // Fifteen entries make 0 to 14 the ids inside the table. Id 3, used by ShowChaping, has a
        // cap of 3, while ids 0 and 4 have a cap of 0.
        plan.MoreAD = {0, 1, 2, 3, 0, 1, 2, 2, 2, 2, 1, 0, 0, 0, 0};  // the plan's example
    }
    PlanManager& plan;
};

TEST_F(PlanGrants, InterstitialsTurnIntoVideosUntilTheCapIsUsed) {
    std::vector<std::string> shown;
    for (int i = 0; i < 4; ++i) {
        host.ClearCalls();
        plan.ShowChaping(false, nullptr, nullptr);
        // Only the last call is kept, because a plain interstitial can be preceded by a
        // data_statistics call, as the next test shows.
        shown.push_back(Methods().back());
        if (i < 3) {
            EXPECT_EQ(store->GetInt("MOREAD3"), i + 1);
        }
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"ShowVideo", "ShowVideo", "ShowVideo", "ShowChaPing"}));
    EXPECT_EQ(store->GetInt("MOREAD3"), 3);
}

TEST_F(PlanGrants, AnInterstitialAskedForAloneLeavesTheCountersAlone) {
    plan.ShowChaping(true, nullptr, nullptr);
    EXPECT_EQ(Methods(), (std::vector<std::string>{"data_statistics", "ShowChaPing"}));
    EXPECT_FALSE(store->HasKey("MOREAD3"));
}

TEST_F(PlanGrants, AQueryUsesAGrantWithoutAVideo) {
    EXPECT_TRUE(plan.GetMoreAd(PlanManager::MORE_QuickClick, true, nullptr, nullptr));
    EXPECT_EQ(store->GetInt("MOREAD10"), 1);
    // The cap at index 10 is 1, so the first query used it up. Queries and video requests draw on
    // the same counter, so the next line is refused too.
    EXPECT_FALSE(plan.GetMoreAd(PlanManager::MORE_QuickClick, true, nullptr, nullptr));
    EXPECT_FALSE(plan.GetMoreAd(PlanManager::MORE_QuickClick, false, nullptr, nullptr));
    EXPECT_TRUE(CallsOf("ShowVideo").empty());
}

TEST_F(PlanGrants, FeaturesOutsideTheTableOrCappedAtZeroAreRefusedAndNotCounted) {
    for (int id : {-1, 15, 1000, 0, 4}) {
        SCOPED_TRACE(id);
        EXPECT_FALSE(plan.GetMoreAd(id, false, nullptr, nullptr));
        EXPECT_FALSE(store->HasKey("MOREAD" + std::to_string(id)));
    }
    EXPECT_TRUE(host.Calls().empty());
}

TEST_F(PlanGrants, GrantsAreCountedForTheLifeOfTheInstallation) {
    EXPECT_TRUE(plan.GetMoreAd(PlanManager::MORE_GameStar, true, nullptr, nullptr));
    // Detached first, so the current pointer never refers to the store that the assignment below
    // destroys. The old store is still alive while the new one opens, so the count must already be
    // on disk by then.
    Store::SetCurrent(nullptr);
    store = Store::Open(dataDir + "/data");  // the next launch
    Store::SetCurrent(store.get());
    EXPECT_FALSE(plan.GetMoreAd(PlanManager::MORE_GameStar, true, nullptr, nullptr));
}

TEST_F(PlanGrants, AGrantedVideoRunsItsCallerSuccessOrFailureOnce) {
    struct Case {
        HostMode mode;
        int successes;
        int failures;
    };
    for (Case c : {Case{HostMode::Success, 1, 0}, Case{HostMode::Fail, 0, 1}}) {
        host.SetMode(c.mode);
        store->DeleteKey("MOREAD2");
        int successes = 0, failures = 0;
        EXPECT_TRUE(plan.GetMoreAd(
            PlanManager::MORE_GameEnd, false, [&] { ++successes; }, [&] { ++failures; }));
        // Running several frames also exposes a callback that runs more than once.
        Frames(3);
        EXPECT_EQ(successes, c.successes);
        EXPECT_EQ(failures, c.failures);
        EXPECT_TRUE(CallsOf("data_statistics").empty());  // this road reports nothing
    }
}

TEST_F(PlanGrants, TheDumpShowsCapsCountersAndHostCalls) {
    plan.ShowChaping(false, nullptr, nullptr);
    nlohmann::json dump = StateDump::Build(engine);
    EXPECT_EQ(dump["plan"]["MoreAD"], nlohmann::json(plan.MoreAD));
    EXPECT_EQ(dump["plan"]["MOREAD"]["3"], 1);
    EXPECT_EQ(dump["plan"]["fetch"], "not asked");
    ASSERT_EQ(dump["host"]["calls"].size(), 1u);
    EXPECT_EQ(dump["host"]["calls"][0]["method"], "ShowVideo");
    EXPECT_EQ(dump["host"]["videoPending"], true);
    EXPECT_EQ(dump["timeScale"], 1);
}

}  // namespace
