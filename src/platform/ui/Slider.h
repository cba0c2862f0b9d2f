#pragma once
#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

class RectTransform;

// A value between minValue and maxValue (whole numbers only with wholeNumbers), shown by
// stretching `fillRect` from the start side to the value and placing `handleRect` at it
// (both through their anchors, within their parents). Pressing or dragging on it sets the
// value under the finger, measured along the handle's parent rect (else the fill's, else
// the slider's own). Fields: minValue, maxValue, wholeNumbers, value, direction
// (0 left to right, 1 right to left, 2 bottom to top, 3 top to bottom), fillRect,
// handleRect and the Selectable's.
class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
public:
    enum class Direction : int { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    Direction direction = Direction::LeftToRight;
    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    UiEvent<float> onValueChanged;

    // Within the range (and whole when asked), however it was set.
    float Value() const { return Clamped(_value); }
    void SetValue(float value) { Set(value, true); }
    void SetValueWithoutNotify(float value) { Set(value, false); }
    float NormalizedValue() const;
    void SetNormalizedValue(float normalized);

    void OnPointerDown(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnInitializePotentialDrag(PointerEventData& data) override { data.useDragThreshold = false; }
    void OnEnable() override;
    void LateUpdate() override;
    void Describe(FieldVisitor& v) override;

private:
    float Clamped(float value) const;
    void Set(float value, bool notify);
    void ShowValue();
    void FollowPointer(const PointerEventData& data);
    RectTransform* TrackRect() const;
    int Axis() const;
    bool Reversed() const;

    float _value = 0;
};
