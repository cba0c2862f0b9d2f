/*
 * Adds a "win" section to the state dump, giving the reward figures of the current WinPanel, or
 * null when there is none.
 */
#include "ui/detail/WinDump.h"

#include "platform/app/StateDump.h"
#include "ui/WinPanel.h"

namespace {

nlohmann::json Section() {
    const WinPanel* win = WinPanel::Instance();
    if (!win) return nullptr;
    // The label's text is read apart from the number, and a missing label is reported as null.
    const Text* shown = win->AdsRewardGold.Get();
    return {{"GoldNum", win->GoldNum},
            {"AdsRewardMultiple", win->AdsRewardMultiple},
            {"AdsRewardGoldNum", win->AdsRewardGoldNum},
            {"AdsRewardGold", shown ? nlohmann::json(shown->text) : nlohmann::json(nullptr)}};
}

}  // namespace

namespace WinDump {

void Register() {
    StateDump::AddSection("win", Section);
}

}  // namespace WinDump
