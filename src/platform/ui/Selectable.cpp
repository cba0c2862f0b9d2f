/*
 * Pointer events set two flags, down and inside, and the look is then worked out afresh from them
 * and from whether the control is usable. Only a reduced scale is remembered, so ApplyLook can run
 * after every event and again each frame without adding up. Awake has to come first, since the
 * usability check passes on the system it fetches.
 */
#include "platform/ui/Selectable.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/detail/EnumField.h"

bool Selectable::IsInteractable() const {
    return interactable && CanvasGroup::AllowsInteraction(GetGameObject(), _system);
}

void Selectable::OnPointerDown(PointerEventData&) {
    _pointerDown = true;
    _pointerInside = true;
    ApplyLook();
}

void Selectable::OnPointerUp(PointerEventData&) {
    _pointerDown = false;
    ApplyLook();
}

void Selectable::OnPointerEnter(PointerEventData&) {
    _pointerInside = true;
    ApplyLook();
}

void Selectable::OnPointerExit(PointerEventData&) {
    // The down flag stays set, so sliding back in shows the control pressed again without a new
    // press.
    _pointerInside = false;
    ApplyLook();
}

void Selectable::Awake() {
    _system = &Engine::Current().GetSystem<CanvasSystem>();
    // A graphic assigned beforehand is kept.
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

void Selectable::OnDisable() {
    // Forgetting the pointer means the control comes back unpressed when enabled again, even if
    // the finger never left.
    _pointerDown = _pointerInside = false;
    ShowScale(false);
    if (Graphic* graphic = targetGraphic.Get(); graphic && transition == Transition::ColorTint)
        graphic->SetTintColor(Color::White);
}

Selectable::Look Selectable::CurrentLook() const {
    if (!IsInteractable()) return Look::Disabled;
    return IsPressed() ? Look::Pressed : Look::Normal;
}

void Selectable::ApplyLook() {
    Look look = CurrentLook();
    if (transition == Transition::ColorTint) {
        if (Graphic* graphic = targetGraphic.Get()) {
            Color tint = look == Look::Disabled  ? disabledColor
                         : look == Look::Pressed ? pressedColor
                                                 : normalColor;
            graphic->SetTintColor(tint * colorMultiplier);
        }
    }
    ShowScale(transition == Transition::Scale && look == Look::Pressed);
}

void Selectable::ShowScale(bool pressed) {
    // ApplyLook repeats this call each frame. Without the early return a held press would take the
    // reduced scale as the resting one and shrink further: 1, 0.9, 0.81 and so on.
    if (pressed == _scaledDown) return;
    Transform& transform = GetTransform();
    if (pressed) {
        _restScale = transform.LocalScale();
        transform.SetLocalScale(_restScale * pressedScale);
    } else {
        transform.SetLocalScale(_restScale);
    }
    _scaledDown = pressed;
}

void Selectable::Describe(FieldVisitor& v) {
    v("interactable", interactable);
    v("transition", detail::EnumAsInt(transition));
    v("targetGraphic", targetGraphic);
    v("normalColor", normalColor);
    v("pressedColor", pressedColor);
    v("disabledColor", disabledColor);
    v("colorMultiplier", colorMultiplier);
    v("pressedScale", pressedScale);
}
