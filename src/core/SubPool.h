#pragma once
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"

class Template;

// The objects made from one template: each either handed out (active) or parked
// (inactive, at the world origin). Destroyed objects read as none and are passed over,
// so an object that went with its level is never handed out again.
class SubPool {
public:
    // Every object made for the template, in creation order (destroyed ones are dropped
    // when the list next grows).
    std::vector<Ref<GameObject>> pool;
    std::string Name;  // the template's name

    explicit SubPool(const Template* recipe);

    // The first parked object, else a new one, at pos's world position. Types 40 and 41
    // take pos's own rotation, every other type that of pos's parent. Activated, then
    // told Spawn(type). Nullptr only when the template could not be loaded.
    GameObject* SubPoolSpawn(Transform& pos, int type);
    // Parks obj if it belongs here: UnSpwan(), deactivated, moved to the origin.
    void SubPoolUnSpawn(GameObject& obj);
    void SubPoolUnsPawnAll();
    // Makes parked objects until the pool holds `count`, so that handing out that many
    // mid-run instantiates nothing. Made objects are never told UnSpwan (never spawned).
    void Prewarm(int count);
    bool Contains(const GameObject& obj) const;

    const Template* GetTemplate() const { return _template; }

private:
    GameObject* TakeParked();
    GameObject* MakeNew(Vector3 position);

    const Template* _template;
};
