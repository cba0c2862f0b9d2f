/*
 * Finds the win or fail screen through the UI registry, looking it up afresh on each call so that
 * no pointer is kept, and exposes the two fields shared with the needle.
 */
#include "ui/PointerArrowScreen.h"

#include "core/UIManger.h"
#include "platform/core/GameObject.h"

PointerArrowScreen* PointerArrowScreen::Win() {
    UIManger* ui = UIManger::Instance();
    return ui ? On(ui->WinPanel.Get()) : nullptr;
}

PointerArrowScreen* PointerArrowScreen::Fail() {
    UIManger* ui = UIManger::Instance();
    return ui ? On(ui->FailPanel.Get()) : nullptr;
}

PointerArrowScreen* PointerArrowScreen::On(GameObject* panel) {
    return panel ? panel->GetComponent<PointerArrowScreen>() : nullptr;
}

void PointerArrowScreen::Describe(FieldVisitor& v) {
    v("AdsRewardMultiple", AdsRewardMultiple);
    v("IsPointerArrow", IsPointerArrow);
}
