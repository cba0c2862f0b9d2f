/*
 * Loads the Startup and Main scenes from the real assets into a running engine and checks what
 * they come up with. The fixture points the resource root at the source tree's assets and gives
 * the engine a scene loader, after which LoadSceneNow can build a scene by name. The Startup test
 * changes the device language and waits for the move to Main. The Main test walks the references
 * held by the singletons, so a field left unwired in the scene is reported by its name.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/AudioManager.h"
#include "core/GameManger.h"
#include "core/Loading.h"
#include "core/UIManger.h"
#include "game/GameFixture.h"
#include "platform/app/Device.h"
#include "platform/render/Camera.h"
#include "platform/ui/UI.h"

namespace {

class GameScenes : public GameFixture {
protected:
    GameScenes() {
        Resources::SetRoot(VELKARN_SOURCE_DIR "/assets");
        engine.SetSceneLoader(Resources::LoadSceneInto);
    }

    // Every sound source field of the audio manager, by name, with what it refers to.
    struct SourceFields : FieldVisitor {
        void Visit(const Field& field) override {
            if (field.kind != FieldKind::ObjectRef || *field.refType != typeid(AudioSource)) return;
            // The value pointer is untyped and goes through RefBase before the cast to
            // AudioSource. A field that refers to nothing is kept with a null source, so the test
            // can name it.
            sources.emplace_back(field.name,
                                 dynamic_cast<AudioSource*>(static_cast<RefBase*>(field.value)->GetObject()));
        }
        std::vector<std::pair<std::string, AudioSource*>> sources;
    };
};

}  // namespace

TEST_F(GameScenes, StartupShowsTheNameAndMovesOnToMain) {
    // No game controller exists yet to choose the language: the splash reads the device's.
    struct Case {
        const char* device;
        const char* loading;
    };
    for (const Case c : {Case{"en", "Loading…"}, Case{"zh", "加载中…"}}) {
        SCOPED_TRACE(c.device);
        // Set before the scene loads, as the splash takes its language from the device.
        Device::Configure(c.device, true, "velkarn", std::nullopt);
        ASSERT_TRUE(engine.LoadSceneNow("Startup")) << Resources::LastError();
        EXPECT_NE(FindObjectOfType<Loading>(), nullptr);
        EXPECT_NE(Camera::Main(), nullptr);
        bool loadingLine = false;
        for (Text* text : FindObjectsOfType<Text>()) loadingLine |= text->text == c.loading;
        EXPECT_TRUE(loadingLine) << "a loading line in the device's language";
        Frames(110);
        EXPECT_EQ(engine.GetScene().Name(), "Main");
    }
    // The language set above would otherwise carry over into later tests.
    Device::Reset();
}

TEST_F(GameScenes, MainWiresEverySingletonAndScreen) {
    ASSERT_TRUE(engine.LoadSceneNow("Main")) << Resources::LastError();
    GameManger* game = GameManger::Instance();
    ASSERT_NE(game, nullptr);
    EXPECT_GE(game->AttackNum.size(), 9u) << "one value per weapon type 0-8";
    for (float value : game->AttackNum) EXPECT_GT(value, 0);
    EXPECT_TRUE(game->BulletPar);

    AudioManager* audio = AudioManager::Instance();
    ASSERT_NE(audio, nullptr);
    SourceFields fields;
    audio->Describe(fields);
    EXPECT_EQ(fields.sources.size(), 10u);
    for (const auto& [name, source] : fields.sources) {
        ASSERT_NE(source, nullptr) << name;
        EXPECT_NE(source->clip.Get(), nullptr) << name << " has no clip";
        EXPECT_FALSE(source->playOnAwake) << name;
        // The background track is the one source that loops; a looping effect would not stop by
        // itself.
        EXPECT_EQ(source->loop, name == "BgAudio") << name;
    }

    UIManger* ui = UIManger::Instance();
    ASSERT_NE(ui, nullptr);
    ASSERT_TRUE(ui->People && ui->canvasRect && ui->mainCamera);
    EXPECT_EQ(ui->mainCamera.Get(), Camera::Main());
    // Pairs each screen's name with its field, so two references swapped in the scene fail the
    // name check below.
    const std::pair<const char*, const Ref<GameObject>*> screens[] = {
        {"MainPanel", &ui->MainPanel},   {"SetPanel", &ui->SetPanel},   {"SkinPanel", &ui->SkinPanel},
        {"WinPanel", &ui->WinPanel},     {"FailPanel", &ui->FailPanel}, {"BattlePanel", &ui->BattlePanel},
        {"Exhibition", &ui->Exhibition}, {"LoadPanel", &ui->LoadPanel},
    };
    for (const auto& [name, screen] : screens) {
        ASSERT_TRUE(*screen) << name;
        EXPECT_EQ((*screen)->Name(), name);
        EXPECT_NE((*screen)->GetComponent<Image>(), nullptr) << name << " has no background";
        EXPECT_NE((*screen)->GetComponentInChildren<Text>(true), nullptr) << name << " shows no text";
    }
    // The home screen shows the crowd label as it opens.
    EXPECT_EQ(ui->ActivePanels(), (std::vector<std::string>{"MainPanel", "PeopleNumber", "LoadPanel"}));
    EXPECT_EQ(&ui->People->GetGameObject().GetTransform().Parent()->GetGameObject(), ui->PeopleNumber.Get());

    // The level number and the crowd label are checked after the scene has run a frame.
    Frames(1);
    EXPECT_EQ(game->LoadedLevelNumber(), 1);
    EXPECT_EQ(ui->People->text, "0");
}
