/*
 * Adds an "end" section to the state dump, holding the level's end gold and the last event sent.
 * EndSection is handed over as a function and reads both when it is called; a missing level or
 * event shows as null.
 */
#include "enemies/detail/EndDump.h"

#include <string>

#include "core/EventUtil.h"
#include "core/LevelManger.h"
#include "platform/app/StateDump.h"

namespace detail {

namespace {

using json = nlohmann::json;

std::string NameOf(const EventKey& key) {
    static constexpr const char* Names[] = {"StopAttack", "StopShooting", "EndWinGold",
                                            "UpGold",     "WeaponSkin",   "RewardImg"};
    // The index is cast to EventEnum, so Names must follow the enumerators' order from 0.
    for (int i = 0; i < int(std::size(Names)); ++i)
        if (key == EventKey(EventEnum(i))) return Names[i];
    return std::string(key.TypeName()) + " " + std::to_string(key.Value());
}

json LastEvent() {
    const std::optional<SentEvent>& last = EventUtil::LastSent();
    if (!last) return nullptr;
    return {{"name", NameOf(last->key)}, {"arg", last->arg ? json(*last->arg) : json(nullptr)}};
}

json EndSection() {
    const LevelManger* level = LevelManger::Instance();
    return {{"EndGold", level ? json(level->EndGold) : json(nullptr)}, {"lastEvent", LastEvent()}};
}

}  // namespace

void RegisterEndDump() {
    StateDump::AddSection("end", EndSection);
}

}  // namespace detail
