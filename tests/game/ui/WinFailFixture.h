#pragma once
// The game's own Main scene past its first load, with the win and the fail screens as the
// scene builds them, a scripted host for the videos, and the two ways a run ends: a win
// (the payout credited, the win screen opened, as the battle HUD does) and a loss (the
// crowd gone while the run is played, which the game controller notices).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/GameManger.h"
#include "core/LevelManger.h"
#include "core/PlayeData.h"
#include "core/UIManger.h"
#include "game/GameFixture.h"
#include "platform/host/Host.h"
#include "platform/host/ScriptedHost.h"
#include "platform/log/Log.h"
#include "platform/ui/UI.h"
#include "ui/FailPanel.h"
#include "ui/WinPanel.h"

class WinFailFixture : public GameFixture {
protected:
    WinFailFixture() {
        Resources::SetRoot(VELKARN_SOURCE_DIR "/assets");
        engine.SetSceneLoader(Resources::LoadSceneInto);
        Host::SetCurrent(&host);
    }
    ~WinFailFixture() override {
        Host::SetCurrent(nullptr);
        GameManger::isChineseVersionID = 0;
    }

    // Main, loaded and past its loading screen, with the home screen up.
    void Boot() {
        ASSERT_TRUE(engine.LoadSceneNow("Main")) << Resources::LastError();
        Quiet(130);
        game = GameManger::Instance();
        ui = UIManger::Instance();
        ASSERT_NE(game, nullptr);
        ASSERT_NE(ui, nullptr);
        // Inactive screens have not woken yet, so their singletons are set at first showing.
        win = ui->WinPanel->GetComponent<WinPanel>();
        fail = ui->FailPanel->GetComponent<FailPanel>();
        ASSERT_NE(win, nullptr) << "Main builds the win screen";
        ASSERT_NE(fail, nullptr) << "Main builds the fail screen";
        host.ClearCalls();
    }

    // Stickmen and enemies log at every pose change; only that is silenced.
    void Quiet(int frames) {
        LogCapture quiet;
        Frames(frames);
    }

    // A run won with `endGold`: credited as the payout does, then the win screen shows.
    void Win(int endGold) {
        LevelManger* level = LevelManger::Instance();
        ASSERT_NE(level, nullptr) << "the level " << PlayeData::GetLevel() << " did not load";
        ui->MainPanel->SetActive(false);
        level->EndGold = endGold;
        PlayeData::SetGold(PlayeData::GetGold() + endGold, 2);
        game->IsWin = true;
        ui->WinPanel->SetActive(true);
        Quiet(1);
    }

    // The run starts and its crowd dies: the game controller opens the fail screen.
    void Lose() {
        ui->MainPanel->SetActive(false);
        game->IsGamePlay = true;
        game->IsGame = true;
        for (const Ref<GameObject>& stickman : game->TeammateList)
            if (stickman) Destroy(*stickman.Get());
        game->TeammateList.clear();
        Quiet(2);  // the controller opens the screen late in a frame; its first update is the next
    }

    // A tap on the first active UI object of that name, then `frames` frames.
    void Press(const std::string& name, int frames = 2) {
        std::string error;
        ASSERT_TRUE(UiAutomation::Click(name, error)) << error;
        Quiet(frames);
    }

    // After a reload: the loading screen that covers it (a hundred ticks, at least a frame
    // each) has gone again.
    void Settle() { Quiet(130); }

    bool Showing(const std::string& panel) {
        std::vector<std::string> active = ui->ActivePanels();
        return std::find(active.begin(), active.end(), panel) != active.end();
    }
    static bool Shown(const Ref<GameObject>& object) { return object && object->ActiveInHierarchy(); }

    // The level and video statistics the host received, as "id/type/count".
    std::vector<std::string> Statistics() const {
        std::vector<std::string> sent;
        for (const HostCall& call : host.Calls())
            if (call.method == "data_statistics" && call.args.size() == 3 &&
                (call.args[0].starts_with("关卡") || call.args[0] == "视频"))
                sent.push_back(call.args[0] + "/" + call.args[1] + "/" + call.args[2]);
        return sent;
    }
    int HostCalls(const std::string& method) const {
        return int(std::count_if(host.Calls().begin(), host.Calls().end(),
                                 [&](const HostCall& call) { return call.method == method; }));
    }

    ScriptedHost host{HostMode::Success};
    GameManger* game = nullptr;
    UIManger* ui = nullptr;
    WinPanel* win = nullptr;
    FailPanel* fail = nullptr;
};
