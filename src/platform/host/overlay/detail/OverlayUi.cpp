/*
 * Creates the objects the overlays are built from. Cover, Label and MakeButton each place a new
 * object through Rect and then add their components to it, so position and size follow one set of
 * rules. The objects belong to the parent's scene, and the references returned are for the caller
 * to adjust further.
 */
#include "platform/host/overlay/detail/OverlayUi.h"

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/SpriteRef.h"
#include "platform/ui/Text.h"

namespace detail {

// The size is added to the span between the anchors. With equal anchors it is the size itself;
// with anchors at 0 and 1 it is the difference from the parent, so {0, 0} covers the parent
// exactly.
RectTransform& OverlayUi::Rect(Transform& parent, const std::string& name, Vector2 anchorMin,
                               Vector2 anchorMax, Vector2 pivot, Vector2 sizeDelta,
                               Vector2 anchoredPosition) {
    GameObject& object = parent.GetGameObject().GetScene().CreateObject(name, &parent);
    auto& rect = object.AddComponent<RectTransform>();
    rect.SetAnchorMin(anchorMin);
    rect.SetAnchorMax(anchorMax);
    rect.SetPivot(pivot);
    rect.SetSizeDelta(sizeDelta);
    rect.SetAnchoredPosition(anchoredPosition);
    return rect;
}

Image& OverlayUi::Cover(Transform& parent, const std::string& name, Color color, bool catchesPointer) {
    RectTransform& rect = Rect(parent, name, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    auto& image = rect.GetGameObject().AddComponent<Image>();
    image.color = color;
    image.raycastTarget = catchesPointer;
    return image;
}

Text& OverlayUi::Label(Transform& parent, const std::string& name, const std::string& text, int fontSize,
                       float y, float height) {
    // Spans the parent's width less 80: 1000 units in a parent of 1080, with 40 free on either
    // side.
    RectTransform& rect = Rect(parent, name, {0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {-80, height}, {0, y});
    auto& label = rect.GetGameObject().AddComponent<Text>();
    label.text = text;
    label.fontSize = fontSize;
    label.alignment = Text::Anchor::MiddleCenter;
    label.color = Color::White;
    // Lets the pointer through, so a label does not block the button or backdrop behind it.
    label.raycastTarget = false;
    return label;
}

Button& OverlayUi::MakeButton(Transform& parent, const std::string& name, const std::string& label,
                              Color color, Vector2 size, Vector2 at) {
    // Anchor and pivot are both at the bottom centre, so a y of 55 leaves 55 units free below the
    // button's lower edge.
    RectTransform& rect = Rect(parent, name, {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, size, at);
    GameObject& object = rect.GetGameObject();
    auto& image = object.AddComponent<Image>();
    image.sprite = SpriteRef::Load("rounded");
    image.color = color;
    Text& text = Label(object.GetTransform(), name + "Label", label, 56, 0, size.y);
    text.fontStyle = Text::FontStyle::Bold;
    return object.AddComponent<Button>();
}

}  // namespace detail
