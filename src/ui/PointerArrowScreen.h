#pragma once
#include "platform/core/Behaviour.h"

class GameObject;

// What the win and the fail screens share with the multiplier needle that sweeps over
// their reward bar: the multiplier under the needle and the flag that stops it. Both
// screens derive from it (and describe these fields through Describe), so the needle
// reaches either one through the UI registry.
//
//   if (PointerArrowScreen* win = PointerArrowScreen::Win()) win->IsPointerArrow = true;
class PointerArrowScreen : public Behaviour {
public:
    float AdsRewardMultiple = 1;  // what the rewarded video multiplies the end gold by
    bool IsPointerArrow = false;  // the needle stands still

    // The screen component on the registry's WinPanel / FailPanel object; nullptr when
    // there is no registry, no such object or no screen on it.
    static PointerArrowScreen* Win();
    static PointerArrowScreen* Fail();

    void Describe(FieldVisitor& v) override;

private:
    static PointerArrowScreen* On(GameObject* panel);
};
