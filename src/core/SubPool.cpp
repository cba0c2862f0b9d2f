#include "core/SubPool.h"

#include <algorithm>

#include "core/IControl.h"
#include "platform/resources/Instantiate.h"
#include "platform/resources/Template.h"

SubPool::SubPool(const Template* recipe) : Name(recipe ? recipe->RootName() : ""), _template(recipe) {}

GameObject* SubPool::SubPoolSpawn(Transform& pos, int type) {
    GameObject* object = TakeParked();
    if (object) {
        object->GetTransform().SetPositionAndRotation(pos.Position(), pos.Rotation());
    } else {
        object = MakeNew(pos.Position());
        if (!object) return nullptr;
    }
    bool ownRotation = type == 40 || type == 41;
    Transform* parent = pos.Parent();
    // A spawn point without a parent has no rotation to lend; it then lends none.
    Quaternion rotation = ownRotation ? pos.Rotation() : parent ? parent->Rotation() : Quat::Identity();
    object->GetTransform().SetRotation(rotation);
    object->SetActive(true);
    if (auto* hooks = object->GetComponent<IControl>()) hooks->Spawn(type);
    return object;
}

GameObject* SubPool::TakeParked() {
    for (const Ref<GameObject>& entry : pool) {
        GameObject* object = entry.Get();
        if (object && !object->ActiveSelf()) return object;
    }
    return nullptr;
}

GameObject* SubPool::MakeNew(Vector3 position) {
    if (!_template) return nullptr;
    // The list only grows here, so this is where handles of destroyed objects are let go.
    std::erase_if(pool, [](const Ref<GameObject>& entry) { return entry.IsNone(); });
    GameObject* object = Instantiate(*_template, position, Quat::Identity());
    if (object) pool.emplace_back(object);
    return object;
}

void SubPool::Prewarm(int count) {
    std::erase_if(pool, [](const Ref<GameObject>& entry) { return entry.IsNone(); });
    while (int(pool.size()) < count) {
        GameObject* object = MakeNew({0, 0, 0});
        if (!object) return;
        object->SetActive(false);
    }
}

void SubPool::SubPoolUnSpawn(GameObject& obj) {
    if (!Contains(obj)) return;
    if (auto* hooks = obj.GetComponent<IControl>()) hooks->UnSpwan();
    obj.SetActive(false);
    obj.GetTransform().SetPosition({0, 0, 0});
}

void SubPool::SubPoolUnsPawnAll() {
    // Parking may run callbacks that hand out more objects, so walk a snapshot.
    std::vector<Ref<GameObject>> snapshot = pool;
    for (const Ref<GameObject>& entry : snapshot)
        if (GameObject* object = entry.Get(); object && object->ActiveSelf()) SubPoolUnSpawn(*object);
}

bool SubPool::Contains(const GameObject& obj) const {
    // By id, without resolving every handle: a destroyed entry's id names no live object.
    ObjectId id = obj.Id();
    return std::any_of(pool.begin(), pool.end(),
                       [id](const Ref<GameObject>& entry) { return entry.Id() == id; });
}
