#pragma once
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace detail {

// The handlers of one interface on an object: components that implement it and, for
// behaviours, are active and enabled.
template <typename Handler>
bool Handles(Component& component) {
    if (component.IsDestroying() || !dynamic_cast<Handler*>(&component)) return false;
    auto* behaviour = dynamic_cast<Behaviour*>(&component);
    return !behaviour || behaviour->IsActiveAndEnabled();
}

template <typename Handler>
bool HasHandler(const GameObject& object) {
    for (const auto& component : object.Components())
        if (Handles<Handler>(*component)) return true;
    return false;
}

// Tells every handler on `object`; true when there was one. A handler may destroy or
// switch off anything, the others included: each is checked again before its turn.
template <typename Handler, typename Call>
bool Execute(GameObject* object, Call call) {
    if (!object) return false;
    std::vector<Ref<Component>> handlers;
    for (const auto& component : object->Components())
        if (Handles<Handler>(*component)) handlers.emplace_back(component.get());
    for (const Ref<Component>& handler : handlers)
        if (Component* c = handler.Get(); c && Handles<Handler>(*c)) call(*dynamic_cast<Handler*>(c));
    return !handlers.empty();
}

// The object itself or the nearest parent with a handler, or nullptr.
template <typename Handler>
GameObject* GetEventHandler(GameObject* object) {
    for (Transform* t = object ? &object->GetTransform() : nullptr; t; t = t->Parent())
        if (HasHandler<Handler>(t->GetGameObject())) return &t->GetGameObject();
    return nullptr;
}

// Tells the nearest handler at or above `object`; returns the object that took it (a
// handle: the handler may have destroyed it).
template <typename Handler, typename Call>
Ref<GameObject> ExecuteHierarchy(GameObject* object, Call call) {
    Ref<GameObject> target = GetEventHandler<Handler>(object);
    Execute<Handler>(target.Get(), call);
    return target;
}

}  // namespace detail
