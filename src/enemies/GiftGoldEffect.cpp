/*
 * Fills the child positions with coins and shows them. Start gathers the positions, then either
 * runs loadEndGold over several frames or fills them all at once, depending on Type. The later
 * calls, loadGold and UpGold, only activate positions and make no coins, so they need Start to
 * have run.
 */
#include "enemies/GiftGoldEffect.h"

#include <algorithm>

#include "core/PlayeData.h"
#include "enemies/detail/EndDump.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/render/ParticleEffect.h"
#include "platform/resources/Instantiate.h"

REGISTER_COMPONENT(GiftGoldEffect);

namespace {

GameObject* CoinUnder(Transform& position) {
    GameObject* coin = Instantiate(GiftGoldEffect::CoinPath, &position);
    if (coin) coin->GetTransform().SetLocalPosition({0, 0, 0});
    return coin;
}

}  // namespace

// A level that fits the positions is returned as it is: 10 over 30 gives 10. Otherwise 40 over 30
// gives 30, and 80 over 60 gives 50. The result never exceeds `positions`, which keeps the loops
// over GiftGoldPos in range.
int GiftGoldEffect::CoinCount(int goldLevel, int positions) {
    if (goldLevel <= positions) return goldLevel;
    return std::min(MostCoins, positions);
}

void GiftGoldEffect::Describe(FieldVisitor& v) {
    v("Type", Type);
    v("GiftGoldPos", GiftGoldPos);
    v("index", index);
}

void GiftGoldEffect::DescribeMethods(MethodTable& table) {
    table.Add("loadGold", &GiftGoldEffect::loadGold);
    table.Add("UpGold", &GiftGoldEffect::UpGold);
}

// Every level makes its end-gold burst, so the dump's end section is there for any level.
void GiftGoldEffect::Awake() {
    detail::RegisterEndDump();
}

void GiftGoldEffect::Start() {
    // The children replace any list given in the template.
    GiftGoldPos.clear();
    for (Transform* child : GetTransform().Children()) GiftGoldPos.push_back(child);
    if (Type == 0) {
        StartRoutine(loadEndGold());
        return;
    }
    for (const Ref<Transform>& position : GiftGoldPos)
        if (Transform* at = position.Get()) {
            CoinUnder(*at);
            at->GetGameObject().SetActive(true);
        }
}

void GiftGoldEffect::ComputeIndex() {
    index = CoinCount(PlayeData::GetAddGoldLvl(), int(GiftGoldPos.size()));
}

Routine GiftGoldEffect::loadEndGold() {
    ComputeIndex();
    for (int i = 0; i < index; ++i) {
        if (Transform* at = GiftGoldPos[size_t(i)].Get()) CoinUnder(*at);
        // Spreads the instantiation over frames instead of making the whole pile in one.
        co_await NextFrame();
    }
}

void GiftGoldEffect::loadGold() {
    for (const Ref<Transform>& position : GiftGoldPos)
        if (Transform* at = position.Get()) at->GetGameObject().SetActive(true);
    if (auto* burst = GetComponent<ParticleEffect>()) burst->Play();
}

void GiftGoldEffect::UpGold() {
    // The stored level is read again, so `index` may differ from the one loadEndGold used.
    ComputeIndex();
    for (int i = 0; i < index; ++i)
        if (Transform* at = GiftGoldPos[size_t(i)].Get()) at->GetGameObject().SetActive(true);
}
