#pragma once
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "core/SubPool.h"
#include "platform/core/EngineSystem.h"

// The object pool: one sub-pool per template, keyed by resource path. Objects that come
// and go many times a second (bullets, shot sounds, hit labels, death effects) are parked
// and handed out again instead of being made and destroyed.
//
//   GameObject* bullet = PoolControl::Instance()->Spawn("Velkarn/BulletS/3", *muzzle, 3);
//   PoolControl::Instance()->UnSpwan(*bullet);   // parked until the next Spawn of that path
//
// A pooled object may carry an IControl component, told Spawn(type) when handed out and
// UnSpwan() when parked. One pool per engine, made on first use: the templates and the
// objects it holds belong to that engine, so a pool must not outlive it.
class PoolControl : public EngineSystem {
public:
    // The running engine's pool, made on first use; nullptr when no engine runs.
    static PoolControl* Instance();

    // A parked object of the template at `name`, or a new one (see SubPool::SubPoolSpawn);
    // nullptr, with the load error logged once, when the template cannot be loaded.
    GameObject* Spawn(std::string_view name, Transform& pos, int type);
    GameObject* Spawn(std::string_view name, Transform* pos, int type);
    void RegisterSubPools(std::string_view name);
    // The sub-pool of `name` made up to `count` parked objects (see SubPool::Prewarm).
    void Prewarm(std::string_view name, int count);
    // Parks obj in the first sub-pool that holds it; an object of no pool is left alone.
    void UnSpwan(GameObject& obj);
    void UnSpwan(GameObject* obj);

    // The sub-pool of that path; nullptr before its first Spawn.
    const SubPool* Find(std::string_view name) const;
    SubPool* Find(std::string_view name);
    const std::map<std::string, SubPool, std::less<>>& Pools() const { return poolDic; }

private:
    SubPool& SubPoolOf(std::string_view name);

    std::map<std::string, SubPool, std::less<>> poolDic;
};
