/*
 * Checks the "texts" section of the state dump, which keeps strings drawn by UI texts apart from
 * those drawn by world labels. Each test builds a small scene, changes the strings, runs a frame
 * so that they get drawn, and reads the lists back from a freshly built dump. A string replaced
 * before the next frame is not drawn, so every expected entry has a frame of its own.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/app/DrawnTexts.h"
#include "platform/app/StateDump.h"
#include "platform/core/Core.h"
#include "platform/render/Render.h"
#include "platform/render/Screen.h"
#include "platform/ui/UI.h"

namespace {

// A canvas with one text and a camera looking at one world label, both changeable.
struct TextsWorld {
    TextsWorld() {
        Screen::SetSize(1080, 1920);
        GameObject& canvasObject = engine.GetScene().CreateObject("Canvas");
        canvasObject.AddComponent<Canvas>();
        GameObject& textObject = engine.GetScene().CreateObject("Caption", &canvasObject.GetTransform());
        textObject.AddComponent<RectTransform>().SetSizeDelta({800, 100});
        caption = &textObject.AddComponent<Text>();
        GameObject& eye = engine.GetScene().CreateObject("Camera");
        eye.AddComponent<Camera>();
        GameObject& labelObject = engine.GetScene().CreateObject("Label");
        labelObject.GetTransform().SetPosition({0, 0, 10});
        label = &labelObject.AddComponent<WorldText>();
        DrawnTexts::Start(engine);
    }

    std::vector<std::string> Listed(const char* kind) {
        return StateDump::Build(engine)["texts"][kind].get<std::vector<std::string>>();
    }

    Engine engine;
    // Both pointers refer to components in the engine's scene, so they hold only while their
    // objects live.
    Text* caption = nullptr;
    WorldText* label = nullptr;
};

}  // namespace

TEST(DrawnTexts, ListsEveryDistinctTextDrawnSinceTheStartAndOnlyWhatWasDrawn) {
    TextsWorld world;
    world.caption->text = "Level 1";
    world.label->SetText("+5");
    world.engine.Frame(0.02f);
    world.caption->text = "Level 2";
    world.label->SetText("<color=#FF0000>+5.1</color>");
    world.engine.Frame(0.02f);
    world.engine.Frame(0.02f);  // the same again adds nothing
    world.label->SetText("behind");
    world.label->GetTransform().SetPosition({0, 0, -10});  // out of the camera's view
    // Switched off before its string changes, so no frame runs with "hidden" on an active object.
    world.caption->GetGameObject().SetActive(false);
    world.caption->text = "hidden";
    world.engine.Frame(0.02f);
    EXPECT_EQ(world.Listed("ui"), (std::vector<std::string>{"Level 1", "Level 2"}));
    EXPECT_EQ(world.Listed("world"), (std::vector<std::string>{"+5", "+5.1"})) << "as read, without markup";
    EXPECT_FALSE(StateDump::Build(world.engine)["texts"]["truncated"].get<bool>());
}

TEST(DrawnTexts, KeepsABoundedNumberAndSaysWhenItStoppedKeeping) {
    TextsWorld world;
    // The bound is inclusive, so MaxKept + 1 different numbers are drawn: with a limit of 3 they
    // would be 0, 1, 2 and 3, one more than fits, which must set the truncated flag.
    for (size_t i = 0; i <= DrawnTexts::MaxKept; ++i) {
        world.label->SetText(std::to_string(i));
        world.engine.Frame(0.02f);
    }
    EXPECT_EQ(world.Listed("world").size(), DrawnTexts::MaxKept);
    EXPECT_TRUE(StateDump::Build(world.engine)["texts"]["truncated"].get<bool>());
}
