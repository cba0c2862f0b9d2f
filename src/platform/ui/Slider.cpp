/*
 * Turns pointer positions into values and values into anchors. A press or drag becomes a position
 * from 0 to 1 along the track, which is mapped onto the range, clamped and stored by Set, and Set
 * then moves the fill and the handle. Reading clamps the stored number again, so a range changed
 * directly counts at once, and LateUpdate brings the anchors in line with it.
 */
#include "platform/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIUtility.h"
#include "platform/ui/detail/EnumField.h"

REGISTER_COMPONENT(Slider);

float Slider::Clamped(float value) const {
    // The bounds may be given backwards: minValue 10 with maxValue 0 still clamps to 0 through 10.
    float low = std::min(minValue, maxValue);
    float high = std::max(minValue, maxValue);
    value = Mathf::Clamp(value, low, high);
    return wholeNumbers ? std::round(value) : value;
}

float Slider::NormalizedValue() const {
    // A range of no length has no position within it, so it counts as the start.
    if (Mathf::Approximately(minValue, maxValue)) return 0;
    return Mathf::InverseLerp(minValue, maxValue, Value());
}

void Slider::SetNormalizedValue(float normalized) {
    SetValue(Mathf::Lerp(minValue, maxValue, normalized));
}

void Slider::Set(float value, bool notify) {
    // The comparison uses the clamped value, not the raw one. With 8 stored and maxValue since
    // lowered to 5, setting 7 goes from 5 to 5 and notifies nobody.
    float before = Value();
    _value = Clamped(value);
    ShowValue();
    if (notify && _value != before) onValueChanged.Invoke(_value);
}

int Slider::Axis() const {
    return direction == Direction::BottomToTop || direction == Direction::TopToBottom ? 1 : 0;
}

bool Slider::Reversed() const {
    return direction == Direction::RightToLeft || direction == Direction::TopToBottom;
}

void Slider::ShowValue() {
    int axis = Axis();
    float at = NormalizedValue();
    if (RectTransform* fill = fillRect.Get()) {
        Vector2 min = fill->AnchorMin();
        Vector2 max = fill->AnchorMax();
        // At 0.3 the fill spans 0 to 0.3, or 0.7 to 1 when reversed. The other axis keeps its
        // anchors.
        min[axis] = Reversed() ? 1 - at : 0;
        max[axis] = Reversed() ? 1 : at;
        // This runs every frame, so anchors are written only when they differ.
        if (min != fill->AnchorMin()) fill->SetAnchorMin(min);
        if (max != fill->AnchorMax()) fill->SetAnchorMax(max);
    }
    if (RectTransform* handle = handleRect.Get()) {
        Vector2 min = handle->AnchorMin();
        Vector2 max = handle->AnchorMax();
        min[axis] = max[axis] = Reversed() ? 1 - at : at;
        if (min != handle->AnchorMin()) handle->SetAnchorMin(min);
        if (max != handle->AnchorMax()) handle->SetAnchorMax(max);
    }
}

RectTransform* Slider::TrackRect() const {
    // A part without a parent, or whose parent has no RectTransform, is passed over for the next
    // one.
    for (RectTransform* part : {handleRect.Get(), fillRect.Get()})
        if (Transform* parent = part ? part->GetTransform().Parent() : nullptr)
            if (auto* rect = parent->GetGameObject().GetComponent<RectTransform>()) return rect;
    return GetComponent<RectTransform>();
}

void Slider::FollowPointer(const PointerEventData& data) {
    RectTransform* track = TrackRect();
    Vector2 local;
    if (!track || !UIUtility::ScreenPointToLocalPointInRectangle(*track, data.position, local)) return;
    Rect rect = track->GetRect();
    int axis = Axis();
    // A track without length would make the division below meaningless.
    if (rect.Size()[axis] <= 0) return;
    // On a track from -100 to 100, a pointer at 50 gives 150 / 200 = 0.75, or 0.25 when reversed.
    // Beyond the ends it stays at 0 or 1.
    float at = Mathf::Clamp01((local[axis] - rect.Min()[axis]) / rect.Size()[axis]);
    SetNormalizedValue(Reversed() ? 1 - at : at);
}

void Slider::OnPointerDown(PointerEventData& data) {
    Selectable::OnPointerDown(data);
    if (IsActiveAndEnabled() && IsInteractable()) FollowPointer(data);
}

void Slider::OnDrag(PointerEventData& data) {
    if (IsActiveAndEnabled() && IsInteractable()) FollowPointer(data);
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    ShowValue();
}

void Slider::LateUpdate() {
    Selectable::LateUpdate();
    // The range or the value may have been written directly (templates, the game).
    ShowValue();
}

void Slider::Describe(FieldVisitor& v) {
    Selectable::Describe(v);
    v("minValue", minValue);
    v("maxValue", maxValue);
    v("wholeNumbers", wholeNumbers);
    v("value", _value);
    v("direction", detail::EnumAsInt(direction));
    v("fillRect", fillRect);
    v("handleRect", handleRect);
}
