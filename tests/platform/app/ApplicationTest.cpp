/*
 * These tests run the application inside the test process on tiny scenes and read the results from
 * the live engine, the store and the log. Each builds AppSettings, gets a Frontend for them and
 * calls Start, then either lets Run own the loop or drives it with Begin, Step and Finish. The
 * VELKARN_ASSETS variable is shared by the whole process, so it is set before the application is
 * built and put back afterwards. Data folders and scenes live in a scratch folder of the test's
 * own.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/app/App.h"
#include "platform/app/ScratchFolder.h"
#include "platform/core/Engine.h"
#include "platform/log/Log.h"
#include "platform/render/RenderSystem.h"
#include "platform/store/Store.h"

using apptest::ScratchFolder;

TEST(Application, AHeadlessRunGathersNothingToDrawUnlessItListsTheTextsItShowed) {
    ScratchFolder scratch;
    // A camera looking at a cube and a world label.
    scratch.Write("assets/Scenes/Startup.json", R"({"name": "Startup", "objects": [
        {"name": "Main Camera", "components": [{"type": "Camera"}]},
        {"name": "Box", "transform": {"position": [0, 0, 5]},
         "components": [{"type": "MeshFilter", "mesh": "box"}, {"type": "MeshRenderer"}]},
        {"name": "Label", "transform": {"position": [0, 0, 5]},
         "components": [{"type": "WorldText", "text": "+5"}]}]})");
    // Stays empty when the variable was not set, which is a different state from set to an empty
    // string and needs unsetenv at the end.
    std::optional<std::string> oldAssets;
    // The value is copied into a string at once, because the pointer from getenv may stop being
    // valid after the setenv below.
    if (const char* old = std::getenv("VELKARN_ASSETS")) oldAssets = old;
    setenv("VELKARN_ASSETS", (scratch / "assets").c_str(), 1);
    struct Case {
        const char* what;
        bool dumps;
        // Whether the draw lists should hold the scene's one mesh renderer and one text after the
        // run.
        bool gathers;
    };
    const Case cases[] = {{"no dump", false, false}, {"a dump at the end", true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AppSettings settings;
        settings.headless = true;
        // Each case has its own data folder, data-plain or data-dump, so the second does not start
        // from what the first stored or logged.
        settings.dataDir = scratch / (std::string("data-") + (c.dumps ? "dump" : "plain"));
        if (c.dumps) settings.dumpPath = scratch / "dump.json";
        // Run gets no script below, so this limit is what ends it.
        settings.frames = 3;
        std::string error;
        std::unique_ptr<Frontend> frontend = Frontend::Create(settings, error);
        ASSERT_TRUE(frontend) << error;
        Application game(settings, std::move(frontend));
        ASSERT_TRUE(game.Start(error)) << error << ScratchFolder::Read(settings.dataDir + "/game.log");
        EXPECT_EQ(game.Run(nullptr), Application::ExitDone);
        const RenderSystem* render = game.GetEngine().FindSystem<RenderSystem>();
        ASSERT_NE(render, nullptr);
        EXPECT_EQ(render->FramesRendered(), 3) << "the frames still count as rendered";
        // Totals over all the draw lists. They are expected to be 1 after three frames, so the
        // lists hold one frame's gathering and do not add up over the run.
        size_t renderers = 0, texts = 0;
        for (const DrawList& list : render->FrameLists()) {
            renderers += list.renderersSeen;
            texts += list.texts.size();
        }
        EXPECT_EQ(renderers, c.gathers ? 1u : 0u);
        EXPECT_EQ(texts, c.gathers ? 1u : 0u);
    }
    if (oldAssets)
        setenv("VELKARN_ASSETS", oldAssets->c_str(), 1);
    else
        unsetenv("VELKARN_ASSETS");
}

namespace {

// Points the application at a scratch assets folder for the test's length.
struct AssetsFolderFor {
    explicit AssetsFolderFor(const std::string& folder) {
        if (const char* old = std::getenv("VELKARN_ASSETS")) previous = old;
        setenv("VELKARN_ASSETS", folder.c_str(), 1);
    }
    // Runs on an early return from a failed ASSERT too, so later tests in the process see the
    // variable as it was.
    ~AssetsFolderFor() {
        if (previous)
            setenv("VELKARN_ASSETS", previous->c_str(), 1);
        else
            unsetenv("VELKARN_ASSETS");
    }
    std::optional<std::string> previous;
};

}  // namespace

// A host that owns the loop (a browser page) steps the run: each step runs at most one
// frame, the script's lines that take no time run in the step that reaches them, and the
// frames a wait owes follow one a step; once over, a step runs nothing.
TEST(Application, StepsRunOneFrameEachWithTheScriptsTimelessLinesBetween) {
    ScratchFolder scratch;
    scratch.Write("assets/Scenes/Startup.json", R"({"name": "Startup", "objects": []})");
    // Declared before the application, so it is destroyed after it and the folder stays in force
    // for the application's whole life.
    AssetsFolderFor assets(scratch / "assets");
    std::vector<std::string> errors;
    // At 60 fps the wait is 3 fixed frames.
    std::optional<AutomationScript> script = AutomationScript::Parse(
        "frames 2\nstore int Stepped 1\nwait 0.05\nstore int Stepped 2\n", "steps.txt", errors);
    ASSERT_TRUE(script) << errors.front();
    AppSettings settings;
    settings.headless = true;
    settings.dataDir = scratch / "data";
    std::string error;
    std::unique_ptr<Frontend> frontend = Frontend::Create(settings, error);
    ASSERT_TRUE(frontend) << error;
    Application game(settings, std::move(frontend));
    ASSERT_TRUE(game.Start(error)) << error;
    struct After {
        bool goesOn;
        long long frames;
        int stepped;  // what the script has stored by then
    };
    // Steps 1 and 2 run the two frames. Step 3 stores 1 and goes on to the wait's first frame;
    // steps 4 and 5 run the other two. Step 6 stores 2 and reaches the script's end without a
    // frame, so the count stays 5 and it returns false. Step 7 changes nothing.
    const After steps[] = {{true, 1, 0}, {true, 2, 0},  {true, 3, 1}, {true, 4, 1},
                           {true, 5, 1}, {false, 5, 2}, {false, 5, 2}};
    // Begin gets the address of the script inside the optional, which stays in scope until after
    // Finish.
    game.Begin(&*script);
    for (size_t i = 0; i < std::size(steps); ++i) {
        SCOPED_TRACE("step " + std::to_string(i + 1));
        EXPECT_EQ(game.Step(), steps[i].goesOn);
        EXPECT_EQ(game.GetEngine().GetClock().FrameCount(), steps[i].frames);
        // The key does not exist during the first two steps, and GetInt gives 0 for it.
        EXPECT_EQ(Store::Current()->GetInt("Stepped"), steps[i].stepped);
    }
    EXPECT_EQ(game.Finish(), Application::ExitDone);
}

// A line that fails ends the stepped run there with the failure's exit code, as Run does.
TEST(Application, AStepWhoseScriptLineFailsEndsTheRunFailed) {
    ScratchFolder scratch;
    scratch.Write("assets/Scenes/Startup.json", R"({"name": "Startup", "objects": []})");
    AssetsFolderFor assets(scratch / "assets");
    std::vector<std::string> errors;
    std::optional<AutomationScript> script =
        AutomationScript::Parse("frames 1\nclick Nowhere\nframes 5\n", "fails.txt", errors);
    ASSERT_TRUE(script) << errors.front();
    AppSettings settings;
    settings.headless = true;
    settings.dataDir = scratch / "data";
    std::string error;
    Application game(settings, Frontend::Create(settings, error));
    ASSERT_TRUE(game.Start(error)) << error;
    game.Begin(&*script);
    // The bad click is not noticed here: this step runs the one frame and returns before the next
    // line is reached.
    EXPECT_TRUE(game.Step());
    {
        // Limited to this block so the text searched comes from the failing step alone.
        LogCapture captured;
        EXPECT_FALSE(game.Step()) << "the click finds nothing to press";
        EXPECT_NE(captured.Text().find("fails.txt:2: click Nowhere"), std::string::npos);
    }
    // Asking again after the failure neither retries the click nor moves on to "frames 5", as the
    // frame count of 1 confirms.
    EXPECT_FALSE(game.Step());
    EXPECT_EQ(game.GetEngine().GetClock().FrameCount(), 1);
    EXPECT_EQ(game.Finish(), Application::ExitFailed);
}
