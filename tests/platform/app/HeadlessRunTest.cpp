/*
 * Whole headless runs of the program are tested here, from start-up to exit, through what they
 * leave behind: the exit code, the error output, the dump, the game log and the data folder. Each
 * run gets a scratch folder for its files, and tests that depend on a scene's content supply their
 * own assets through the VELKARN_ASSETS variable. The stop signal test drives a live process and
 * follows its log to learn when it may act. The DataFolder tests at the end check where the
 * default folder goes and what stands in its way.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <thread>

#include "platform/app/DataFolder.h"
#include "platform/app/ScratchFolder.h"
#include "platform/app/VelkarnProcess.h"

using apptest::RunResult;
using apptest::RunVelkarn;
using apptest::ScratchFolder;
namespace fs = std::filesystem;

namespace {

// An empty text gives null, which a caller's is_object() assertion then reports, where parsing it
// would throw.
nlohmann::json ReadDump(const std::string& path) {
    std::string text = ScratchFolder::Read(path);
    if (text.empty()) return nullptr;
    return nlohmann::json::parse(text);
}

// Masks out the file type and keeps the nine permission bits. The struct starts zeroed, so a path
// that cannot be read gives 0, which matches none of the expected modes.
unsigned Mode(const fs::path& path) {
    struct stat info {};
    stat(path.c_str(), &info);
    return info.st_mode & 0777;
}

bool FileContains(const std::string& path, const std::string& text) {
    return ScratchFolder::Read(path).find(text) != std::string::npos;
}

}  // namespace

TEST(HeadlessRun, StopsAtTheEarlierFrameLimitAndDumps) {
    struct Case {
        std::vector<std::string> args;
        long long frames;
        int fps;
    };
    // Each limit is tried alone and then both together, in either order. The last case turns 0.25
    // s at the default 60 fps into 15 frames, well before the 100 asked for.
    const Case cases[] = {
        {{"--frames", "10"}, 10, 60},
        {{"--seconds", "0.5", "--fps", "20"}, 10, 20},
        {{"--frames", "3", "--seconds", "10"}, 3, 60},
        {{"--seconds", "0.25", "--frames", "100"}, 15, 60},
    };
    for (const Case& c : cases) {
        ScratchFolder scratch;
        // A start-up scene of its own, so the count below does not follow the game's.
        scratch.Write(
            "assets/Scenes/Startup.json",
            R"({"name": "Startup", "objects": [{"name": "Main Camera"}, {"name": "Directional Light"}]})");
        std::vector<std::string> args = {"--headless", "--data-dir", scratch / "data", "--dump",
                                         scratch / "dump.json"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        RunResult run = RunVelkarn(args, {{"VELKARN_ASSETS", scratch / "assets"}});
        SCOPED_TRACE(c.args[0] + " " + c.args[1]);
        ASSERT_EQ(run.exitCode, 0) << run.err;
        nlohmann::json dump = ReadDump(scratch / "dump.json");
        ASSERT_TRUE(dump.is_object());
        EXPECT_EQ(dump["frame"], c.frames);
        // At normal speed both clocks advance by 1/fps for each frame, so 10 frames at 20 fps make
        // 0.5 s. The tolerance absorbs rounding from adding up the steps.
        EXPECT_NEAR(dump["gameTime"].get<double>(), static_cast<double>(c.frames) / c.fps, 1e-5);
        EXPECT_NEAR(dump["unscaledTime"].get<double>(), static_cast<double>(c.frames) / c.fps, 1e-5);
        EXPECT_EQ(dump["timeScale"], 1.0);
        EXPECT_EQ(dump["scene"], "Startup");
        EXPECT_EQ(dump["objects"], 2);  // the start-up scene's camera and light
        EXPECT_EQ(dump["language"], "en");
        EXPECT_EQ(dump["network"], true);
        EXPECT_EQ(dump["store"], nlohmann::json::object());
        EXPECT_FALSE(dump.contains("now")) << "the real clock must stay out of the dump";
    }
}

TEST(HeadlessRun, SameSeedAndScriptGiveIdenticalDumps) {
    ScratchFolder scratch;
    // Both runs must read the very same script, so they also write their middle dump to the same
    // path.
    std::string script = scratch.Write("play.txt",
                                       "store int gold 7\nwait 0.5\ntimescale 0.25\nframes 9\n"
                                       "store string best 第一名\nclock +90\ndump " +
                                           (scratch / "mid-RUN.json") + "\nwait 0.3\n");
    std::vector<std::string> dumps;
    for (const char* runName : {"a", "b"}) {
        std::string mid = scratch / "mid-RUN.json";
        // Seed and start time are fixed so that neither can make the dumps differ. Each run has
        // its own data folder, as the second would otherwise start with the values the first had
        // stored.
        RunResult run = RunVelkarn({"--headless", "--seed", "42", "--now", "2026-12-23T10:00:00",
                                    "--data-dir", scratch / (std::string("data-") + runName), "--script",
                                    script, "--dump", scratch / (std::string("end-") + runName + ".json")});
        ASSERT_EQ(run.exitCode, 0) << run.err;
        // The middle and the final dump are joined into one text per run, so a single comparison
        // covers both.
        dumps.push_back(ScratchFolder::Read(mid) +
                        ScratchFolder::Read(scratch / (std::string("end-") + runName + ".json")));
        // Removed before the next run, so a dump left by the first cannot pass for one written by
        // the second.
        fs::remove(mid);
    }
    // Two empty texts would be equal as well, so this makes sure there was something to compare.
    ASSERT_FALSE(dumps[0].empty());
    EXPECT_EQ(dumps[0], dumps[1]);
}

TEST(HeadlessRun, GarbageStoreIsMovedAsideAndTheRunGoesOn) {
    ScratchFolder scratch;
    scratch.Write("data/progress.db", "this is not a database, it is a shopping list\n");
    RunResult run = RunVelkarn(
        {"--headless", "--frames", "2", "--data-dir", scratch / "data", "--dump", scratch / "dump.json"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    bool movedAside = false;
    // Only the start of the new name is checked, because the part after the dash is not fixed by
    // this test.
    for (const auto& entry : fs::directory_iterator(scratch / "data"))
        movedAside |= entry.path().filename().string().rfind("progress.db.corrupt-", 0) == 0;
    EXPECT_TRUE(movedAside);
    // The run went on with a fresh store, so none of the garbage shows up as a value.
    EXPECT_EQ(ReadDump(scratch / "dump.json")["store"], nlohmann::json::object());
}

TEST(HeadlessRun, WritesGameLogInTheDataFolder) {
    ScratchFolder scratch;
    // The log command takes the rest of its line as the message, spaces included.
    std::string script = scratch.Write("log.txt", "frames 1\nlog the script says hello\n");
    RunResult run = RunVelkarn({"--headless", "--data-dir", scratch / "data", "--script", script});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    std::string log = ScratchFolder::Read(scratch / "data/game.log");
    EXPECT_NE(log.find("scene Startup loaded"), std::string::npos) << log;
    EXPECT_NE(log.find("the script says hello"), std::string::npos) << log;
}

TEST(HeadlessRun, StopSignalFinishesTheFrameAndWritesTheDump) {
    for (int signal : {SIGTERM, SIGINT}) {
        ScratchFolder scratch;
        apptest::VelkarnProcess process(
            {"--headless", "--data-dir", scratch / "data", "--dump", scratch / "dump.json"});
        // Running frames by the time the start-up scene is in the log; no limit, so only the signal ends it.
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!FileContains(scratch / "data/game.log", "scene Startup loaded") &&
               std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        // The scene is logged before the first frame has finished, so a short pause gives the
        // process time to run some. The dump must show at least one.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        process.Signal(signal);
        RunResult run = process.Wait();
        SCOPED_TRACE(signal == SIGTERM ? "SIGTERM" : "SIGINT");
        EXPECT_EQ(run.exitCode, 0) << run.err;
        nlohmann::json dump = ReadDump(scratch / "dump.json");
        ASSERT_TRUE(dump.is_object());
        EXPECT_GE(dump["frame"].get<long long>(), 1);
        // The log also has to say why the run ended, which tells this end apart from a frame
        // limit.
        EXPECT_TRUE(FileContains(scratch / "data/game.log", "(stop signal)"));
    }
}

TEST(HeadlessRun, MissingStartupSceneFailsTheRun) {
    ScratchFolder scratch;
    // The assets folder exists but holds no scenes. As no scene was named on the command line, the
    // problem appears only when the start-up scene is loaded, which gives exit code 1 and not the
    // 2 of a refused argument.
    fs::create_directories(scratch.Path() / "empty-assets");
    RunResult run = RunVelkarn({"--headless", "--frames", "1", "--data-dir", scratch / "data"},
                               {{"VELKARN_ASSETS", scratch / "empty-assets"}});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("start-up scene"), std::string::npos) << run.err;
}

TEST(HeadlessRun, SceneOptionStartsWithThatScene) {
    ScratchFolder scratch;
    // The two scenes hold different numbers of objects, 1 and 3. A count of 3 therefore shows that
    // only the named scene was loaded, as the start-up scene alone would give 1 and both together
    // 4.
    scratch.Write("assets/Scenes/Startup.json", R"({"name": "Startup", "objects": [{"name": "A"}]})");
    scratch.Write("assets/Scenes/Tour/Stage.json",
                  R"({"name": "Tour/Stage", "objects": [{"name": "A"}, {"name": "B"}, {"name": "C"}]})");
    RunResult run = RunVelkarn({"--headless", "--frames", "2", "--scene", "Tour/Stage", "--data-dir",
                                scratch / "data", "--dump", scratch / "dump.json"},
                               {{"VELKARN_ASSETS", scratch / "assets"}});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    nlohmann::json dump = ReadDump(scratch / "dump.json");
    ASSERT_TRUE(dump.is_object());
    EXPECT_EQ(dump["scene"], "Tour/Stage");
    EXPECT_EQ(dump["objects"], 3);
}

TEST(HeadlessRun, BrokenSceneNamedOnTheCommandLineFailsTheRunNamingIt) {
    ScratchFolder scratch;
    scratch.Write("assets/Scenes/Startup.json", R"({"name": "Startup", "objects": []})");
    // The file exists and is valid JSON, so the name passes the command line check. It is the
    // number in place of an object's name that makes loading fail.
    scratch.Write("assets/Scenes/Broken.json", R"({"name": "Broken", "objects": [{"name": 5}]})");
    RunResult run =
        RunVelkarn({"--headless", "--frames", "1", "--scene", "Broken", "--data-dir", scratch / "data"},
                   {{"VELKARN_ASSETS", scratch / "assets"}});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("Broken"), std::string::npos) << run.err;
    // The data folder and its log are already in use when the scene is loaded, so the details can
    // be found there after the failure.
    EXPECT_TRUE(FileContains(scratch / "data/game.log", "Broken.json")) << "the reason is in the log";
}

TEST(DataFolder, DefaultFollowsAbsoluteXdgDataHomeElseHome) {
    struct Case {
        std::string name;
        std::optional<std::string> xdg;  // relative to the scratch folder when it starts with "@"
        std::string expected;            // relative to the scratch folder
        // Folders that the run itself has to create, relative to the scratch folder. Each must be
        // open to its owner alone, and that includes the parents made on the way.
        std::vector<std::string> madePrivate;
    };
    // Only an absolute XDG_DATA_HOME is followed. A relative, empty or missing one falls back to
    // .local/share under HOME, so "xdg/data" without the marker must not decide the place.
    const Case cases[] = {
        {"absolute XDG", "@xdg/data", "xdg/data/velkarn", {"xdg", "xdg/data", "xdg/data/velkarn"}},
        {"relative XDG",
         "xdg/data",
         "home/.local/share/velkarn",
         {"home/.local", "home/.local/share", "home/.local/share/velkarn"}},
        {"empty XDG", "", "home/.local/share/velkarn", {"home/.local/share/velkarn"}},
        {"no XDG", std::nullopt, "home/.local/share/velkarn", {"home/.local/share/velkarn"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScratchFolder scratch;
        fs::create_directories(scratch.Path() / "home");
        // Set by hand to a mode that differs from the 0700 of new folders, so a change made by the
        // run would show up in the last check.
        fs::permissions(scratch.Path() / "home", fs::perms(0750));
        std::optional<std::string> xdg = c.xdg;
        // Drops the marker and puts the scratch folder in front, which makes the path absolute.
        // Other values are passed on exactly as written.
        if (xdg && xdg->rfind("@", 0) == 0) xdg = scratch / xdg->substr(1);
        // No --data-dir is given, so the program has to work out the folder from these two
        // variables.
        RunResult run =
            RunVelkarn({"--headless", "--frames", "1"}, {{"HOME", scratch / "home"}, {"XDG_DATA_HOME", xdg}});
        ASSERT_EQ(run.exitCode, 0) << run.err;
        EXPECT_TRUE(fs::exists(scratch.Path() / c.expected / "game.log"));
        EXPECT_TRUE(fs::exists(scratch.Path() / c.expected / "progress.db"));
        for (const std::string& folder : c.madePrivate)
            EXPECT_EQ(Mode(scratch.Path() / folder), 0700u) << folder;
        EXPECT_EQ(Mode(scratch.Path() / "home"), 0750u) << "a folder that existed keeps its mode";
    }
}

TEST(DataFolder, MakeRefusesAFileInTheWay) {
    ScratchFolder scratch;
    std::string file = scratch.Write("taken", "x");
    std::string error;
    // The new folder would have to lie inside "taken", which is a plain file. The error must name
    // that file, so that the player knows what to move.
    EXPECT_FALSE(DataFolder::Make(file + "/velkarn", error));
    EXPECT_NE(error.find(file), std::string::npos) << error;
    // An empty path is refused with a message of its own, which replaces the earlier text in the
    // same variable.
    EXPECT_FALSE(DataFolder::Make("", error));
    EXPECT_NE(error.find("empty"), std::string::npos) << error;
}
