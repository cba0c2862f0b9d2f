/*
 * Keeps handles to its toggles and tests each one before use, since a handle can go empty while it
 * is still listed. NotifyToggleOn switches the other members off and leaves the given toggle's own
 * state alone.
 */
#include "platform/ui/ToggleGroup.h"

#include <algorithm>

#include "platform/core/ComponentRegistry.h"
#include "platform/ui/Toggle.h"

REGISTER_COMPONENT(ToggleGroup);

bool ToggleGroup::AnyTogglesOn() const {
    return !ActiveToggles().empty();
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> on;
    for (const Ref<Toggle>& toggle : _toggles)
        if (Toggle* t = toggle.Get(); t && t->IsOn()) on.push_back(t);
    return on;
}

void ToggleGroup::NotifyToggleOn(Toggle& on) {
    // A copy, because listeners run by SetIsOn may register or unregister toggles and so change
    // _toggles under the loop.
    std::vector<Ref<Toggle>> members = _toggles;
    for (const Ref<Toggle>& toggle : members)
        if (Toggle* t = toggle.Get(); t && t != &on) t->SetIsOn(false);
}

void ToggleGroup::Register(Toggle& toggle) {
    if (std::find(_toggles.begin(), _toggles.end(), Ref<Toggle>(toggle)) == _toggles.end())
        _toggles.emplace_back(toggle);
}

void ToggleGroup::Unregister(Toggle& toggle) {
    // Also drops handles that have gone empty.
    std::erase_if(_toggles, [&](const Ref<Toggle>& t) { return t.Get() == &toggle || !t; });
}

void ToggleGroup::Describe(FieldVisitor& v) {
    v("allowSwitchOff", allowSwitchOff);
}
