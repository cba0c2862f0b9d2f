#pragma once
#include "platform/ui/Graphic.h"
#include "platform/ui/SpriteRef.h"

// A UI picture: a sprite (or a plain rectangle without one) tinted by `color`. A filled
// image shows only `fillAmount` of itself (bars, cool-down rings): see detail/FillShape.h
// for the methods and their origins. Fields: sprite, type (0 simple, 1 sliced, 3 filled),
// fillMethod (0 horizontal, 1 vertical, 2 radial 90, 3 radial 180, 4 radial 360),
// fillOrigin, fillAmount, fillClockwise, preserveAspect, color, raycastTarget.
class Image : public Graphic {
public:
    enum class Type : int { Simple = 0, Sliced = 1, Filled = 3 };
    enum class FillMethod : int { Horizontal, Vertical, Radial90, Radial180, Radial360 };

    SpriteRef sprite;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    int fillOrigin = 0;
    bool fillClockwise = true;
    bool preserveAspect = false;

    // Always within 0..1, however it was set.
    float FillAmount() const;
    void SetFillAmount(float amount);

    // Sizes the rect to the sprite's own size ("at the picture's own size").
    void SetNativeSize();
    // The shown part in the rect's 0..1 coordinates, counter-clockwise.
    std::vector<Vector2> VisibleShape() const;
    void VisibleShape(std::vector<Vector2>& out) const;

    Vector2 PreferredSize() override;
    bool FillDrawItem(UiDrawItem& item) override;
    void Describe(FieldVisitor& v) override;

private:
    float _fillAmount = 1;
};
