#pragma once
#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

class Graphic;
class ToggleGroup;

// An on/off box. A click flips it (within a group, see ToggleGroup) and tells
// onValueChanged; `graphic` (the check mark) shows while it is on. Fields: isOn, graphic,
// group and the Selectable's.
class Toggle : public Selectable, public IPointerClickHandler {
public:
    UiEvent<bool> onValueChanged;
    Ref<Graphic> graphic;

    bool IsOn() const { return _isOn; }
    void SetIsOn(bool on) { Set(on, true); }
    void SetIsOnWithoutNotify(bool on) { Set(on, false); }
    ToggleGroup* Group() const;
    void SetGroup(ToggleGroup* group);

    void OnPointerClick(PointerEventData& data) override;
    void OnEnable() override;
    void OnDisable() override;
    void Describe(FieldVisitor& v) override;

private:
    void Set(bool on, bool notify);
    void ShowMark();

    bool _isOn = true;
    Ref<ToggleGroup> _group;
};
