/*
 * Turns the ads' live state into JSON for three sections of the state dump. Register hands over
 * the builder functions themselves, so a section's values are gathered when its builder is called
 * and nothing is kept between calls. The builders read the store, the plan, the host and the
 * panels, which are reached through the plan's references. A source that does not exist gives
 * null, false or an empty container, so a dump can be built while the game is only partly set up.
 */
#include "ads/AdsStateDump.h"

#include <string_view>

#include "ads/AppNetwork.h"
#include "ads/Day7.h"
#include "ads/DunmarAdsManager.h"
#include "ads/Flop.h"
#include "ads/GameOnline.h"
#include "ads/NewRewardBox.h"
#include "ads/PlanManager.h"
#include "ads/QuickClick.h"
#include "ads/RewardClock.h"
#include "ads/Roulette.h"
#include "core/PlayeData.h"
#include "platform/app/StateDump.h"
#include "platform/core/Engine.h"
#include "platform/host/Host.h"
#include "platform/store/Store.h"

namespace {

using json = nlohmann::json;

// Finds the counters by scanning the store for the plan's key prefix and cuts the prefix off: the
// prefix followed by "7", holding 2, comes out as "7": 2. Without a store the result is an empty
// object, not null.
json Counters() {
    json counters = json::object();
    const Store* store = Store::Current();
    if (!store) return counters;
    constexpr std::string_view prefix = PlanManager::CounterPrefix;
    // The kind is tested before intValue is read, so an entry of another kind under the same
    // prefix is skipped.
    for (const StoreEntry& entry : store->Entries())
        if (entry.key.starts_with(prefix) && entry.kind == StoreKind::Int)
            counters[entry.key.substr(prefix.size())] = entry.intValue;
    return counters;
}

// The counters come from the store, yet they are left out with the rest when there is no plan.
json Plan() {
    const PlanManager* plan = PlanManager::Instance();
    if (!plan) return nullptr;
    return {{"MoreAD", plan->MoreAD}, {"MOREAD", Counters()}, {"fetch", plan->FetchState()}};
}

json Calls() {
    json calls = json::array();
    if (const HostActivity* host = Host::Current())
        for (const HostCall& call : host->Calls())
            calls.push_back({{"method", call.method}, {"args", call.args}, {"frame", call.frame}});
    return calls;
}

// One watcher with its notice up is enough. This reads the notice itself, not whether the watcher
// holds the pause.
bool NoticeShowing() {
    for (AppNetwork* watcher : FindObjectsOfType<AppNetwork>(true))
        if (watcher->NoticeShowing()) return true;
    return false;
}

json HostSection() {
    return {{"calls", Calls()},
            {"ChannelName", DunmarAdsManager::ChannelName},
            {"videoPending", DunmarAdsManager::HasVideoCallBack()},
            {"offlineNotice", NoticeShowing()}};
}

bool Showing(const Behaviour* panel) {
    return panel && panel->GetGameObject().ActiveInHierarchy();
}

// Both arrays are indexed by card. A card still face down gives null in "amounts", which keeps it
// apart from a turned card worth 0.
json FlopState(const Flop* flop) {
    if (!flop) return nullptr;
    json shown = json::array(), marked = json::array();
    for (int card = 0; card < Flop::Cards; ++card) {
        shown.push_back(flop->Turned(card) ? json(flop->ShownAmount(card)) : json(nullptr));
        marked.push_back(flop->Marked(card));
    }
    return {{"open", Showing(flop)},
            {"turned", flop->TurnedCount()},
            {"amounts", shown},
            {"videoMarked", marked}};
}

json BoxState(const NewRewardBox* box) {
    if (!box) return nullptr;
    return {{"open", Showing(box)}, {"keys", box->KeysLeft()}, {"opened", box->ChestsOpened()}};
}

// The panel's amount and the stored one are given side by side; "stored" is null when the key is
// missing, so a stored 0 stays distinguishable.
json OnlineState(const GameOnline* online, const Store& store) {
    if (!online) return nullptr;
    return {{"amount", online->Amount()},
            {"stored",
             store.HasKey(GameOnline::StoreKey) ? json(store.GetInt(GameOnline::StoreKey)) : json(nullptr)},
            {"dialogOpen", online->DialogOpen()}};
}

json QuickClickState(const QuickClick* quick) {
    if (!quick) return nullptr;
    return {{"open", Showing(quick)}, {"fill", quick->Fill()}, {"videoStep", quick->VideoStep()}};
}

// What the daily features hold, read without touching anything (the panels' own checks
// set their buttons).
json Rewards() {
    const Store* store = Store::Current();
    if (!store) return nullptr;
    // Read once, so "today" and "takenToday" refer to the same day even if midnight passes during
    // the dump.
    int64_t today = RewardClock::Today();
    json marks = json::array();
    for (int k = 0; k < Roulette::Sectors; ++k)
        marks.push_back(store->GetInt(Roulette::MarkPrefix + std::to_string(k)));
    // Read even when no spin was stored; the HasKey test below decides whether the value is used.
    int64_t lastSpin = RewardClock::StoredDate(Roulette::LastSpinKey);
    const PlanManager* plan = PlanManager::Instance();
    const Roulette* wheel = plan ? plan->_Roulette.Get() : nullptr;
    return {{"today", RewardClock::DateText(today)},
            {"signInDay", store->GetInt(Day7::LoginDaysKey)},
            {"takenToday", RewardClock::StoredDate(Day7::LastDayKey) == today},
            {"advanceTaken", store->GetInt(Day7::TomGetKey) != 0},
            {"rouletteMarks", marks},
            {"lastSpinDate",
             store->HasKey(Roulette::LastSpinKey) ? json(RewardClock::DateText(lastSpin)) : json(nullptr)},
            {"rouletteSpinning", wheel && wheel->Spinning()},
            {"shareCount", PlayeData::GetShare()},
            {"recommendCounter", PlayeData::GetRecommendRoleSkinID()},
            {"flop", FlopState(plan ? plan->_Flop.Get() : nullptr)},
            {"boxes", BoxState(plan ? plan->_RewardBox.Get() : nullptr)},
            {"online", OnlineState(plan ? plan->_GameOnline.Get() : nullptr, *store)},
            {"quickClick", QuickClickState(plan ? plan->_QuickClick.Get() : nullptr)}};
}

}  // namespace

void AdsStateDump::Register() {
    StateDump::AddSection("rewards", Rewards);
    StateDump::AddSection("plan", Plan);
    StateDump::AddSection("host", HostSection);
}
