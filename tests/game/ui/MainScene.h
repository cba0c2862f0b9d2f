#pragma once
// The game's own Main scene: the home screen and the loading screen as the player meets
// them, pressed through the UI as a finger would, with a host that answers every call.
#include <algorithm>
#include <string>
#include <vector>

#include "core/GameManger.h"
#include "core/UIManger.h"
#include "game/GameFixture.h"
#include "platform/host/Host.h"
#include "platform/log/Log.h"
#include "platform/ui/UI.h"

class MainScene : public GameFixture {
protected:
    MainScene() {
        Resources::SetRoot(VELKARN_SOURCE_DIR "/assets");
        engine.SetSceneLoader(Resources::LoadSceneInto);
        Host::SetCurrent(&host);
    }
    ~MainScene() override {
        Host::SetCurrent(nullptr);
        GameManger::isChineseVersionID = 0;
    }
    void Quiet(int frames) {
        LogCapture quiet;  // stickmen log their weapon at every pose change
        Frames(frames);
    }
    void Press(const std::string& name) {
        std::string error;
        ASSERT_TRUE(UiAutomation::Click(name, error)) << error;
        Quiet(4);  // the press and release, and a video's answer
    }
    bool Showing(const std::string& panel) {
        std::vector<std::string> active = UIManger::Instance()->ActivePanels();
        return std::find(active.begin(), active.end(), panel) != active.end();
    }

    ScriptedHost host{HostMode::Success};
};
