/*
 * These tests cover how arguments and environment variables turn into either AppSettings or an
 * error text with an exit code. Most call the parser directly through ParseLine, with an
 * environment given by the test so that the machine's own locale and folders have no say. The ones
 * that care about printed output, exit codes or files left on disk start the real program with
 * RunVelkarn. The last test fills AppSettings by hand and checks how frames, seconds and fps
 * combine into one limit.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>

#include "platform/app/App.h"
#include "platform/app/ScratchFolder.h"
#include "platform/app/VelkarnProcess.h"
#include "platform/app/detail/LocalTime.h"

using apptest::RunVelkarn;
using apptest::ScratchFolder;

namespace {

// Takes the arguments by value so the program name can be put in front without changing the
// caller's list.
CommandLine ParseLine(std::vector<std::string> args, std::map<std::string, std::string> env = {}) {
    // Done before the pointers are collected, because inserting moves the strings and would leave
    // earlier pointers invalid.
    args.insert(args.begin(), "velkarn");
    std::vector<const char*> argv;
    for (const std::string& arg : args) argv.push_back(arg.c_str());
    // Only the variables in env exist for this parse; with none given, the language falls back to
    // English whatever the machine uses.
    return CommandLine::Parse(static_cast<int>(argv.size()), argv.data(), "9.8.7", Environment::Pinned(env));
}

}  // namespace

TEST(CommandLine, BadArgumentsExitWithUsageErrorNamingTheOption) {
    struct Case {
        std::vector<std::string> args;
        // Text the error output must contain: the option itself, or the offending word where there
        // is no option, as with "stray".
        std::string named;
    };
    // Both ends of a range are tried, such as 0 and 1001 for --fps, and an option that comes last
    // with no value. 2026-02-30 has the right form but is not a day that exists. A seed is plain
    // decimal, so "0x10" is refused.
    const Case cases[] = {
        {{"--bogus"}, "--bogus"},
        {{"--fps", "0"}, "--fps"},
        {{"--fps", "abc"}, "--fps"},
        {{"--fps", "1001"}, "--fps"},
        {{"--fps"}, "--fps"},
        {{"--lang", "fr"}, "--lang"},
        {{"--seconds", "-1"}, "--seconds"},
        {{"--seconds", "0"}, "--seconds"},
        {{"--frames", "0"}, "--frames"},
        {{"--frames", "2.5"}, "--frames"},
        {{"--seed", "-1"}, "--seed"},
        {{"--seed", "0x10"}, "--seed"},
        {{"--now", "2026-02-30T10:00:00"}, "--now"},
        {{"--now", "tomorrow"}, "--now"},
        {{"--host", "maybe"}, "--host"},
        {{"--app-id", ""}, "--app-id"},
        {{"--script", "/no/such/folder/script.txt"}, "--script"},
        {{"--scene", "NoSuchScene"}, "NoSuchScene"},
        {{"--plan-host", "plans.test"}, "--plan-host"},
        {{"stray"}, "stray"},
    };
    for (const Case& c : cases) {
        ScratchFolder scratch;
        // The arguments before the case's own are valid, so the error can come only from the case.
        std::vector<std::string> args = {"--headless", "--data-dir", scratch / "data"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        apptest::RunResult run = RunVelkarn(args);
        // Some cases are a single word, so the second is added to the trace only when there is
        // one.
        SCOPED_TRACE(c.args.front() + (c.args.size() > 1 ? " " + c.args[1] : ""));
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_NE(run.err.find(c.named), std::string::npos) << run.err;
        EXPECT_FALSE(std::filesystem::exists(scratch / "data"))
            << "a bad command line must not touch the disk";
    }
}

TEST(CommandLine, HelpListsEveryOption) {
    apptest::RunResult run = RunVelkarn({"--help"});
    EXPECT_EQ(run.exitCode, 0);
    // Each name is used directly as a pattern, which works because letters and hyphens have no
    // special meaning there. It must stand between blanks, commas, an equals sign or the ends of
    // the text.
    for (const char* option :
         {"--help",      "--version", "--headless", "--data-dir", "--seed",
          "--fps",       "--seconds", "--frames",   "--script",   "--dump",
          "--lang",      "--offline", "--now",      "--app-id",   "--screenshot",
          "--plan-host", "--host",    "--autoplay", "--scene",    "--fixed-frame-time"}) {
        // Whole option names only: "--host" must not pass on the strength of "--plan-host".
        std::regex listed(std::string("(^|[\\s,])") + option + "([\\s=,]|$)");
        EXPECT_TRUE(std::regex_search(run.out, listed)) << option << " missing from\n" << run.out;
    }
}

TEST(CommandLine, VersionPrintsNameAndVersionOnly) {
    apptest::RunResult run = RunVelkarn({"--version"});
    EXPECT_EQ(run.exitCode, 0);
    // regex_match has to cover the entire output, so an extra line or a missing newline fails. The
    // digits are left open, so a new version number needs no change here.
    EXPECT_TRUE(std::regex_match(run.out, std::regex("velkarn [0-9]+\\.[0-9]+\\.[0-9]+\n"))) << run.out;
    // Nothing may go to the error stream either, so a script can read the version without
    // filtering.
    EXPECT_EQ(run.err, "");
}

TEST(CommandLine, AWindowedRunWithNoDisplayAsksForHeadless) {
    // Pinned to a machine with no display server, whatever the test's own machine has. The
    // GL driver that SDL loads leaves allocations behind, so the child skips the leak check.
    ScratchFolder scratch;
    // The entries with nullopt are variables the child must run without. The dummy audio driver
    // takes sound out of the question, so the failure is about the window.
    apptest::RunResult run =
        RunVelkarn({"--frames", "1", "--data-dir", scratch / "data"}, {{"SDL_VIDEODRIVER", std::nullopt},
                                                                       {"DISPLAY", std::nullopt},
                                                                       {"WAYLAND_DISPLAY", std::nullopt},
                                                                       {"SDL_AUDIODRIVER", "dummy"},
                                                                       {"ASAN_OPTIONS", "detect_leaks=0"}});
    EXPECT_EQ(run.exitCode, 2);
    // The message has to name both the cause and the way out, which is to add --headless.
    EXPECT_NE(run.err.find("window back end"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("--headless"), std::string::npos) << run.err;
}

TEST(CommandLine, ScreenshotNeedsARenderer) {
    ScratchFolder scratch;
    apptest::RunResult run = RunVelkarn(
        {"--headless", "--frames", "1", "--data-dir", scratch / "data", "--screenshot", scratch / "s.png"});
    // Refused as a usage error with code 2, unlike a script's screenshot line, which fails with
    // code 1 when it is reached in the run.
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.err.find("--screenshot"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("window back end"), std::string::npos) << run.err;
}

// The plan host must be a URL the HTTP client fetches, with the plan's path added to it.
TEST(CommandLine, PlanHostIsAnHttpUrlThePlanPathCanFollow) {
    struct Case {
        std::string url;
        // Searched for within the error text, so a case may give just the beginning of a message.
        std::string error;  // "" when taken
    };
    // A port, a base path with a trailing slash and a bracketed IPv6 address are all taken. 99999
    // is above 65535, the highest port. A query or fragment is refused because a path added after
    // it would become part of it. The https scheme has its own message, as the URL is well formed
    // but cannot be used.
    const Case cases[] = {
        {"http://127.0.0.1:8080", ""},
        {"http://plans.test/base/", ""},
        {"http://[::1]:9000", ""},
        {"plans.test", "--plan-host: bad URL \"plans.test\": it does not start with http://"},
        {"https://plans.test", "--plan-host: https is not supported"},
        {"ftp://plans.test", "--plan-host: bad URL \"ftp://plans.test\""},
        {"http://", "--plan-host: bad URL \"http://\""},
        {"http://plans.test:99999", "--plan-host: bad URL \"http://plans.test:99999\""},
        {"http://pl ans.test", "--plan-host: bad URL"},
        {"http://plans.test/?id=3",
         "--plan-host: expected http://HOST[:PORT][/PATH] without ?query or #fragment"},
        {"http://plans.test#top",
         "--plan-host: expected http://HOST[:PORT][/PATH] without ?query or #fragment"},
        {"", "--plan-host: expected a URL"},
    };
    for (const Case& c : cases) {
        CommandLine line = ParseLine({"--headless", "--plan-host", c.url});
        SCOPED_TRACE(c.url);
        // The run goes ahead exactly when no error is expected, so a good URL that is refused
        // fails here as well.
        EXPECT_EQ(line.ShouldRun(), c.error.empty()) << line.Errors();
        // A good URL is kept as typed, trailing slash included. A bad one is reported with the
        // program's name in front.
        if (c.error.empty())
            EXPECT_EQ(line.Settings().planHost, c.url);
        else
            EXPECT_NE(line.Errors().find("velkarn: " + c.error), std::string::npos) << line.Errors();
    }
}

TEST(CommandLine, LanguageComesFromTheLocaleUnlessGiven) {
    struct Case {
        std::map<std::string, std::string> env;
        std::vector<std::string> args;
        std::string language;
    };
    // The first variable that is set and not empty decides, in the order LC_ALL, LC_MESSAGES,
    // LANG: with LC_ALL=en_GB.UTF-8 the zh_CN in LC_MESSAGES is not used. Only the language part
    // counts, so zh_TW and zh_CN both give "zh", and "C" gives "en". An explicit --lang beats them
    // all.
    const Case cases[] = {
        {{}, {}, "en"},
        {{{"LANG", "zh_CN.UTF-8"}}, {}, "zh"},
        {{{"LANG", "C"}}, {}, "en"},
        {{{"LC_ALL", "zh_TW.UTF-8"}, {"LANG", "en_US.UTF-8"}}, {}, "zh"},
        {{{"LC_ALL", "en_GB.UTF-8"}, {"LC_MESSAGES", "zh_CN"}}, {}, "en"},
        {{{"LC_ALL", ""}, {"LC_MESSAGES", "zh_CN"}, {"LANG", "en_US"}}, {}, "zh"},  // empty means unset
        {{{"LC_MESSAGES", "en_US"}, {"LANG", "zh_CN"}}, {}, "en"},
        {{{"LANG", "zh_CN.UTF-8"}}, {"--lang", "en"}, "en"},
        {{{"LANG", "en_US.UTF-8"}}, {"--lang", "zh"}, "zh"},
    };
    for (const Case& c : cases) {
        CommandLine line = ParseLine(c.args, c.env);
        ASSERT_TRUE(line.ShouldRun()) << line.Errors();
        // The message shows the first variable of the case in name order, and the empty map is
        // handled apart because begin() has nothing to read there.
        EXPECT_EQ(line.Settings().language, c.language)
            << (c.env.empty() ? "no locale" : c.env.begin()->first + "=" + c.env.begin()->second);
    }
}

TEST(CommandLine, ValuesReachTheSettings) {
    // Each value differs from its default, so an option that was accepted but not stored would
    // show. The seed is the largest 64-bit unsigned number, which would not survive a signed
    // integer or a double.
    CommandLine line = ParseLine({"--headless",
                                  "--data-dir",
                                  "/tmp/d",
                                  "--seed",
                                  "18446744073709551615",
                                  "--fps",
                                  "30",
                                  "--seconds",
                                  "2.5",
                                  "--frames",
                                  "7",
                                  "--dump",
                                  "out.json",
                                  "--lang",
                                  "zh",
                                  "--offline",
                                  "--now",
                                  "2026-12-23T10:00:00",
                                  "--app-id",
                                  "demo",
                                  "--plan-host",
                                  "http://plans.test",
                                  "--host",
                                  "fail",
                                  "--autoplay",
                                  "--fixed-frame-time"});
    ASSERT_TRUE(line.ShouldRun()) << line.Errors();
    const AppSettings& s = line.Settings();
    EXPECT_TRUE(s.headless);
    EXPECT_EQ(s.dataDir, "/tmp/d");
    EXPECT_EQ(s.seed, 18446744073709551615ull);
    EXPECT_EQ(s.fps, 30);
    // 2.5 is exact in binary, so a plain equality is enough.
    EXPECT_EQ(s.seconds, 2.5);
    EXPECT_EQ(s.frames, 7);
    // 2.5 s at 30 fps would be 75 frames, so the 7 given by --frames comes first.
    EXPECT_EQ(s.FrameLimit(), 7);
    EXPECT_EQ(s.dumpPath, "out.json");
    EXPECT_EQ(s.language, "zh");
    EXPECT_TRUE(s.offline);
    // Checked before the value is read, since reading an empty optional is undefined.
    ASSERT_TRUE(s.now.has_value());
    // Compared as text, which also shows that the milliseconds are zero when none were given.
    EXPECT_EQ(detail::FormatLocalTime(*s.now), "2026-12-23T10:00:00.000");
    EXPECT_EQ(s.appId, "demo");
    EXPECT_EQ(s.planHost, "http://plans.test");
    EXPECT_EQ(s.host, "fail");
    EXPECT_TRUE(s.autoplay);
    EXPECT_TRUE(s.fixedFrameTime);
}

TEST(CommandLine, DefaultsWhenNothingIsGiven) {
    // Both variables are set so the test shows which one wins: XDG_DATA_HOME is used before HOME,
    // with the application's own folder added to it.
    CommandLine line = ParseLine({"--headless"}, {{"XDG_DATA_HOME", "/xdg"}, {"HOME", "/home/p"}});
    ASSERT_TRUE(line.ShouldRun()) << line.Errors();
    const AppSettings& s = line.Settings();
    EXPECT_EQ(s.dataDir, "/xdg/velkarn");
    EXPECT_EQ(s.seed, 1u);
    EXPECT_EQ(s.fps, 60);
    // With neither --frames nor --seconds there is no limit at all, which is an empty optional and
    // not a 0.
    EXPECT_FALSE(s.FrameLimit().has_value());
    EXPECT_EQ(s.language, "en");
    EXPECT_FALSE(s.offline);
    EXPECT_FALSE(s.now.has_value());
    EXPECT_EQ(s.appId, "velkarn");
    EXPECT_EQ(s.host, "desktop");
    EXPECT_FALSE(s.autoplay);
    EXPECT_FALSE(s.fixedFrameTime);
    EXPECT_EQ(s.scriptPath, "");
    EXPECT_EQ(s.dumpPath, "");
    EXPECT_EQ(s.scene, "Startup");
}

TEST(CommandLine, HelpDescribesTheBuildAsItIs) {
    // The window back end is built in: no line may still send the player to --headless only.
    apptest::RunResult run = RunVelkarn({"--help"});
    // Wording that fits only a program without a window; finding one of these means a help line
    // was left behind when the options changed.
    for (const char* stale : {"does not have", "required in this build", "nothing in this build"})
        EXPECT_EQ(run.out.find(stale), std::string::npos) << "\"" << stale << "\" in\n" << run.out;
    EXPECT_NE(run.out.find("F12"), std::string::npos) << "the window's keys are listed";
}

TEST(CommandLine, SceneMustBeOneOfTheAssetsScenes) {
    ScratchFolder scratch;
    // Secret is a real file next to the Scenes folder, so "../Secret" has to be refused for
    // leaving the folder and not for being absent. An empty object is enough content, as these
    // cases test only the name.
    for (const char* scene : {"Scenes/Startup", "Scenes/Showcase", "Scenes/Levels/Level1", "Secret"})
        scratch.Write(std::string("assets/") + scene + ".json", "{}");
    // Shares the folder with the scenes but has another extension, so it must be neither accepted
    // nor listed.
    scratch.Write("assets/Scenes/Notes.txt", "not a scene");
    struct Case {
        const char* scene;
        bool accepted;
    };
    // A scene is named by its path below Scenes, without the extension and in exact case.
    // "showcase" and "Showcase.json" therefore fail although Showcase exists.
    const Case cases[] = {
        {"Showcase", true},   {"Levels/Level1", true},  {"showcase", false}, {"Notes", false},
        {"../Secret", false}, {"Showcase.json", false}, {"", false},
    };
    // One environment serves all the cases, because parsing only looks at the folder.
    std::map<std::string, std::string> env = {{"VELKARN_ASSETS", scratch / "assets"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("--scene '") + c.scene + "'");
        CommandLine line = ParseLine({"--headless", "--scene", c.scene}, env);
        EXPECT_EQ(line.ShouldRun(), c.accepted) << line.Errors();
        if (c.accepted) {
            EXPECT_EQ(line.Settings().scene, c.scene);
            continue;
        }
        EXPECT_EQ(line.ExitCode(), CommandLine::UsageError);
        EXPECT_NE(line.Errors().find("--scene"), std::string::npos) << line.Errors();
        // With an empty name there is nothing to quote, so only the mention of --scene is
        // required.
        if (*c.scene == 0) continue;
        EXPECT_NE(line.Errors().find(std::string("\"") + c.scene + "\""), std::string::npos) << line.Errors();
        EXPECT_NE(line.Errors().find(scratch / "assets/Scenes"), std::string::npos)
            << "names the folder it looked in: " << line.Errors();
        // The list is sorted and includes the scene in a subfolder under the same name that
        // --scene accepts.
        EXPECT_NE(line.Errors().find("Levels/Level1, Showcase, Startup"), std::string::npos)
            << "lists the scenes there are: " << line.Errors();
    }
}

TEST(AppSettings, FrameLimitIsTheEarlierOfFramesAndSeconds) {
    struct Case {
        std::optional<long long> frames;
        std::optional<double> seconds;
        int fps;
        // Empty when neither frames nor seconds is given, so the run has no end of its own.
        std::optional<long long> limit;
    };
    // Seconds become frames by rounding up, with a small allowance for error: 0.01 s at 60 fps is
    // 0.6 and gives 1, but 0.1 s at 30 fps must stay 3 and not become 4. The smaller of the two
    // limits then wins, so 1000 frames against 0.5 s at 60 fps gives 30.
    const Case cases[] = {
        {std::nullopt, std::nullopt, 60, std::nullopt},
        {10, std::nullopt, 60, 10},
        {std::nullopt, 0.5, 20, 10},
        {std::nullopt, 0.1, 30, 3},   // 0.1 * 30 is a hair above 3 in doubles
        {std::nullopt, 0.01, 60, 1},  // part of a frame still runs one
        {std::nullopt, 1.01, 100, 101},
        {3, 10.0, 60, 3},
        {1000, 0.5, 60, 30},
    };
    for (const Case& c : cases) {
        AppSettings settings;
        settings.frames = c.frames;
        settings.seconds = c.seconds;
        settings.fps = c.fps;
        // In the failure message -1 stands for a value that was not given.
        EXPECT_EQ(settings.FrameLimit(), c.limit)
            << c.frames.value_or(-1) << " frames, " << c.seconds.value_or(-1) << " s at " << c.fps << " fps";
    }
}
