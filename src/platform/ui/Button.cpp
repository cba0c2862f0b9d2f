/*
 * Turns a pointer click into an onClick call, provided the button is active and interactable when
 * the click arrives.
 */
#include "platform/ui/Button.h"

#include "platform/core/ComponentRegistry.h"

REGISTER_COMPONENT(Button);

void Button::OnPointerClick(PointerEventData&) {
    if (IsActiveAndEnabled() && IsInteractable()) onClick.Invoke();
}

void Button::Describe(FieldVisitor& v) {
    Selectable::Describe(v);
    v("onClickTargets", onClick.persistentTargets);
    v("onClickMethods", onClick.persistentMethods);
}
