#pragma once
#include <functional>
#include <memory>
#include <type_traits>
#include <typeinfo>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

// A listener of the event bus: a method of a scene object, held weakly. Two handlers are
// equal when they name the same owner and the same method, which is what removal matches.
// Once the owner is destroyed (or on its way out) the handler is dead: it is never called.
template <typename TValue>
class EventHandler {
public:
    template <typename Owner, typename Class, typename Arg>
    requires std::is_base_of_v<Class, Owner> && std::is_base_of_v<Object, Owner> &&
        std::is_convertible_v<const TValue&, Arg>
        EventHandler(Owner& owner, void (Class::*method)(Arg)) : _owner(owner.Id()) {
        using Method = void (Class::*)(Arg);
        _method = std::make_shared<Method>(method);
        _methodType = &typeid(Method);
        _sameMethod = [](const void* a, const void* b) {
            return *static_cast<const Method*>(a) == *static_cast<const Method*>(b);
        };
        // The cast also guards against a handle that outlived its engine and now names a
        // slot of another one.
        _resolve = [](Object* object) -> void* { return dynamic_cast<Owner*>(object); };
        _call = [method](void* target, const TValue& value) {
            (static_cast<Owner*>(target)->*method)(value);
        };
    }

    bool IsAlive() const { return Target() != nullptr; }

    // Calls the method unless the owner is gone; false when it was skipped.
    bool Invoke(const TValue& value) const {
        void* target = Target();
        if (!target) return false;
        _call(target, value);
        return true;
    }

    bool operator==(const EventHandler& other) const {
        return _owner.Id() == other._owner.Id() && *_methodType == *other._methodType &&
               _sameMethod(_method.get(), other._method.get());
    }

private:
    void* Target() const {
        Object* object = _owner.GetObject();
        if (!object) return nullptr;
        if (auto* component = dynamic_cast<Component*>(object); component && component->IsDestroying())
            return nullptr;
        return _resolve(object);
    }

    RefBase _owner;
    std::shared_ptr<const void> _method;
    const std::type_info* _methodType = nullptr;
    bool (*_sameMethod)(const void*, const void*) = nullptr;
    void* (*_resolve)(Object*) = nullptr;
    std::function<void(void*, const TValue&)> _call;
};
