/*
 * The script language is tested at three depths: the whole program as a child process, judged by
 * exit code, error output and JSON dumps; the parser alone; and a parsed script run against a fake
 * host that records what it is asked for. Parsing yields either a script or a list of errors that
 * begin with file and line. Running goes through the lines in order, sending frames, dumps and
 * time scale to the host and the UI commands to its hooks, and returns how the script ended. A
 * line that fails in the run puts its message in the error string passed in.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "platform/app/App.h"
#include "platform/app/ScratchFolder.h"
#include "platform/app/VelkarnProcess.h"
#include "platform/app/detail/FrameCount.h"
#include "platform/log/Log.h"

using apptest::RunResult;
using apptest::RunVelkarn;
using apptest::ScratchFolder;

namespace {

// Empty text gives a null value, since parse would throw on it; the caller can then fail with an
// ordinary expectation.
nlohmann::json ReadDump(const std::string& path) {
    std::string text = ScratchFolder::Read(path);
    return text.empty() ? nlohmann::json() : nlohmann::json::parse(text);
}

// The shape a stored value has in a dump: Entry("int", 3) is {"kind": "int", "value": 3}.
nlohmann::json Entry(const char* kind, nlohmann::json value) {
    return {{"kind", kind}, {"value", value}};
}

// Stands in for the application: counts frames, can end the run, and carries hooks a
// test fills as the UI and input systems will.
class FakeHost : public ScriptHost {
public:
    // One entry for each request, not for each frame, and RunSeconds adds to it too because it
    // goes through RunFrames.
    std::vector<long long> frameRuns;
    // The frames left before the host ends the run. Using up the last one counts as the end, so a
    // budget of 3 does not survive a request for 3.
    long long framesBeforeStop = -1;  // -1: never stops
    // Dumps, time scales and the tests' hooks all write to this one list, so comparing it checks
    // their order across kinds.
    std::vector<std::string> calls;
    AutomationHooks hooks;

    bool RunFrames(long long count) override {
        frameRuns.push_back(count);
        if (framesBeforeStop < 0) return true;
        framesBeforeStop -= count;
        return framesBeforeStop > 0;
    }
    // Fixed frames of 1/20 s, as a headless run at --fps 20.
    bool RunSeconds(double seconds) override { return RunFrames(detail::FramesFor(seconds, 20)); }
    // Only notes the path: no file is written, and the call cannot fail.
    bool WriteDump(const std::string& path, std::string&) override {
        calls.push_back("dump " + path);
        return true;
    }
    // std::to_string prints six decimals, so a scale of 2 is recorded as "timescale 2.000000".
    void SetTimeScale(float scale) override { calls.push_back("timescale " + std::to_string(scale)); }
    // Returned by reference, so the script calls the functions the test has put into this host.
    AutomationHooks& Hooks() override { return hooks; }
};

// Reports parse errors as test failures but still returns the empty optional, so a caller checks
// the result before using it.
std::optional<AutomationScript> ParseOrFail(const std::string& text) {
    std::vector<std::string> errors;
    std::optional<AutomationScript> script = AutomationScript::Parse(text, "s.txt", errors);
    for (const std::string& error : errors) ADD_FAILURE() << error;
    return script;
}

}  // namespace

TEST(AutomationScript, CommandsShapeTheDump) {
    ScratchFolder scratch;
    // The stores, timescale, network and clock lines take no frames. The first dump thus falls
    // after 5 + 10 = 15 frames, and the run ends at 17.
    std::string script = scratch.Write("play.txt",
                                       "# the player's progress\n"
                                       "store int gold 3\n"
                                       "store float speed 1.5\n"
                                       "store string name 星 runner \"the first\"\n"
                                       "\n"
                                       "frames 5\n"
                                       "timescale 0.5\n"
                                       "wait 1\n"
                                       "network off\n"
                                       "clock +3600\n"
                                       "dump " +
                                           (scratch / "mid.json") +
                                           "\n"
                                           "frames 2\n"
                                           "quit\n"
                                           "frames 100\n");
    // At 10 fps each frame is 0.1 s, and a pinned start time makes the dumped time of day
    // predictable to the millisecond.
    RunResult run = RunVelkarn({"--headless", "--fps", "10", "--now", "2026-12-23T10:00:00", "--data-dir",
                                scratch / "data", "--script", script, "--dump", scratch / "end.json"});
    ASSERT_EQ(run.exitCode, 0) << run.err;

    nlohmann::json mid = ReadDump(scratch / "mid.json");
    // Stops here when the dump is missing, because get<double>() on the null values below would
    // throw.
    ASSERT_TRUE(mid.is_object());
    EXPECT_EQ(mid["frame"], 15);  // 5 frames, then 1 s at 10 fps
    // Five frames of 0.1 s at full speed give 0.5 s, then ten at half speed give 0.05 s each, 1.0
    // s in all. The tolerance is for rounding in the sum.
    EXPECT_NEAR(mid["gameTime"].get<double>(), 0.5 + 10 * 0.05, 1e-5);
    // Unscaled time ignores the half speed: 15 frames of 0.1 s. The time of day below follows this
    // one, not the game time.
    EXPECT_NEAR(mid["unscaledTime"].get<double>(), 1.5, 1e-5);
    EXPECT_EQ(mid["timeScale"], 0.5);
    EXPECT_EQ(mid["network"], false);
    EXPECT_EQ(mid["now"], "2026-12-23T11:00:01.500");  // pinned + 1.5 s of frames + the hour
    // A string value is the rest of the line after the key, with its inner spaces and quotation
    // marks kept.
    nlohmann::json store = {{"gold", Entry("int", 3)},
                            {"name", Entry("string", "星 runner \"the first\"")},
                            {"speed", Entry("float", 1.5)}};
    EXPECT_EQ(mid["store"], store);

    nlohmann::json end = ReadDump(scratch / "end.json");
    EXPECT_EQ(end["frame"], 17) << "quit ends the run before the last line";
    // The two last frames add 0.2 s to the earlier 1.5 s, still unslowed by the time scale.
    EXPECT_EQ(end["now"], "2026-12-23T11:00:01.700");
}

// The limit of 4 frames falls inside the script's first line of 10, so its dump line is not
// reached. Ending this way is a success, and the dump asked for on the command line is still
// written.
TEST(AutomationScript, FrameLimitEndsTheScriptEarly) {
    ScratchFolder scratch;
    std::string script = scratch.Write("long.txt", "frames 10\ndump " + (scratch / "late.json") + "\n");
    RunResult run = RunVelkarn({"--headless", "--frames", "4", "--data-dir", scratch / "data", "--script",
                                script, "--dump", scratch / "end.json"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_FALSE(std::filesystem::exists(scratch / "late.json"));
    EXPECT_EQ(ReadDump(scratch / "end.json")["frame"], 4);
}

TEST(AutomationScript, BadLineExitsWithFileAndLine) {
    struct Case {
        std::string line;
        // Looked for inside the error output, so it may be just the start of a long message, as
        // with the list of key names.
        std::string message;
    };
    // A wrong number of words is answered with the command's form, a wrong value with the range
    // and the value as typed. "1e308" is a valid double and fails only on the range; 3000000000 is
    // too large for a 32-bit integer.
    const Case cases[] = {
        {"jump 3", "unknown command \"jump\""},
        {"wait", "wait: expected \"wait SECONDS\""},
        {"wait soon", "wait: expected a number of seconds from 0 to 86400, got \"soon\""},
        {"wait 1e308", "wait: expected a number of seconds from 0 to 86400, got \"1e308\""},
        {"frames 0", "frames: expected a whole number above 0, got \"0\""},
        {"frames 1.5", "frames: expected a whole number above 0, got \"1.5\""},
        {"drag 10 up 0.5", "drag: expected a number for DY (-100000 to 100000), got \"up\""},
        {"drag 10 20", "drag: expected \"drag DX DY SECONDS\""},
        {"key", "key: expected \"key NAME\""},
        {"key NoSuchKey", "key: expected a key name (A to Z, 0 to 9, F1 to F12, Space"},
        {"store bool flag 1", "store: expected int, float or string, got \"bool\""},
        {"store int gold lots",
         "store: expected a whole number from -2147483648 to 2147483647, got \"lots\""},
        {"store int gold 3000000000",
         "store: expected a whole number from -2147483648 to 2147483647, got \"3000000000\""},
        {"store int gold", "store: expected one value after the key, got \"\""},
        {"store float speed fast", "store: expected a number a float holds, got \"fast\""},
        {"store string", "store: expected a key after string"},
        {"network maybe", "network: expected on or off, got \"maybe\""},
        {"clock 3600", "clock: expected +SECONDS"},
        {"clock +-5", "clock: expected +SECONDS"},
        {"timescale 1e20", "timescale: expected a time scale from 0 to 100, got \"1e20\""},
        {"quit now", "quit: expected \"quit\""},
        {"dump", "dump: expected \"dump FILE\""},
    };
    for (const Case& c : cases) {
        // A folder for each case, so a data folder found at the end can come only from this run.
        ScratchFolder scratch;
        // The tested line is the third, after a comment, so the ":3:" expected below also shows
        // that comment lines are counted.
        std::string script = scratch.Write("bad.txt", "frames 1\n# a comment\n" + c.line + "\nframes 1\n");
        RunResult run = RunVelkarn({"--headless", "--data-dir", scratch / "data", "--script", script});
        SCOPED_TRACE(c.line);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_NE(run.err.find(script + ":3: " + c.message), std::string::npos) << run.err;
        EXPECT_FALSE(std::filesystem::exists(scratch / "data"))
            << "the script is checked before anything runs";
    }
}

// Values past the bounds a human script needs, and the words around them; read by the
// parser alone (the binary's handling of a bad line is shown above).
TEST(AutomationScript, ValuesAreBoundedAndCommentsMayTrailALine) {
    struct Case {
        std::string line;
        std::string error;  // "" when the line is good
    };
    // Limits are inclusive: 86400 passes and 86400.5 does not. 1e39 fits a double but is above the
    // largest float, about 3.4e38. Key names match in either case. A # starts a comment only after
    // a space or tab, so "Level#2" stays whole.
    const Case cases[] = {
        {"wait 86400", ""},
        {"wait 86400.5", "wait: expected a number of seconds from 0 to 86400, got \"86400.5\""},
        {"wait -1", "wait: expected a number of seconds from 0 to 86400, got \"-1\""},
        {"drag 1e308 0 1", "drag: expected a number for DX (-100000 to 100000), got \"1e308\""},
        {"drag 0 0 1e9", "drag: expected a number of seconds from 0 to 86400, got \"1e9\""},
        {"timescale 100", ""},
        {"timescale 100.01", "timescale: expected a time scale from 0 to 100, got \"100.01\""},
        {"timescale -1", "timescale: expected a time scale from 0 to 100, got \"-1\""},
        {"clock +315360000", ""},
        {"clock +1e308", "clock: expected +SECONDS up to +315360000"},
        {"store float speed 1e39", "store: expected a number a float holds, got \"1e39\""},
        {"key space", ""},
        {"key F12", ""},
        {"key f3", ""},
        {"key PageDown", ""},
        {"key q", ""},
        {"key F13", "key: expected a key name"},
        {"key F0", "key: expected a key name"},
        {"key Spacebar", "key: expected a key name"},
        {"wait 1 # the intro", ""},
        {"frames 2\t# tab before it", ""},
        {"timescale 3 #fast", ""},
        {"key Space # start", ""},
        {"wait 1 2 # too many", "wait: expected \"wait SECONDS\""},
        {"click Level#2", ""},
    };
    for (const Case& c : cases) {
        std::vector<std::string> errors;
        std::optional<AutomationScript> script = AutomationScript::Parse(c.line + "\n", "s.txt", errors);
        // A good line must give exactly one command, so a line that is silently dropped fails as
        // well.
        if (c.error.empty()) {
            EXPECT_TRUE(script && script->CommandCount() == 1)
                << c.line << ": " << ::testing::PrintToString(errors);
            continue;
        }
        // Exactly one error for one bad line, checked before the list is indexed.
        ASSERT_EQ(errors.size(), 1u) << c.line;
        // rfind with position 0 looks only at the start of the text, which makes this a "begins
        // with" test.
        EXPECT_EQ(errors[0].rfind("s.txt:1: " + c.error, 0), 0u) << errors[0];
    }
}

TEST(AutomationScript, ATrailingCommentLeavesTheTextBeforeIt) {
    FakeHost host;
    // The hook writes to the host it is stored in, so its entries join the host's own.
    host.hooks.click = [&](const std::string& name, std::string&) {
        host.calls.push_back("click " + name);
        return true;
    };
    // The spaces before the # go with the comment while the space inside "Play Button" stays; the
    // hook must get the name without a trailing blank.
    std::optional<AutomationScript> script =
        ParseOrFail("click Play Button   # the big one\nlog Level#2 # done\n");
    ASSERT_TRUE(script);
    // In place before Run, since the log line writes its text while the script is running.
    LogCapture captured;
    std::string error;
    EXPECT_EQ(script->Run(host, error), ScriptEnd::Finished) << error;
    EXPECT_EQ(host.calls, (std::vector<std::string>{"click Play Button"}));
    EXPECT_NE(captured.Text().find("Level#2"), std::string::npos) << captured.Text();
    EXPECT_EQ(captured.Text().find("done"), std::string::npos) << captured.Text();
}

TEST(AutomationScript, ReportsEveryBadLineAtOnce) {
    std::vector<std::string> errors;
    std::optional<AutomationScript> script =
        AutomationScript::Parse("wait x\r\nframes 2\r\n\r\n  fly away\r\nnetwork\r\n", "many.txt", errors);
    // A single bad line is enough to refuse the whole script; the good "frames 2" does not survive
    // alone.
    EXPECT_FALSE(script.has_value());
    ASSERT_EQ(errors.size(), 3u);
    EXPECT_EQ(errors[0].rfind("many.txt:1: wait:", 0), 0u) << errors[0];
    EXPECT_EQ(errors[1].rfind("many.txt:4: unknown command \"fly\"", 0), 0u) << errors[1];
    EXPECT_EQ(errors[2].rfind("many.txt:5: network:", 0), 0u) << errors[2];
}

TEST(AutomationScript, UiCommandsReachTheirSystems) {
    // The UI and input systems answer click, drag and key; headless runs have no renderer.
    struct Case {
        std::string line;
        int exitCode;
        std::string message;  // on a failure
    };
    const Case cases[] = {
        {"click Play Button", 1, "click Play Button: no active UI object of that name on an enabled canvas"},
        {"drag 10 0 0.5", 0, ""},
        {"key Escape", 0, ""},
        {"screenshot shot.png", 1, "screenshot shot.png: no renderer in this build"},
    };
    for (const Case& c : cases) {
        ScratchFolder scratch;
        std::string script = scratch.Write("ui.txt", "frames 1\n" + c.line + "\nframes 5\n");
        // Both kinds of case ask for a final dump, which is written even when the script fails.
        RunResult run = RunVelkarn({"--headless", "--data-dir", scratch / "data", "--script", script,
                                    "--dump", scratch / "end.json"});
        SCOPED_TRACE(c.line);
        EXPECT_EQ(run.exitCode, c.exitCode) << run.err;
        // Lines that succeed have no message to look for.
        if (c.exitCode == 0) continue;
        EXPECT_NE(run.err.find(script + ":2: " + c.message), std::string::npos) << run.err;
        // One frame ran before the failing line, and the five after it did not.
        EXPECT_EQ(ReadDump(scratch / "end.json")["frame"], 1) << "the run stops at the failed line";
    }
}

TEST(AutomationScript, HooksGetTheirArgumentsAndDragRunsItsFrames) {
    FakeHost host;
    host.hooks.click = [&](const std::string& name, std::string&) {
        host.calls.push_back("click " + name);
        return true;
    };
    // The hook receives the duration but runs no frames itself; the script asks the host for those
    // once the hook has returned true.
    host.hooks.drag = [&](float dx, float dy, float seconds, std::string&) {
        host.calls.push_back("drag " + std::to_string(dx) + " " + std::to_string(dy) + " " +
                             std::to_string(seconds));
        return true;
    };
    host.hooks.key = [&](const std::string& name, std::string&) {
        host.calls.push_back("key " + name);
        return true;
    };
    host.hooks.screenshot = [&](const std::string& path, std::string&) {
        host.calls.push_back("screenshot " + path);
        return true;
    };
    // Names and paths run to the end of the line, so "Play Button" and "shots/a b.png" arrive with
    // their spaces.
    auto script = ParseOrFail(
        "click Play Button\ndrag 12 -4 0.5\nkey Space\nscreenshot shots/a b.png\ntimescale 2\nwait 0.25\n"
        "dump out/x.json\nwait 0\n");
    ASSERT_TRUE(script);
    std::string error;
    EXPECT_EQ(script->Run(host, error), ScriptEnd::Finished) << error;
    // The two waits are missing here because they reach the host as frames and are seen in
    // frameRuns. Comparing whole lists also catches an extra or repeated call.
    std::vector<std::string> calls = {"click Play Button",  "drag 12.000000 -4.000000 0.500000",
                                      "key Space",          "screenshot shots/a b.png",
                                      "timescale 2.000000", "dump out/x.json"};
    EXPECT_EQ(host.calls, calls);
    // A wait of 0 still makes its request, for 0 frames.
    EXPECT_EQ(host.frameRuns, (std::vector<long long>{10, 5, 0}));  // 0.5 s and 0.25 s at 20 fps, then none
}

TEST(AutomationScript, HookFailureNamesTheLine) {
    FakeHost host;
    // The hook gives only the reason; the script puts file, line number and the line's own text in
    // front of it.
    host.hooks.drag = [](float, float, float, std::string& error) {
        error = "no pointer over the game view";
        return false;
    };
    auto script = ParseOrFail("frames 1\ndrag 1 2 3\nframes 1\n");
    ASSERT_TRUE(script);
    std::string error;
    EXPECT_EQ(script->Run(host, error), ScriptEnd::Failed);
    EXPECT_EQ(error, "s.txt:2: drag 1 2 3: no pointer over the game view");
    // Just the first line's frame: the 3 seconds of a refused drag are not run, nor is the line
    // after it.
    EXPECT_EQ(host.frameRuns, std::vector<long long>{1});
}

TEST(AutomationScript, EndsWhereTheHostStopsTheRun) {
    FakeHost host;
    host.framesBeforeStop = 3;
    // At 20 fps the wait is 2 frames. The budget of 3 leaves 1 after the first line, so the host
    // goes on; the wait then overruns it and the host says stop.
    auto script = ParseOrFail("frames 2\nwait 0.1\ndump a.json\nquit\n");
    ASSERT_TRUE(script);
    std::string error;
    EXPECT_EQ(script->Run(host, error), ScriptEnd::Stopped);
    EXPECT_TRUE(host.calls.empty()) << "nothing after the frames that hit the limit";

    // A new host with no frame budget, so the end can come only from the quit line.
    FakeHost quitting;
    // The parsed script is a temporary that lives to the end of this expression, long enough for
    // Run.
    EXPECT_EQ(ParseOrFail("quit\ndump b.json\n")->Run(quitting, error), ScriptEnd::Quit);
    EXPECT_TRUE(quitting.calls.empty());
}
