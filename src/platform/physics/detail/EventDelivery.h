#pragma once
#include <functional>

#include "platform/physics/detail/ShapeTests.h"

class Collider;

namespace detail {

// Tells every behaviour of a's object (and of the object of a's body, when that is
// another) about b, then b's side about a. Disabled behaviours hear it too, so they can
// switch themselves on in response; behaviours not yet awoken or on their way out do
// not. Stops as soon as `alive` says one of the two colliders is gone.
void DeliverTrigger(Collider& a, Collider& b, bool enter, const std::function<bool()>& alive);
// The same for a new contact of solid colliders; `info.normal` points from b towards a.
void DeliverCollision(Collider& a, Collider& b, const ContactInfo& info, const std::function<bool()>& alive);

}  // namespace detail
