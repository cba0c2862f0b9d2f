/*
 * Adds a "skins" section to the state dump: the stored choices and unlocks, the characters owned
 * as worked out from them, and the state of the lucky draw. It only reads, from PlayeData and the
 * live draw panel.
 */
#include "ui/detail/SkinDump.h"

#include <algorithm>

#include "core/PlayeData.h"
#include "platform/app/StateDump.h"
#include "ui/RewardImgTran.h"
#include "ui/RotaryTablePanel.h"
#include "ui/detail/SkinCells.h"

namespace {

using json = nlohmann::json;

// Skin 0, every skin won in a draw and every skin with all its fragments.
std::vector<int> OwnedCharacters(const std::vector<int>& won, const std::vector<int>& fragments) {
    std::vector<int> owned;
    // Going by id and not through the won list keeps the result in ascending order, with each skin
    // once even if it was both drawn and collected.
    for (int id = 0; id < SkinCells::Skins; ++id) {
        bool drawn = std::find(won.begin(), won.end(), id) != won.end();
        // The fragment list may be shorter than the number of skins; an id past its end counts as
        // not collected.
        bool collected = id < int(fragments.size()) && fragments[size_t(id)] >= RewardImgTran::Fragments;
        if (id == 0 || drawn || collected) owned.push_back(id);
    }
    return owned;
}

json Draw() {
    const RotaryTablePanel* draw = RotaryTablePanel::Instance();
    // Without a draw panel the section's "draw" is a JSON null, which tells it apart from a panel
    // that is idle.
    if (!draw) return nullptr;
    return {{"running", draw->isOnClickPlaying}, {"drawWinning", draw->drawWinning},
            {"drawEnd", draw->drawEnd},          {"prize", draw->PrizeId()},
            {"pool", draw->PoolIds()},           {"rewardTime", draw->rewardTime}};
}

json Section() {
    // Both lists are read once, so "charactersOwned" agrees with the raw lists printed beside it.
    std::vector<int> won = PlayeData::GetRoleLock();
    std::vector<int> fragments = PlayeData::GetRoleLockFragment();
    return {{"weapon", PlayeData::GetChoicePullLabelLock()},
            {"character", PlayeData::GetChoiceRoleLock()},
            {"weaponsObtained", PlayeData::GetArmsLock()},
            {"weaponsUnlocked", PlayeData::GetArmsAdsLock()},
            {"charactersWon", won},
            {"charactersOwned", OwnedCharacters(won, fragments)},
            {"fragments", fragments},
            {"draw", Draw()}};
}

}  // namespace

namespace SkinDump {

void Register() {
    // The function itself is handed over, not its result, so the values are those of the moment it
    // is called.
    StateDump::AddSection("skins", Section);
}

}  // namespace SkinDump
