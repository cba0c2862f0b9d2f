/*
 * Runs the game as a separate process with chosen arguments and environment, then judges it from
 * outside by its exit code, stderr, log file and saved PNG. Each test keeps the files it writes in
 * a ScratchFolder. Offscreen names SDL's offscreen driver, while NoDisplay removes the variables
 * that name a video driver or a display. With no display the outcome hangs on --screenshot: with
 * it the run must succeed, without it the run must exit with 2.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "platform/app/ScratchFolder.h"
#include "platform/app/VelkarnProcess.h"
#include "platform/render/gl/Png.h"

using apptest::EnvChanges;
using apptest::RunResult;
using apptest::RunVelkarn;
using apptest::ScratchFolder;

namespace {

// Assets whose start-up scene shows something: a camera looking at a red box under the sky.
std::string WriteAssets(const ScratchFolder& scratch) {
    scratch.Write("assets/Velkarn/Material/Red.material", R"({"color": "#FF0000"})");
    scratch.Write("assets/Scenes/Startup.json", R"({"name": "Startup", "objects": [
        {"name": "Main Camera", "tag": "MainCamera", "transform": {"position": [0, 1, -6]},
         "components": [{"type": "Camera"}]},
        {"name": "Crate", "transform": {"position": [0, 1, 0]},
         "components": [{"type": "MeshFilter", "mesh": "box"},
                        {"type": "MeshRenderer", "materials": ["Velkarn/Material/Red"]}]}]})");
    return scratch / "assets";
}

// Counts the distinct colours in a sample of the pixels, leaving out each one's fourth byte. Every
// 97th pixel is about 5,300 of the 518,400 in a 540 x 960 picture, and as 540 is not a multiple of
// 97 the samples shift columns from row to row. Counting stops at 100; an empty picture gives 0.
size_t Colours(const Texture& picture) {
    std::set<uint32_t> seen;
    const std::vector<uint8_t>& pixels = picture.Pixels();
    for (size_t i = 0; i + 3 < pixels.size() && seen.size() < 100; i += 4 * 97)
        seen.insert(uint32_t(pixels[i]) << 16 | uint32_t(pixels[i + 1]) << 8 | pixels[i + 2]);
    return seen.size();
}

// In sanitizer builds: SDL's offscreen driver with Mesa's GL leaves a few hundred bytes
// behind at exit (a bare SDL window with a GL context does too), which would fail every
// windowed run. Our own code's leaks are checked in-process by the DesktopFrontend tests.
constexpr const char* NoLeakCheck = "detect_leaks=0";

EnvChanges Offscreen(const std::string& assets) {
    return {{"SDL_VIDEODRIVER", "offscreen"},
            {"SDL_AUDIODRIVER", "dummy"},
            {"VELKARN_ASSETS", assets},
            {"ASAN_OPTIONS", NoLeakCheck}};
}

// As on a machine with no display server at all.
EnvChanges NoDisplay(const std::string& assets) {
    return {{"SDL_VIDEODRIVER", std::nullopt}, {"DISPLAY", std::nullopt},  {"WAYLAND_DISPLAY", std::nullopt},
            {"SDL_AUDIODRIVER", "dummy"},      {"VELKARN_ASSETS", assets}, {"ASAN_OPTIONS", NoLeakCheck}};
}

}  // namespace

TEST(WindowRun, ScreenshotAfterTheRunIsThePictureOfItsLastFrame) {
    struct Case {
        const char* what;
        bool namedDriver;
    };
    // --screenshot is what lets the second case pass: the same environment without it must end
    // with exit code 2, as the next test checks.
    for (const Case& c : {Case{"SDL_VIDEODRIVER=offscreen", true}, Case{"no display at all", false}}) {
        SCOPED_TRACE(c.what);
        ScratchFolder scratch;
        std::string assets = WriteAssets(scratch);
        RunResult run = RunVelkarn(
            {"--seconds", "1", "--screenshot", scratch / "shot.png", "--data-dir", scratch / "data"},
            c.namedDriver ? Offscreen(assets) : NoDisplay(assets));
        ASSERT_EQ(run.exitCode, 0) << run.err;
        std::string error;
        Texture shot = ReadPng(scratch / "shot.png", &error);
        EXPECT_EQ(shot.Width(), 540) << error;
        EXPECT_EQ(shot.Height(), 960);
        EXPECT_GT(Colours(shot), 3u) << "sky and box, not one flat colour";
    }
}

TEST(WindowRun, WithoutADisplayAWindowedRunSaysSoAndStops) {
    ScratchFolder scratch;
    RunResult run =
        RunVelkarn({"--seconds", "1", "--data-dir", scratch / "data"}, NoDisplay(WriteAssets(scratch)));
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.err.find("no display"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("--headless"), std::string::npos) << run.err;
}

TEST(WindowRun, NoDisplayOrNoSoundCardIsOneLineNotALibrarysChatter) {
    struct Case {
        const char* what;
        bool screenshot;
        int exitCode;
        EnvChanges env;
    };
    ScratchFolder scratch;
    std::string assets = WriteAssets(scratch);
    EnvChanges noDisplay = NoDisplay(assets);
    noDisplay["XDG_RUNTIME_DIR"] = std::nullopt;  // libwayland complains of it when probed
    EnvChanges noCard = Offscreen(assets);
    // Replaces the dummy driver that Offscreen put in, so it has to follow that call.
    noCard["SDL_AUDIODRIVER"] = "alsa";  // ALSA's library prints when a device cannot be opened
    noCard["AUDIODEV"] = "no-such-sound-device";
    const Case cases[] = {
        {"no display: the one message on stderr", false, 2, noDisplay},
        {"no sound card: silence on stderr, one line in the log", true, 0, noCard},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A data folder for each case, data-display and data-card, so the game.log read below
        // holds only this run's lines.
        std::string data = scratch / (std::string("data-") + (c.screenshot ? "card" : "display"));
        std::vector<std::string> args = {"--frames", "3", "--data-dir", data};
        // The display case must go without a screenshot, since asking for one makes a run with no
        // display exit with 0 instead of 2.
        if (c.screenshot) args.insert(args.end(), {"--screenshot", scratch / "shot.png"});
        RunResult run = RunVelkarn(args, c.env);
        EXPECT_EQ(run.exitCode, c.exitCode) << run.err;
        if (c.exitCode == 0) {
            EXPECT_EQ(run.err, "");
            std::string log = ScratchFolder::Read(data + "/game.log");
            size_t first = log.find("no sound");
            EXPECT_NE(first, std::string::npos) << log;
            // Searching from just past the first match proves there is no second. With no first
            // match, npos + 1 wraps to 0, the whole log is searched again in vain, and only the
            // check above fails.
            EXPECT_EQ(log.find("no sound", first + 1), std::string::npos) << log;
        } else {
            // With position 0, rfind can match only at the very start, so library output printed
            // ahead of the message fails here.
            EXPECT_EQ(run.err.rfind("velkarn: ", 0), 0u) << run.err;
            EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
        }
    }
}

TEST(WindowRun, TheScriptsScreenshotLineSavesTheFrameShownThen) {
    ScratchFolder scratch;
    // The two frames after the screenshot line keep the run going past the picture, so it is taken
    // mid-run and not at the end as with --screenshot.
    std::string script =
        scratch.Write("play.txt", "frames 3\nscreenshot " + (scratch / "early.png") + "\nframes 2\n");
    RunResult run =
        RunVelkarn({"--script", script, "--data-dir", scratch / "data"}, Offscreen(WriteAssets(scratch)));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(ReadPng(scratch / "early.png").Width(), 540);
}

TEST(WindowRun, AHeadlessRunStillRefusesToTakeScreenshots) {
    ScratchFolder scratch;
    RunResult run = RunVelkarn({"--headless", "--frames", "2", "--screenshot", scratch / "shot.png",
                                "--data-dir", scratch / "data"});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.err.find("--screenshot"), std::string::npos) << run.err;
}
