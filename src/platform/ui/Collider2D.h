#pragma once
#include <cstdint>

#include "platform/core/Behaviour.h"
#include "platform/ui/detail/Shape2D.h"

class Rigidbody2D;

// A flat collider on a UI object, in its local units (canvas units), turned and scaled as
// its object is. Two colliders touch in canvas space when, after a fixed step, they
// overlap, at least one is a trigger and at least one has a simulated Rigidbody2D (on its
// object or a parent); both objects then get OnTriggerEnter2D, and OnTriggerExit2D when
// they part, when one is disabled, or when one goes away.
class Collider2D : public Behaviour {
public:
    bool isTrigger = false;
    Vector2 offset{0, 0};

    // The simulated body it moves with, if any.
    Rigidbody2D* AttachedRigidbody() const;
    // The collider as it lies now, in screen pixels.
    virtual detail::Shape2D WorldShape() const = 0;

    void OnEnable() override;
    void OnDisable() override;
    void Describe(FieldVisitor& v) override;

private:
    friend class Physics2DSystem;
    uint64_t _order = 0;  // when it was enabled: contacts are reported in this order
};
