/*
 * Keeps the on/off state, the check mark and the group in step. Clicks and the setters go through
 * Set, which stores the state, tells the group, updates the mark and calls listeners last, so they
 * find everything settled.
 */
#include "platform/ui/Toggle.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/ToggleGroup.h"

REGISTER_COMPONENT(Toggle);

ToggleGroup* Toggle::Group() const {
    return _group.Get();
}

void Toggle::SetGroup(ToggleGroup* group) {
    // Only an active toggle is registered. While inactive the group is merely remembered, and
    // OnEnable registers with it.
    if (ToggleGroup* old = _group.Get(); old && IsActiveAndEnabled()) old->Unregister(*this);
    _group = group;
    if (group && IsActiveAndEnabled()) {
        group->Register(*this);
        if (_isOn) group->NotifyToggleOn(*this);
    }
}

void Toggle::Set(bool on, bool notify) {
    if (_isOn == on) return;
    ToggleGroup* group = _group.Get();
    bool inGroup = group && IsActiveAndEnabled();
    // The last one on in a group that may not be empty stays on.
    if (inGroup && !on && !group->allowSwitchOff && group->ActiveToggles().size() == 1) return;
    // Stored before the group is told, so the group finds this toggle already on.
    _isOn = on;
    if (inGroup && on) group->NotifyToggleOn(*this);
    ShowMark();
    if (notify) onValueChanged.Invoke(_isOn);
}

void Toggle::ShowMark() {
    // The mark is hidden through its alpha and its object stays active.
    if (Graphic* mark = graphic.Get()) mark->SetRendererAlpha(_isOn ? 1.0f : 0.0f);
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (IsActiveAndEnabled() && IsInteractable()) SetIsOn(!_isOn);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    if (ToggleGroup* group = _group.Get()) {
        group->Register(*this);
        if (_isOn) group->NotifyToggleOn(*this);
    }
    ShowMark();
}

void Toggle::OnDisable() {
    Selectable::OnDisable();
    if (ToggleGroup* group = _group.Get()) group->Unregister(*this);
}

void Toggle::Describe(FieldVisitor& v) {
    Selectable::Describe(v);
    v("isOn", _isOn);
    v("graphic", graphic);
    v("group", _group);
}
