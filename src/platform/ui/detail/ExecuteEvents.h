#pragma once
#include <algorithm>
#include <array>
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
    Behaviour* behaviour = component.AsBehaviour();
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
    // The usual one or two handlers are held on the stack: a finger dragging every frame
    // allocates nothing.
    constexpr size_t Few = 4;
    std::array<Ref<Component>, Few> few;
    std::vector<Ref<Component>> more;
    size_t count = 0;
    for (const auto& component : object->Components()) {
        if (!Handles<Handler>(*component)) continue;
        if (count < Few)
            few[count] = Ref<Component>(component.get());
        else
            more.emplace_back(component.get());
        ++count;
    }
    auto tell = [&](const Ref<Component>& handler) {
        if (Component* c = handler.Get(); c && Handles<Handler>(*c)) call(*dynamic_cast<Handler*>(c));
    };
    for (size_t i = 0; i < std::min(count, Few); ++i) tell(few[i]);
    for (const Ref<Component>& handler : more) tell(handler);
    return count > 0;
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
