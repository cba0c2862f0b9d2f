/*
 * Sets and then grows the level's end gold as gold enemies die: the first death goes through
 * FirstEndGold, later ones through DropEndCoin. Both write LevelManger's EndGold, and without a
 * level neither does anything.
 */
#include "enemies/detail/EndGold.h"

#include "ads/PlanManager.h"
#include "core/LevelManger.h"
#include "core/PlayeData.h"
#include "core/Saturating.h"
#include "enemies/GiftGoldEffect.h"
#include "platform/resources/Instantiate.h"

namespace detail {

namespace {
constexpr const char* CoinTemplate = "Velkarn/Prop/Gold";
}

void FirstEndGold(Vector3 at) {
    LevelManger* level = LevelManger::Instance();
    if (!level) return;
    // Assigned, not added, so coins counted earlier would be lost: this must run before the first
    // DropEndCoin.
    level->EndGold = PlayeData::GetAddGoldLvl();
    if (PlanManager* plan = PlanManager::Instance()) plan->SetCapture();
    if (GameObject* effect = level->EndGoldEffect.Get()) {
        effect->GetTransform().SetPosition(at);
        if (auto* burst = effect->GetComponent<GiftGoldEffect>()) burst->loadGold();
    }
}

void DropEndCoin(Vector3 at) {
    LevelManger* level = LevelManger::Instance();
    if (!level) return;
    if (GameObject* coin = Instantiate(CoinTemplate, at, Quat::Identity()))
        coin->GetTransform().SetParent(level->EndGoldPos.Get(), true);
    // Counted even when no coin could be made.
    level->EndGold = Saturating::Add(level->EndGold, 1);
}

}  // namespace detail
