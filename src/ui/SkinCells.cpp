/*
 * Turns a cell's object name into its skin id, handles its press and its frame, and opens the 3D
 * preview. Nothing is kept here: managers and panels are looked up at each call, and absent ones
 * are skipped.
 */
#include "ui/detail/SkinCells.h"

#include <charconv>

#include "core/AudioManager.h"
#include "core/UIManger.h"
#include "ui/ExhibitionMode.h"
#include "ui/RotaryTablePanel.h"

namespace SkinCells {

int IdOf(const GameObject& cell) {
    const std::string& name = cell.Name();
    int id = -1;
    auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), id);
    // The whole name must be a number in range: "0" gives 0, while "0 (1)" and an empty name give
    // -1.
    if (error != std::errc() || end != name.data() + name.size() || id < 0 || id >= Skins) return -1;
    return id;
}

void Preview(int Type, int id) {
    if (UIManger* ui = UIManger::Instance()) Show(ui->Exhibition, true);
    // The stage takes one less than the skin id: skin 3 goes as 2, and skin 0 as -1.
    if (ExhibitionMode* stage = ExhibitionMode::Instance()) stage->OnExhibition(Type, id - 1);
    if (RotaryTablePanel* draw = RotaryTablePanel::Instance()) Show(draw->ExhibitionBg, true);
}

bool DrawRunning() {
    RotaryTablePanel* draw = RotaryTablePanel::Instance();
    return draw && draw->isOnClickPlaying;
}

void Show(const Ref<GameObject>& object, bool shown) {
    if (GameObject* o = object.Get()) o->SetActive(shown);
}

bool PressChoice(int id, bool complete, EventEnum selection) {
    if (!complete || id < 0) return false;
    PlayButton();
    // During a draw the press still clicks and counts as handled, but the choice stays as it was.
    if (!DrawRunning()) EventUtil::SendMessage(selection, id);
    return true;
}

void Frame(const Ref<GameObject>& select, int id, EventArg chosen) {
    Show(select, chosen && *chosen == id);
}

void PlayButton() {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayButAudioClick();
}

}  // namespace SkinCells
