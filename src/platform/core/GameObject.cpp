/*
 * Links a game object to the scene that owns it. Changes to the active flag, the component list
 * and the tag end in a call to that scene, which updates its lists and runs the callbacks that
 * follow. The static look-ups use the current engine's scene instead.
 */
#include "platform/core/GameObject.h"

#include "platform/core/Behaviour.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/log/Log.h"

GameObject::GameObject(Scene& scene, std::string name) : _scene(&scene), _name(std::move(name)) {}

GameObject::~GameObject() = default;

void GameObject::SetLayer(int layer) {
    if (layer < 0 || layer >= LayerCount) {
        Log::Error(Log::Str("SetLayer(", layer, ") on ", _name, ": layers are 0 to 31"));
        return;
    }
    _layer = layer;
}

void GameObject::SetActive(bool active) {
    if (_activeSelf == active) return;
    _activeSelf = active;
    _scene->RefreshActive(*this);
}

// The owner is set and the component stored before the scene is told, because OnComponentAttached
// reads the owner's scene index and may run Awake at once.
Component& GameObject::Attach(std::unique_ptr<Component> component) {
    component->_gameObject = this;
    Component& added = *component;
    _components.push_back(std::move(component));
    _scene->OnComponentAttached(added);
    return added;
}

bool GameObject::SendMessage(std::string_view method, const std::string& text) {
    bool taken = false;
    Ref<GameObject> self(this);
    // By index and through a handle: a handler may add components or destroy us.
    for (size_t i = 0; self && i < _components.size(); ++i) {
        // CallMethod stands left of the ||, so a behaviour that took the message does not keep
        // later ones from getting it.
        if (auto* behaviour = _components[i]->AsBehaviour())
            taken = behaviour->CallMethod(method, text) || taken;
    }
    return taken;
}

// Only the root's flag counts: DontDestroyOnLoad on a child has no effect here while its root
// lacks the flag.
bool GameObject::IsPersistent() const {
    const Transform* root = _transform;
    while (root->Parent()) root = root->Parent();
    return root->GetGameObject()._persistent;
}

GameObject* GameObject::Find(std::string_view nameOrPath) {
    return Engine::Current().GetScene().Find(nameOrPath);
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    return Engine::Current().GetScene().FindWithTag(tag);
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    return Engine::Current().GetScene().FindAllWithTag(tag);
}

void GameObject::FindGameObjectsWithTag(std::string_view tag, std::vector<GameObject*>& found) {
    Engine::Current().GetScene().FindAllWithTag(tag, found);
}

void GameObject::SetTag(std::string tag) {
    _scene->Retag(*this, std::move(tag));
}
