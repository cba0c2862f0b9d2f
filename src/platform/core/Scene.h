#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/detail/SceneOrderList.h"

class Behaviour;
class ObjectTable;

// Owns every game object of the running game, in creation order, and runs their
// behaviours' callbacks for the engine's frame phases.
class Scene {
public:
    explicit Scene(ObjectTable& table);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    // The name of the scene asset loaded last ("Main").
    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    GameObject& CreateObject(std::string name, Transform* parent = nullptr);

    // Between these, new components are not awoken; EndConstruction awakens them all
    // (in creation order), so a template's components see each other fully built.
    void BeginConstruction() { ++_constructionDepth; }
    void EndConstruction();

    // Destruction takes effect at the end of the frame (after `delaySeconds` of game time).
    void Destroy(GameObject& object, float delaySeconds = 0);
    void Destroy(Component& component, float delaySeconds = 0);
    void DestroyImmediate(GameObject& object);
    void DestroyImmediate(Component& component);
    // Every object not marked to persist, at once (a scene load).
    void DestroyNonPersistent();
    void DestroyAll();

    // Look-ups over active objects, in creation order. A name with '/' is a path from a root.
    // Tags and types are answered from lists the scene keeps as objects come, change tag
    // and go (a type's list is made by its first look-up), so a look-up costs what it finds,
    // not the objects of the scene; only the default tag "Untagged" walks them all. The
    // forms that fill `found` (cleared first) allocate nothing once it has grown.
    GameObject* Find(std::string_view nameOrPath) const;
    GameObject* FindWithTag(std::string_view tag) const;
    std::vector<GameObject*> FindAllWithTag(std::string_view tag) const;
    void FindAllWithTag(std::string_view tag, std::vector<GameObject*>& found) const;
    template <typename T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;
    template <typename T>
    void FindObjectsOfType(std::vector<T*>& found, bool includeInactive = false) const;
    template <typename T>
    T* FindObjectOfType(bool includeInactive = false) const;

    // SendMessage to the first active object of that name; false (logged) when nobody took it.
    bool SendMessage(std::string_view objectName, std::string_view method, const std::string& text = {});

    std::vector<GameObject*> Roots() const;
    size_t ObjectCount() const { return _liveObjects; }
    size_t BehaviourCount() const { return _liveBehaviours; }
    template <typename F>
    void ForEachObject(F&& visit) const {
        for (const auto& object : _objects)
            if (object) visit(*object);
    }

    // Frame phases, called by the engine.
    void RunStarts();
    void RunFixedUpdate();
    void RunUpdate();
    void RunReferenceFrameUpdate();
    void RunLateUpdate();
    void ProcessDestroyQueue(double gameTime);

private:
    friend class GameObject;
    friend class Transform;
    friend class Behaviour;
    void OnComponentAttached(Component& component);
    void Retag(GameObject& object, std::string tag);
    // The components of one type (and of types derived from it), kept from its first look-up.
    struct TypeList {
        std::type_index type;
        bool (*matches)(const Component&);
        detail::SceneOrderList<Component> items;
    };
    template <typename T>
    const detail::SceneOrderList<Component>& ListOf() const;
    TypeList& AddTypeList(std::type_index type, bool (*matches)(const Component&)) const;
    const detail::SceneOrderList<GameObject>* TagList(std::string_view tag) const;
    // The object counts in the look-ups (callers check the component's own state).
    static bool Findable(const GameObject& object, bool includeInactive) {
        return !object.IsDestroying() && (includeInactive || object.ActiveInHierarchy());
    }
    void RefreshActive(GameObject& object);
    void ApplyActive(GameObject& object, bool parentActive);
    // Scratch of RefreshActive, kept so that showing and hiding pooled objects does not
    // allocate. The walk stack is used only between callbacks; the changed lists nest,
    // one per RefreshActive a callback starts.
    std::vector<std::pair<GameObject*, bool>> _activeWalk;
    std::vector<std::vector<GameObject*>> _activeChanged;
    size_t _activeDepth = 0;
    void Activate(Behaviour& behaviour);
    void Deactivate(Behaviour& behaviour);
    void EnableChanged(Behaviour& behaviour);
    void CollectTree(GameObject& object, std::vector<GameObject*>& out);
    void ReleaseComponent(Component& component);
    void ReleaseObject(GameObject& object);
    void Compact();
    template <typename F>
    void RunBehaviours(F&& call);

    struct TimedDestroy {
        RefBase target;
        double due;
    };

    ObjectTable& _table;
    std::string _name;
    std::vector<std::unique_ptr<GameObject>> _objects;
    std::vector<Behaviour*> _behaviours;
    std::vector<Ref<Behaviour>> _pendingStart;
    std::vector<Ref<Behaviour>> _startBuffer;  // the other buffer RunStarts trades with it
    std::vector<Ref<Behaviour>> _pendingAwake;
    std::vector<RefBase> _destroyQueue;
    std::vector<TimedDestroy> _timedDestroy;
    size_t _liveObjects = 0;
    size_t _liveBehaviours = 0;
    int _constructionDepth = 0;
    bool _holes = false;
    mutable std::vector<std::unique_ptr<TypeList>> _typeLists;
    std::map<std::string, detail::SceneOrderList<GameObject>, std::less<>> _tagLists;
};

namespace detail {
// The component as a T, known to be one: a plain cast where the language allows it.
template <typename T>
T* AsFound(Component& c) {
    if constexpr (requires { static_cast<T*>(std::declval<Component*>()); })
        return static_cast<T*>(&c);
    else
        return dynamic_cast<T*>(&c);
}
}  // namespace detail

template <typename T>
const detail::SceneOrderList<Component>& Scene::ListOf() const {
    std::type_index type(typeid(T));
    for (const auto& list : _typeLists)
        if (list->type == type) return list->items;
    return AddTypeList(type, [](const Component& c) { return dynamic_cast<const T*>(&c) != nullptr; }).items;
}

template <typename T>
void Scene::FindObjectsOfType(std::vector<T*>& found, bool includeInactive) const {
    found.clear();
    ListOf<T>().ForEach([&](Component& c) {
        if (!c.IsDestroying() && Findable(c.GetGameObject(), includeInactive))
            found.push_back(detail::AsFound<T>(c));
    });
}

template <typename T>
std::vector<T*> Scene::FindObjectsOfType(bool includeInactive) const {
    std::vector<T*> found;
    FindObjectsOfType(found, includeInactive);
    return found;
}

template <typename T>
T* Scene::FindObjectOfType(bool includeInactive) const {
    T* first = nullptr;
    ListOf<T>().ForEach([&](Component& c) {
        if (!first && !c.IsDestroying() && Findable(c.GetGameObject(), includeInactive))
            first = detail::AsFound<T>(c);
    });
    return first;
}
