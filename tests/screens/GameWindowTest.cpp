#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "platform/app/ScratchFolder.h"
#include "platform/app/VelkarnProcess.h"
#include "platform/render/gl/Png.h"
#include "screens/ScreenGrab.h"
#include "screens/VirtualDisplay.h"

using apptest::RunResult;
using apptest::ScratchFolder;
using apptest::VelkarnProcess;
using screentest::ScreenGrab;
using screentest::VirtualDisplay;

namespace {

bool Near(Color c, const char* hex, float tolerance = 30 / 255.0f) {
    Color target = *Color::FromHex(hex);
    return std::abs(c.r - target.r) <= tolerance && std::abs(c.g - target.g) <= tolerance &&
           std::abs(c.b - target.b) <= tolerance;
}

// Pixels from the top-left corner, as the picture is looked at.
Color At(const Texture& picture, int x, int yFromTop) {
    return picture.GetPixel(x, picture.Height() - 1 - yFromTop);
}

// The columns and rows that the colour reaches in the picture (left, top, right, bottom), or
// all -1 when it is nowhere.
struct Box {
    int left = -1, top = -1, right = -1, bottom = -1;
    int Width() const { return right - left + 1; }
};
Box Find(const Texture& picture, const char* hex) {
    Box box;
    for (int y = 0; y < picture.Height(); ++y)
        for (int x = 0; x < picture.Width(); ++x) {
            if (!Near(At(picture, x, y), hex, 12 / 255.0f)) continue;
            if (box.left < 0 || x < box.left) box.left = x;
            if (x > box.right) box.right = x;
            if (box.top < 0) box.top = y;
            box.bottom = y;
        }
    return box;
}

constexpr const char* StartGreen = "#2DBE60";
constexpr const char* PrivacyBar = "#293347";        // the privacy page's title bar, 0.16 0.2 0.28
constexpr const char* InterstitialBlue = "#1F294D";  // 0.12 0.16 0.3
constexpr int ScreenWidth = 1280;                    // VirtualDisplay's screen
constexpr int ScreenHeight = 1024;

// Waits for the game to write `path` (it then holds still for a few seconds), at most 180 s
// (frames of fixed length take longer than their time on a loaded machine); false at once
// when the run is over (`over` written) without it.
bool AwaitFile(const std::string& path, const std::string& over) {
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(180);
    while (!std::filesystem::exists(path)) {
        if (std::chrono::steady_clock::now() > end || std::filesystem::exists(over)) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return true;
}

// The home screen; the privacy page from the settings panel and closed again; F11 and back
// by script keys, the display read between; a run of level 1 at three times the speed to
// the win screen, whose "just collect" (once its weapon bar has filled) leaves it with an
// interstitial.
std::string Script(const ScratchFolder& scratch) {
    auto mark = [&](const char* name) { return "dump " + (scratch / (std::string(name) + ".json")) + "\n"; };
    auto shot = [&](const char* name) {
        return "screenshot " + (scratch / (std::string(name) + ".png")) + "\n";
    };
    return "wait 6\n" + shot("home") + "click SetBut\nwait 0.5\nclick PrivacyButton\nwait 0.5\n" +
           shot("privacy") + "click HostPrivacyClose\nwait 0.5\nclick CloseButton\nwait 0.5\n" +
           shot("closed") + "key F11\nwait 1\n" + mark("fullscreen") + "wait 3\nkey F11\nwait 1\n" +
           mark("windowed") +
           "wait 3\nclick StartGameBut\nwait 2\ntimescale 3\nwait 20\ntimescale 1\nclick NextBut\nwait 1\n"
           "wait 4\nclick GetGoldBut\nwait 0.5\n" +
           shot("interstitial") + "wait 4\n" + shot("after");
}

}  // namespace

TEST(GameWindow, FullscreenFillsTheDisplayAndTheHostsPagesShowOverTheGame) {
    std::optional<VirtualDisplay> display;
    StartDisplay(display);
    if (HasFatalFailure() || IsSkipped()) return;
    ScratchFolder scratch;
    std::string script = scratch.Write("window.txt", Script(scratch));
    // The desktop host, as a player has it: the overlays show only for it. Frames of fixed
    // length, so that on a loaded machine level 1 at three times the speed still reaches its
    // win screen within the script's wait (real frames would be clamped, with fewer fixed
    // steps each, and the run would fall behind the script).
    std::string over = scratch / "end.json";
    VelkarnProcess game({"--script", script, "--data-dir", scratch / "data", "--lang", "en", "--dump", over,
                         "--fixed-frame-time"},
                        {{"DISPLAY", display->Name()},
                         {"WAYLAND_DISPLAY", std::nullopt},
                         {"SDL_VIDEODRIVER", "x11"},
                         {"SDL_AUDIODRIVER", "dummy"},
                         {"ASAN_OPTIONS", "detect_leaks=0"}});
    std::string error;
    ASSERT_TRUE(AwaitFile(scratch / "fullscreen.json", over)) << game.Wait(1).err;
    Texture fullscreen = ScreenGrab::Take(display->Name(), error);
    ASSERT_TRUE(AwaitFile(scratch / "windowed.json", over)) << game.Wait(1).err;
    Texture windowed = ScreenGrab::Take(display->Name(), error);
    RunResult run = game.Wait(600);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ASSERT_EQ(fullscreen.Width(), ScreenWidth) << error;
    ASSERT_EQ(windowed.Width(), ScreenWidth) << error;

    {
        SCOPED_TRACE("F11 without a window manager: the game covers the display's height");
        int gameWidth = ScreenHeight * 9 / 16, left = (ScreenWidth - gameWidth) / 2;
        Box start = Find(fullscreen, StartGreen), before = Find(windowed, StartGreen);
        ASSERT_GT(before.Width(), 100) << "the START button in the window";
        EXPECT_NEAR(start.Width(), before.Width() * 1024.0 / 960, 6) << "the whole button, scaled up";
        EXPECT_NEAR((start.left + start.right) / 2, ScreenWidth / 2, 4) << "in the middle of the display";
        EXPECT_NEAR(start.top, before.top * 1024.0 / 960 - 32 * 1024.0 / 960, 40)
            << "at its height on the screen";
        EXPECT_FALSE(Near(At(fullscreen, ScreenWidth / 2, 5), "#000000")) << "the scene up to the top";
        EXPECT_TRUE(Near(At(fullscreen, left - 20, 500), "#000000")) << "bars beside the 9:16 game";
        EXPECT_FALSE(Near(At(fullscreen, left + 20, 500), "#000000"))
            << "the scene from the game's left edge";
        EXPECT_FALSE(Near(At(fullscreen, left + gameWidth - 20, 500), "#000000")) << "to its right edge";
    }
    {
        SCOPED_TRACE("F11 again: the window as it was");
        Box start = Find(windowed, StartGreen);
        EXPECT_NEAR((start.left + start.right) / 2, ScreenWidth / 2, 4);
        EXPECT_TRUE(Near(At(windowed, 100, 500), "#000000")) << "the display's background beside the window";
    }

    struct Shot {
        const char* name;
        int x, y;  // a pixel of the game's 540 x 960 picture, from its top left
        const char* colour;
        bool shown;
    };
    // The overlays are flat colours, drawn exactly; the win screen's blue is near the
    // interstitial's, so they are told apart closely.
    constexpr float Exact = 6 / 255.0f;
    for (const Shot& shot :
         {Shot{"privacy", 20, 20, PrivacyBar, true}, Shot{"privacy", 140, 680, StartGreen, false},
          Shot{"closed", 20, 20, PrivacyBar, false}, Shot{"closed", 140, 680, StartGreen, true},
          Shot{"interstitial", 20, 480, InterstitialBlue, true},
          Shot{"after", 20, 480, InterstitialBlue, false}}) {
        SCOPED_TRACE(std::string(shot.name) + (shot.shown ? " shows " : " does not show ") + shot.colour);
        Texture picture = ReadPng(scratch / (std::string(shot.name) + ".png"), &error);
        ASSERT_EQ(picture.Width(), 540) << error;
        bool overlay = shot.colour != StartGreen;
        EXPECT_EQ(Near(At(picture, shot.x, shot.y), shot.colour, overlay ? Exact : 30 / 255.0f), shot.shown);
    }
}
