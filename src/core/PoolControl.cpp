/*
 * Routes each request by resource path to its sub-pool, which is made on the first request and
 * then kept. Spawning and prewarming share that lookup, so either may come first. Parking goes the
 * other way: it is given only the object and asks the sub-pools in turn which one holds it.
 */
#include "core/PoolControl.h"

#include "platform/core/Engine.h"
#include "platform/log/Log.h"
#include "platform/resources/Resources.h"

PoolControl* PoolControl::Instance() {
    Engine* engine = Engine::CurrentOrNull();
    return engine ? &engine->GetSystem<PoolControl>() : nullptr;
}

GameObject* PoolControl::Spawn(std::string_view name, Transform& pos, int type) {
    return SubPoolOf(name).SubPoolSpawn(pos, type);
}

void PoolControl::Prewarm(std::string_view name, int count) {
    SubPoolOf(name).Prewarm(count);
}

SubPool& PoolControl::SubPoolOf(std::string_view name) {
    // The map compares with std::less<>, so a string_view is looked up without building a string.
    auto found = poolDic.find(name);
    if (found == poolDic.end()) {
        RegisterSubPools(name);
        found = poolDic.find(name);
    }
    return found->second;
}

GameObject* PoolControl::Spawn(std::string_view name, Transform* pos, int type) {
    if (!pos) {
        Log::Error(Log::Str("PoolControl.Spawn of ", name, " was given no position node to place it at"));
        return nullptr;
    }
    return Spawn(name, *pos, type);
}

void PoolControl::RegisterSubPools(std::string_view name) {
    // A path that fails to load keeps an empty sub-pool, so its error is logged once
    // rather than at every request.
    const Template* recipe = Resources::Load(name);
    // An existing entry is replaced together with its sub-pool, so SubPoolOf registers a path only
    // after failing to find it.
    poolDic.insert_or_assign(std::string(name), SubPool(recipe));
}

void PoolControl::UnSpwan(GameObject& obj) {
    for (auto& [name, sub] : poolDic) {
        if (!sub.Contains(obj)) continue;
        sub.SubPoolUnSpawn(obj);
        return;
    }
}

void PoolControl::UnSpwan(GameObject* obj) {
    if (obj) UnSpwan(*obj);
}

// Looking here never registers a path, unlike SubPoolOf.
const SubPool* PoolControl::Find(std::string_view name) const {
    auto found = poolDic.find(name);
    return found == poolDic.end() ? nullptr : &found->second;
}

SubPool* PoolControl::Find(std::string_view name) {
    auto found = poolDic.find(name);
    return found == poolDic.end() ? nullptr : &found->second;
}
