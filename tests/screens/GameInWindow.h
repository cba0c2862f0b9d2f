#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/app/ScratchFolder.h"
#include "platform/app/VelkarnProcess.h"
#include "platform/render/gl/Png.h"
#include "screens/Picture.h"
#include "screens/VirtualDisplay.h"

namespace screentest {

// The real game in a window on `display`, with `options`, until it ends (at most
// `seconds`). The leak checker stays off as for every windowed run: the GL driver leaves
// a little behind at exit (see the window tests). Its frames are of fixed length, as
// headless: on a loaded machine real frames grow long, the clock clamps them and the
// fixed steps a frame may run are capped, so at `timescale 3` a run of real-time frames
// plays less of the level in a script's wait, and the bot steers and the camera check
// samples at other moments. With fixed frames the run is the same, only slower.
// `env` adds to the process's environment (VELKARN_ASSETS for a content folder of the test's own).
inline apptest::RunResult GameInWindow(const VirtualDisplay& display, std::vector<std::string> options,
                                       int seconds = 300, apptest::EnvChanges env = {}) {
    options.push_back("--fixed-frame-time");
    env.insert({{"DISPLAY", display.Name()},
                {"WAYLAND_DISPLAY", std::nullopt},
                {"SDL_VIDEODRIVER", "x11"},
                {"SDL_AUDIODRIVER", "dummy"},
                {"ASAN_OPTIONS", "detect_leaks=0"}});
    apptest::VelkarnProcess game(options, env);
    return game.Wait(seconds);
}

// The script lines that photograph the window and dump the state in the same frame, as
// <scratch>/<name>.png and <scratch>/<name>.json.
inline std::string ShotLines(const apptest::ScratchFolder& scratch, const std::string& name) {
    return "screenshot " + (scratch / (name + ".png")) + "\ndump " + (scratch / (name + ".json")) + "\n";
}

// The daily reward screens' run: `script` (written into `scratch`) in a window on a display
// of its own, in English, with a host that answers every video and the clock at a pinned
// morning; the test is skipped where Xvfb is missing. The caller returns when
// `HasFatalFailure() || IsSkipped()`.
inline void RunRewardScript(const apptest::ScratchFolder& scratch, const std::string& script) {
    std::optional<VirtualDisplay> display;
    StartDisplay(display);
    if (::testing::Test::HasFatalFailure() || ::testing::Test::IsSkipped()) return;
    std::string file = scratch.Write("rewards.txt", script);
    apptest::RunResult run =
        GameInWindow(*display, {"--script", file, "--data-dir", scratch / "data", "--lang", "en", "--host",
                                "success", "--now", "2026-12-21T09:00:00"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
}

// The picture <scratch>/<name>.png a ShotLines took: the window's whole size, holding
// every probe.
inline void ExpectShot(const apptest::ScratchFolder& scratch, const std::string& name,
                       const std::vector<Probe>& probes) {
    std::string error;
    Texture picture = ReadPng(scratch / (name + ".png"), &error);
    ASSERT_EQ(picture.Width(), PictureWidth) << error;
    ASSERT_EQ(picture.Height(), PictureHeight);
    ExpectProbes(picture, probes);
}

// A picture a script took and what must be in it.
struct ShotProbes {
    const char* name;
    std::vector<Probe> probes;
};

inline void ExpectShots(const apptest::ScratchFolder& scratch, const std::vector<ShotProbes>& shots) {
    for (const ShotProbes& shot : shots) {
        SCOPED_TRACE(shot.name);
        ExpectShot(scratch, shot.name, shot.probes);
    }
}

}  // namespace screentest
