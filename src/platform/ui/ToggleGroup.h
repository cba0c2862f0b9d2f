#pragma once
#include <vector>

#include "platform/core/Behaviour.h"

class Toggle;

// Toggles that share a group are exclusive: turning one on turns the others off. Without
// `allowSwitchOff` one of them stays on: tapping the one that is on leaves it on.
class ToggleGroup : public Behaviour {
public:
    bool allowSwitchOff = false;

    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    // Turns every other toggle of the group off, telling their listeners.
    void NotifyToggleOn(Toggle& on);

    void Register(Toggle& toggle);
    void Unregister(Toggle& toggle);
    void Describe(FieldVisitor& v) override;

private:
    std::vector<Ref<Toggle>> _toggles;
};
