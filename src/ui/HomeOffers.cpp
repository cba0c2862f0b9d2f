/*
 * Wires each direct child that has a Button to an ads call, and shows the children only while the
 * home screen is active. It switches the children and not its own object, whose Update has to keep
 * running to show them again.
 */
#include "ui/HomeOffers.h"

#include "ads/AdsManger.h"
#include "core/UIManger.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Transform.h"
#include "platform/ui/Button.h"

REGISTER_COMPONENT(HomeOffers);

void HomeOffers::Start() {
    for (Transform* child : GetGameObject().GetTransform().Children()) {
        auto* button = child->GetGameObject().GetComponent<Button>();
        if (!button) continue;
        // Only this one name shares; a button with another name recommends.
        void (AdsManger::*entry)() =
            child->GetGameObject().Name() == "HomeShareBut" ? &AdsManger::OnShare : &AdsManger::OnRecommend;
        button->onClick.AddListener([entry] {
            if (AdsManger* ads = AdsManger::Instance()) (ads->*entry)();
        });
    }
}

void HomeOffers::Update() {
    UIManger* ui = UIManger::Instance();
    bool home = ui && ui->MainPanel && ui->MainPanel->ActiveInHierarchy();
    for (Transform* child : GetGameObject().GetTransform().Children()) child->GetGameObject().SetActive(home);
}
