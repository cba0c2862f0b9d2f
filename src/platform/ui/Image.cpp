/*
 * Turns an image's settings into a draw item. FillDrawItem takes its outline from VisibleShape,
 * which returns a polygon in 0..1 coordinates, and an empty polygon means there is nothing to
 * draw.
 */
#include "platform/ui/Image.h"

#include <algorithm>

#include "platform/core/ComponentRegistry.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/detail/EnumField.h"
#include "platform/ui/detail/FillShape.h"

REGISTER_COMPONENT(Image);

float Image::FillAmount() const {
    // Clamped on reading as well, because Describe hands the raw field to the visitor and so
    // bypasses SetFillAmount.
    return Mathf::Clamp01(_fillAmount);
}

void Image::SetFillAmount(float amount) {
    _fillAmount = Mathf::Clamp01(amount);
}

void Image::SetNativeSize() {
    RectTransform* rect = GetRectTransform();
    if (!rect || !sprite) return;
    // With both anchors at one point the parent adds nothing to the size. Stretched across a
    // 400-wide parent, a 64-wide sprite would come out 464 wide.
    rect->SetAnchorMax(rect->AnchorMin());
    rect->SetSizeDelta(sprite->size);
}

std::vector<Vector2> Image::VisibleShape() const {
    std::vector<Vector2> shape;
    VisibleShape(shape);
    return shape;
}

void Image::VisibleShape(std::vector<Vector2>& out) const {
    if (type != Type::Filled) return detail::FillShape(detail::FillKind::Horizontal, 0, 1, true, out);
    // A number outside the enum falls to the nearest method, so 7 becomes 4, radial 360.
    auto kind = static_cast<detail::FillKind>(std::clamp(static_cast<int>(fillMethod), 0, 4));
    detail::FillShape(kind, fillOrigin, FillAmount(), fillClockwise, out);
}

Vector2 Image::PreferredSize() {
    return sprite ? sprite->size : Vector2{0, 0};
}

bool Image::FillDrawItem(UiDrawItem& item) {
    item.kind = UiDrawItem::Kind::Image;
    item.sprite = sprite.Shared();
    item.imageType = static_cast<int>(type);
    item.preserveAspect = preserveAspect;
    VisibleShape(item.shape);
    if (sprite) item.color = item.color * sprite->color;
    return !item.shape.empty();
}

void Image::Describe(FieldVisitor& v) {
    Graphic::Describe(v);
    v("sprite", sprite);
    v("type", detail::EnumAsInt(type));
    v("fillMethod", detail::EnumAsInt(fillMethod));
    v("fillOrigin", fillOrigin);
    v("fillAmount", _fillAmount);
    v("fillClockwise", fillClockwise);
    v("preserveAspect", preserveAspect);
}
