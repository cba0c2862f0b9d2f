/*
 * Checks the start-up component that adds up game time and, once more than two seconds have
 * passed, switches to the scene Main. Main is a small scene file in the scratch folder holding one
 * object named Marker, so finding Marker proves that its contents were loaded.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/Loading.h"
#include "game/GameFixture.h"

namespace {

class LoadingScene : public GameFixture {
protected:
    LoadingScene() {
        std::filesystem::create_directories(dataDir + "/Scenes");
        std::ofstream(dataDir + "/Scenes/Main.json")
            << R"({"name": "Main", "objects": [{"name": "Marker"}]})";
        // The engine loads scenes through this function, so it must be set before the switch is
        // due.
        engine.SetSceneLoader(Resources::LoadSceneInto);
        engine.GetScene().SetName("Startup");
        loading = Create("Loading").AddComponent<Loading>();
    }

    // Turns false when the switch destroys the start-up scene's objects.
    Ref<Loading> loading;
};

}  // namespace

TEST_F(LoadingScene, SwitchesToMainOnceMoreThanTwoSecondsHavePassed) {
    struct Case {
        float dt;
        int framesBefore;  // still the start-up scene after these
    };
    for (const Case c : {Case{0.1f, 20}, Case{0.02f, 100}, Case{0.2f, 10}}) {
        // The previous pass ended in Main, so the start-up scene is set up again with a new timer.
        engine.GetScene().DestroyAll();
        engine.GetScene().SetName("Startup");
        loading = Create("Loading").AddComponent<Loading>();
        // Exactly 2 s is not more than 2 s; float sums may land either side, so stop short.
        Frames(c.framesBefore - 1, c.dt);
        EXPECT_EQ(engine.GetScene().Name(), "Startup") << "dt " << c.dt;
        EXPECT_TRUE(loading) << "dt " << c.dt;
        // For dt 0.1 this goes from 19 frames, 1.9 s, to 21 frames, 2.1 s, clearly past the limit.
        Frames(2, c.dt);
        EXPECT_EQ(engine.GetScene().Name(), "Main") << "dt " << c.dt;
        EXPECT_FALSE(loading) << "the start-up scene went with the switch";
        EXPECT_NE(GameObject::Find("Marker"), nullptr);
    }
}

TEST_F(LoadingScene, StandsStillWhileGameTimeIsStopped) {
    engine.GetClock().SetTimeScale(0);
    // This would be 20 s at normal speed, ten times the wait; with a time scale of 0 nothing is
    // added, so countTime is compared with exactly 0.
    Frames(200, 0.1f);
    EXPECT_EQ(engine.GetScene().Name(), "Startup");
    EXPECT_EQ(loading->countTime, 0);
}
