/*
 * Runs the whole application in an offscreen window and plays automation scripts in it, checking
 * how script time and script keys behave there. The fixture writes a small start-up scene, makes
 * the front end, hands it to the application and then runs one or more scripts on that same
 * application, whose state carries over between them. Results come from JSON dumps, the engine's
 * clock, the input state and the files in the data folder.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "WindowTestEnvironment.h"
#include "platform/app/App.h"
#include "platform/app/ScratchFolder.h"
#include "platform/app/sdl/Sdl.h"
#include "platform/core/Core.h"
#include "platform/log/Log.h"
#include "platform/ui/UI.h"

using apptest::ScratchFolder;
using windowtest::ScopedEnv;

namespace {

// The application in a window of its own (SDL's offscreen driver), playing a script over a
// start-up scene with only a camera, its window paced to `windowFps` while the settings
// (what the script was written for) say 60.
class WindowScript : public testing::Test {
protected:
    // Declared first because the asset path below is built from it; it is also destroyed last,
    // after the application that uses its files.
    ScratchFolder scratch;
    windowtest::HeadlessDrivers drivers;
    ScopedEnv assets{"VELKARN_ASSETS", scratch / "assets"};
    LogCapture quiet;
    DesktopFrontend* frontend = nullptr;  // owned by the application
    std::unique_ptr<Application> application;

    // The assertions in here only leave this function, so callers wrap it in
    // ASSERT_NO_FATAL_FAILURE to keep from going on with a null application.
    void Start(int windowFps, std::optional<double> seconds = std::nullopt) {
        scratch.Write("assets/Scenes/Startup.json", R"({"name": "Startup", "objects": [
            {"name": "Main Camera", "tag": "MainCamera", "components": [{"type": "Camera"}]}]})");
        AppSettings settings;
        settings.dataDir = scratch / "data";
        settings.fps = 60;
        settings.seconds = seconds;
        DesktopFrontend::Options options;
        options.fps = windowFps;
        // The same folder for both, so a screenshot the window saves lands where the F12 test
        // looks for it.
        options.dataDir = settings.dataDir;
        std::string error;
        std::unique_ptr<DesktopFrontend> made = DesktopFrontend::Create(options, error);
        ASSERT_TRUE(made) << error;
        // Taken before the move below, which leaves `made` empty. The pointer is good for as long
        // as the application lives.
        frontend = made.get();
        application = std::make_unique<Application>(settings, std::move(made));
        ASSERT_TRUE(application->Start(error)) << error;
    }
    void Play(const std::string& text) {
        std::vector<std::string> errors;
        std::optional<AutomationScript> script = AutomationScript::Parse(text, "play.txt", errors);
        ASSERT_TRUE(script) << (errors.empty() ? "" : errors[0]);
        EXPECT_EQ(application->Run(&*script), Application::ExitDone);
    }
    nlohmann::json Dump(const std::string& name) {
        // Parsing without exceptions turns a missing or broken dump into a value that is not an
        // object, so tests check is_object() before they read fields.
        return nlohmann::json::parse(ScratchFolder::Read(scratch / name), nullptr, false);
    }
};

}  // namespace

TEST_F(WindowScript, WaitCountsGameSecondsWhateverTheWindowsFrameRate) {
    ASSERT_NO_FATAL_FAILURE(Start(20));
    // The first dump is taken before the time scale drops to 0, so the second shows what the
    // paused half second changed.
    Play("wait 1\ndump " + (scratch / "one.json") + "\ntimescale 0\nwait 0.5\ndump " +
         (scratch / "paused.json") + "\n");
    nlohmann::json one = Dump("one.json"), paused = Dump("paused.json");
    ASSERT_TRUE(one.is_object() && paused.is_object());
    double gameTime = one["gameTime"];
    EXPECT_GE(gameTime, 1.0 - 1e-6) << "a second of game time, not 60 frames";
    // A wait ends on a frame boundary and so may run over by part of a frame, but by less than the
    // longest frame the clock allows.
    EXPECT_LT(gameTime, 1.0 + Clock::MaxFrameTime);
    // One second at 20 frames a second is about 20 frames; 30 leaves some slack and is still far
    // from 60.
    EXPECT_LE(one["frame"].get<int>(), 30) << "frames of 1/20 s, not the 60 the settings' --fps would count";
    EXPECT_EQ(paused["gameTime"].get<double>(), gameTime) << "the game stood still";
    EXPECT_GE(paused["unscaledTime"].get<double>() - one["unscaledTime"].get<double>(), 0.5 - 1e-6)
        << "and the wait still ended: the player's hand waits while the game is paused";
}

TEST_F(WindowScript, SecondsOfTheCommandLineAreGameSecondsToo) {
    ASSERT_NO_FATAL_FAILURE(Start(20, 1.0));
    // No script is given, so the one-second limit alone ends the run.
    EXPECT_EQ(application->Run(nullptr), Application::ExitDone);
    const Clock& clock = application->GetEngine().GetClock();
    EXPECT_GE(clock.UnscaledTime(), 1.0 - 1e-6);
    EXPECT_LT(clock.UnscaledTime(), 1.0 + Clock::MaxFrameTime);
    EXPECT_LE(clock.FrameCount(), 30) << "frames of 1/20 s, not 60";
}

TEST_F(WindowScript, ScriptKeysReachTheWindowsOwnKeys) {
    ASSERT_NO_FATAL_FAILURE(Start(60));
    ASSERT_FALSE(frontend->FrameOverlay().Visible());
    Play("frames 2\nkey F3\nframes 2\nkey F12\nframes 2\n");
    EXPECT_TRUE(frontend->FrameOverlay().Visible()) << "F3: the frame-time overlay";
    EXPECT_NE(GameObject::Find("FrameTimeOverlay"), nullptr);
    int shots = 0;
    for (const auto& entry : std::filesystem::directory_iterator(scratch / "data"))
        shots += entry.path().filename().string().rfind("screenshot-", 0) == 0;
    EXPECT_EQ(shots, 1) << "F12: one screenshot in the data folder";
    // A second script on the same application: the overlay is still visible from the first, so
    // this press switches it off.
    Play("key F3\nframes 2\n");
    EXPECT_FALSE(frontend->FrameOverlay().Visible()) << "F3 again hides it";
}

TEST_F(WindowScript, KeysTheWindowDoesNotHandleReachTheGameAsBefore) {
    ASSERT_NO_FATAL_FAILURE(Start(60));
    Play("frames 1\nkey space\nframes 1\n");
    // The script has ended, but the input state stays as its last frame left it and can be read
    // here.
    EXPECT_TRUE(Input::GetKeyDown("Space")) << "down in the frame after the line";
    // The release is still pending when the first script ends and arrives in the first frame of
    // this one.
    Play("frames 1\n");
    EXPECT_FALSE(Input::GetKey("Space")) << "and up in the next";
    Play("key q\nframes 1\n");
    EXPECT_TRUE(Input::GetKeyDown("Q")) << "a letter reaches the game by SDL's name for it, in any case";
}
