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
    std::optional<std::string> oldAssets;
    if (const char* old = std::getenv("VELKARN_ASSETS")) oldAssets = old;
    setenv("VELKARN_ASSETS", (scratch / "assets").c_str(), 1);
    struct Case {
        const char* what;
        bool dumps;
        bool gathers;
    };
    const Case cases[] = {{"no dump", false, false}, {"a dump at the end", true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AppSettings settings;
        settings.headless = true;
        settings.dataDir = scratch / (std::string("data-") + (c.dumps ? "dump" : "plain"));
        if (c.dumps) settings.dumpPath = scratch / "dump.json";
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
