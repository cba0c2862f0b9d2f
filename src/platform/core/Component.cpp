/*
 * Answers transform and name queries through the owning object, so both require IsAttached().
 */
#include "platform/core/Component.h"

#include "platform/core/Behaviour.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"

Transform& Component::GetTransform() const {
    return _gameObject->GetTransform();
}

const std::string& Component::Name() const {
    return _gameObject->Name();
}

std::string Component::TypeName() const {
    return ComponentRegistry::NameOf(*this);
}

Behaviour* Component::AsBehaviour() {
    // static_cast checks nothing at run time, so the flag must be tested first.
    return _isBehaviour ? static_cast<Behaviour*>(this) : nullptr;
}
