#include "core/RunStarter.h"

#include "core/GameManger.h"
#include "core/LevelManger.h"
#include "core/UIManger.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Input.h"

REGISTER_COMPONENT(RunStarter);

bool RunStarter::CanStart() {
    const GameManger* game = GameManger::Instance();
    return game && LevelManger::Instance() && !game->IsGamePlay && !game->IsFail && !game->IsWin;
}

bool RunStarter::StartRun() {
    if (!CanStart()) return false;
    GameManger& game = *GameManger::Instance();
    game.CloseSkinPanel = false;
    game.IsGamePlay = true;
    game.IsGame = true;
    LevelManger::Instance()->UpdateAniMove();
    if (UIManger* ui = UIManger::Instance()) {
        if (ui->MainPanel) ui->MainPanel->SetActive(false);
        if (ui->BattlePanel) ui->BattlePanel->SetActive(true);
    }
    return true;
}

// A frame longer than a 60 Hz frame hands the key over on its 60 Hz frame, between its
// steps, and the run starts there, so the next step moves the leader as at 60 Hz.
void RunStarter::ReferenceFrameUpdate() {
    Update();
}

void RunStarter::Update() {
    if (startKey.empty() || !Input::GetKeyDown(startKey)) return;
    // The key stands for the home screen's start button, so it works only where that
    // button can be pressed, and makes the button's own call: a key start is a start
    // from the home screen, with its sound and its level-start statistic.
    const UIManger* ui = UIManger::Instance();
    if (ui && ui->MainPanel) {
        if (!ui->MainPanel->ActiveInHierarchy()) return;
        if (ui->MainPanel->SendMessage(StartButtonMethod)) return;
    }
    StartRun();
}
