#pragma once
#include <string>

#include "platform/core/FieldVisitor.h"
#include "platform/core/Object.h"

class Behaviour;
class GameObject;
class Transform;

// Anything attached to a game object. Plain components hold data (colliders,
// renderers); behaviours (Behaviour.h) also receive the engine's callbacks.
class Component : public Object {
public:
    // Lists the fields a template may set and the dump shows.
    virtual void Describe(FieldVisitor&) {}

    GameObject& GetGameObject() const { return *_gameObject; }
    // False for the prototypes templates keep to check fields against: they belong to no object.
    bool IsAttached() const { return _gameObject != nullptr; }
    Transform& GetTransform() const;
    const std::string& Name() const;

    template <typename T>
    T* GetComponent() const;

    // The registered class name ("Transform", "SpinningCoin"), or the C++ name when unregistered.
    std::string TypeName() const;

    // True while its OnDisable/OnDestroy run on the way out.
    bool IsDestroying() const { return _destroying; }

    // The component as a behaviour, or null. The engine asks this of every component in
    // its hot loops (contacts, activation); a dynamic_cast there compares type names.
    Behaviour* AsBehaviour();

private:
    friend class Behaviour;
    friend class GameObject;
    friend class Scene;
    GameObject* _gameObject = nullptr;
    bool _destroying = false;
    bool _isBehaviour = false;  // set by Behaviour's constructor
};
