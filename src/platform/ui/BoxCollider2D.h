#pragma once
#include "platform/ui/Collider2D.h"

// A box of `size` centred on `offset`. Fields: size, offset, isTrigger.
class BoxCollider2D : public Collider2D {
public:
    Vector2 size{1, 1};

    detail::Shape2D WorldShape() const override;
    void Describe(FieldVisitor& v) override;
};
