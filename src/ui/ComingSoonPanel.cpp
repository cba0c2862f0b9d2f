/*
 * Handles the close button: it hands control back to the home screen, then hides itself.
 */
#include "ui/ComingSoonPanel.h"

#include "core/AudioManager.h"
#include "core/GameManger.h"
#include "core/UIManger.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"

REGISTER_COMPONENT(ComingSoonPanel);

void ComingSoonPanel::OnClose() {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayButAudioClick();
    // MainPanel::OnEnable keeps IsLoad while this is true, so it has to be set before the home
    // screen is activated.
    if (GameManger* game = GameManger::Instance()) game->CloseSkinPanel = true;
    if (UIManger* ui = UIManger::Instance()) {
        ui->IsSkin = false;
        if (GameObject* home = ui->MainPanel.Get()) home->SetActive(true);
    }
    GetGameObject().SetActive(false);
}

void ComingSoonPanel::DescribeMethods(MethodTable& table) {
    table.Add("OnClose", &ComingSoonPanel::OnClose);
}
