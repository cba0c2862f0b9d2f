/*
 * Checks that the space key starts a run exactly where the home screen's start button could. The
 * fixture tests build a game in the process, feed a key through UiAutomation and look at the
 * game's flags and panels. The last test launches the real program with a script and reads the run
 * state from the JSON dump it writes.
 */
#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <nlohmann/json.hpp>

#include "game/crowd/RunFixture.h"
#include "platform/ui/UiAutomation.h"

class RunStart : public RunFixture {
protected:
    // What the automation script's `key NAME` line does.
    void PressKey(const std::string& name) {
        std::string error;
        // A failed ASSERT leaves only this helper, so the calling test goes on and reports its own
        // checks as well.
        ASSERT_TRUE(UiAutomation::Key(name, error)) << error;
        Frames(2);
    }
};

TEST_F(RunStart, SpaceKeyStartsTheRunAsTheStartButtonWould) {
    WriteLevel(250);
    MakeGame();
    // Set beforehand, so that finding it false later proves the start cleared it.
    game->CloseSkinPanel = true;
    ASSERT_TRUE(panels["MainPanel"]->ActiveSelf()) << "the home screen waits";
    game->TeammateList.push_back(Create("Stickman"));  // a crowd, or the run is lost at once
    Vector3 from = LeaderAt();
    PressKey("space");
    EXPECT_TRUE(game->IsGamePlay);
    EXPECT_TRUE(game->IsGame);
    EXPECT_FALSE(game->CloseSkinPanel);
    EXPECT_FALSE(panels["MainPanel"]->ActiveSelf());
    EXPECT_TRUE(panels["BattlePanel"]->ActiveSelf());
    Frames(10);
    EXPECT_GT(LeaderAt().z, from.z + 0.5f) << "the leader runs";
}

TEST_F(RunStart, NoStartWhereTheStartButtonCannotBePressed) {
    // `arrange` runs on a finished game and spoils one condition for starting.
    struct Case {
        const char* name;
        std::function<void()> arrange;
        const char* key;
    };
    // The first row leaves the game startable and changes only the key; the others press the right
    // key with one condition broken.
    const Case cases[] = {
        {"another key", [] {}, "Return"},
        {"home screen hidden behind another screen", [this] { panels["MainPanel"]->SetActive(false); },
         "space"},
        {"run already lost", [this] { game->IsFail = true; }, "space"},
        {"no level loaded", [this] { DestroyImmediate(game->LeveObj.Get()); }, "space"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteLevel(250);
        MakeGame();
        c.arrange();
        // Read after `arrange`, since one case hides the home screen itself. The key press must
        // leave it as it was, shown or hidden.
        bool homeShown = panels["MainPanel"]->ActiveSelf();
        PressKey(c.key);
        EXPECT_FALSE(game->IsGamePlay);
        EXPECT_FALSE(game->IsGame);
        EXPECT_EQ(panels["MainPanel"]->ActiveSelf(), homeShown);
        EXPECT_FALSE(panels["BattlePanel"]->ActiveSelf());
        // The next case builds its own game; this one's goes first.
        for (GameObject* root : engine.GetScene().Roots()) Destroy(*root);
        // Destroy needs a frame to take effect.
        Frames(1);
    }
}

// The real program and its scenes: the script's `key space` reaches the run starter
// through the engine's input, as a key on the desktop does.
TEST(RunStartScript, KeySpaceStartsTheRunOfTheRealGame) {
    std::string pattern = (std::filesystem::temp_directory_path() / "velkarn-runstart-XXXXXX").string();
    // mkdtemp replaces the X's in place, so it needs the string's own writable buffer, and
    // `pattern` then holds the real path.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    std::string folder = pattern;
    struct Case {
        const char* name;
        const char* script;
        bool started;
    };
    // The row without a key shows that waiting alone does not start a run, so the second row's
    // result is due to the key.
    const Case cases[] = {
        {"no key", "wait 3\n", false},
        {"space", "wait 3\nkey space\nwait 1\n", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string script = folder + "/script.txt";
        std::ofstream(script) << c.script;
        std::string dump = folder + "/dump.json";
        // Otherwise a launch that wrote nothing would be judged by the dump of the case before.
        std::filesystem::remove(dump);
        // The inherited VELKARN_ASSETS is dropped so the caller's environment cannot steer the
        // launch. `timeout` ends a hung program after 120 seconds with a non-zero status, which
        // the check below turns into a failure.
        std::string command = "env -u VELKARN_ASSETS timeout 120 '" + std::string(VELKARN_BINARY) +
                              "' --headless --script '" + script + "' --dump '" + dump + "' --data-dir '" +
                              folder + "/data' > '" + folder + "/out.txt' 2>&1";
        ASSERT_EQ(std::system(command.c_str()), 0) << "see " << folder << "/out.txt";
        std::ifstream in(dump);
        // With exceptions switched off, a missing or broken dump yields a discarded value, which
        // is not an object and fails the next check.
        nlohmann::json state = nlohmann::json::parse(in, nullptr, false);
        ASSERT_TRUE(state.is_object()) << "no dump written";
        EXPECT_EQ(state["run"]["IsGamePlay"], c.started);
        EXPECT_EQ(state["run"]["IsGame"], c.started);
        ASSERT_TRUE(state["leader"].is_object()) << "the dump shows the crowd leader of the loaded level";
        EXPECT_EQ(state["leader"]["position"].size(), 3u);
    }
    // The error_code form does not throw. A failed ASSERT returns before this, so the folder with
    // out.txt is still there to read.
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}
