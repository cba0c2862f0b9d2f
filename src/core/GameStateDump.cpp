/*
 * Hands the state dump functions that each build one JSON section. They fetch their singleton
 * afresh on every call, so they can be registered before the UI exists, and a missing one gives
 * null or an empty list.
 */
#include "core/GameStateDump.h"

#include "core/GameManger.h"
#include "core/UIManger.h"
#include "platform/app/StateDump.h"
#include "ui/detail/SkinDump.h"

namespace {

using json = nlohmann::json;

json RunFlags() {
    const GameManger* game = GameManger::Instance();
    if (!game) return nullptr;
    return {{"IsGamePlay", game->IsGamePlay},
            {"IsGame", game->IsGame},
            {"IsFail", game->IsFail},
            {"IsWin", game->IsWin}};
}

json Level() {
    const GameManger* game = GameManger::Instance();
    if (!game) return nullptr;
    // LoadLevel sets the number before instantiating, so 7 with loaded false can mean level 7
    // failed to load.
    return {{"number", game->LoadedLevelNumber()}, {"loaded", bool(game->LeveObj)}};
}

json Crowd() {
    const GameManger* game = GameManger::Instance();
    if (!game) return nullptr;
    return {{"size", game->TeammateList.size()}};
}

json Panels() {
    UIManger* ui = UIManger::Instance();
    return ui ? json(ui->ActivePanels()) : json::array();
}

}  // namespace

void GameStateDump::Register() {
    StateDump::AddSection("run", RunFlags);
    StateDump::AddSection("level", Level);
    StateDump::AddSection("crowd", Crowd);
    StateDump::AddSection("panels", Panels);
    SkinDump::Register();
    // A static, so it needs no controller; it is 0 until ReadLanguage runs.
    StateDump::AddSection("isChineseVersionID", [] { return json(GameManger::isChineseVersionID); });
}
