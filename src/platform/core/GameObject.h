#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"

class Scene;
class Behaviour;

// A named node of the scene: a transform, a list of components, a tag, a layer and
// an active flag. The scene creates and owns it (Scene::CreateObject, Instantiate).
class GameObject : public Object {
public:
    static constexpr int LayerCount = 32;
    static constexpr std::string_view Untagged = "Untagged";

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag);
    bool CompareTag(std::string_view tag) const { return _tag == tag; }
    int Layer() const { return _layer; }
    void SetLayer(int layer);  // 0..31

    Transform& GetTransform() { return *_transform; }
    const Transform& GetTransform() const { return *_transform; }
    Scene& GetScene() const { return *_scene; }

    // The object's own flag; ActiveInHierarchy() folds in every parent's.
    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);

    template <typename T, typename... Args>
    T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component type");
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *component;
        Attach(std::move(component));
        return ref;
    }
    // Adds an already made component (the registry's factories use this).
    Component& AddComponent(std::unique_ptr<Component> component) { return Attach(std::move(component)); }

    template <typename T>
    T* GetComponent() const {
        for (const auto& c : _components)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroying()) return t;
        return nullptr;
    }
    template <typename T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (const auto& c : _components)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroying()) found.push_back(t);
        return found;
    }
    // Depth first, this object included; inactive objects only when asked for.
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    // The same into `found` (cleared first), for callers that keep a vector.
    template <typename T>
    void GetComponentsInChildren(std::vector<T*>& found, bool includeInactive = false) const;
    // This object, then its parents.
    template <typename T>
    T* GetComponentInParent() const;

    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

    // Calls `method` on every behaviour of this object that registered it; false when none did.
    bool SendMessage(std::string_view method, const std::string& text = {});

    // Survives scene loads (set on a root; its children go with it).
    void DontDestroyOnLoad() { _persistent = true; }
    bool IsPersistent() const;

    bool IsDestroying() const { return _destroying; }

    // Scene-wide look-ups, on the running engine's scene (active objects only).
    static GameObject* Find(std::string_view nameOrPath);
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);
    static void FindGameObjectsWithTag(std::string_view tag, std::vector<GameObject*>& found);

    GameObject(Scene& scene, std::string name);
    ~GameObject() override;

private:
    friend class Scene;
    friend class Transform;
    friend class Behaviour;
    Component& Attach(std::unique_ptr<Component> component);
    template <typename F>
    bool VisitTree(bool includeInactive, F& visit) const;

    Scene* _scene;
    std::string _name;
    std::string _tag{Untagged};
    int _layer = 0;
    bool _activeSelf = true;
    bool _activeInHierarchy = true;
    bool _persistent = false;
    bool _destroying = false;  // inside DestroyImmediate: callbacks are running
    size_t _sceneIndex = 0;
    Transform* _transform = nullptr;
    std::vector<std::unique_ptr<Component>> _components;
};

// Depth first; `visit` returns true to stop the walk.
template <typename F>
bool GameObject::VisitTree(bool includeInactive, F& visit) const {
    if (!includeInactive && !_activeInHierarchy) return false;
    if (visit(*this)) return true;
    for (Transform* child : _transform->Children())
        if (child->GetGameObject().VisitTree(includeInactive, visit)) return true;
    return false;
}

template <typename T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    T* found = nullptr;
    auto visit = [&](const GameObject& go) { return (found = go.GetComponent<T>()) != nullptr; };
    VisitTree(includeInactive, visit);
    return found;
}

template <typename T>
void GameObject::GetComponentsInChildren(std::vector<T*>& found, bool includeInactive) const {
    found.clear();
    auto visit = [&](const GameObject& go) {
        for (const auto& c : go._components)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroying()) found.push_back(t);
        return false;
    };
    VisitTree(includeInactive, visit);
}

template <typename T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    GetComponentsInChildren(found, includeInactive);
    return found;
}

template <typename T>
T* GameObject::GetComponentInParent() const {
    for (const Transform* t = _transform; t; t = t->Parent())
        if (T* found = t->GetGameObject().GetComponent<T>()) return found;
    return nullptr;
}

template <typename T>
T* Component::GetComponent() const {
    return _gameObject->GetComponent<T>();
}
