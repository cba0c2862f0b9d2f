#pragma once
#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

// A control that runs onClick once per click: a press and a release on it, without the
// pointer wandering off by the drag threshold, while it is usable. Template calls go in
// `onClickTargets` / `onClickMethods` (a message to each target, by name).
class Button : public Selectable, public IPointerClickHandler {
public:
    UiEvent<> onClick;

    void OnPointerClick(PointerEventData& data) override;
    void Describe(FieldVisitor& v) override;
};
