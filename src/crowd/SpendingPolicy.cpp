/*
 * Picks the cheapest upgrade from the stored levels and names the button that buys it. Next
 * gathers the offers afresh at each call and PurchaseButton checks the chosen one against the gold
 * and the screen, so nothing is remembered between calls.
 */
#include "crowd/SpendingPolicy.h"

#include "core/PlayeData.h"
#include "core/Saturating.h"
#include "core/UIManger.h"
#include "ui/FailPanel.h"
#include "ui/MainPanel.h"
#include "ui/WinPanel.h"

namespace {

constexpr int DefaultAttackUnit = 50;  // the end screens' GoldNumber when neither is there

const MainPanel* Home() {
    const UIManger* ui = UIManger::Instance();
    return ui && ui->MainPanel ? ui->MainPanel->GetComponent<MainPanel>() : nullptr;
}

// The unit follows the end screen that exists, the win panel first. At attack 3 without either
// panel the price is 3 x 50 = 150.
int AttackUnit() {
    if (const WinPanel* win = WinPanel::Instance()) return win->GoldNumber;
    if (const FailPanel* fail = FailPanel::Instance()) return fail->GoldNumber;
    return DefaultAttackUnit;
}

void Consider(SpendingPolicy::Offer& best, const char* upgrade, int price) {
    // Strictly less, so at equal prices the offer considered first stays.
    if (best.upgrade.empty() || price < best.price) best = {upgrade, price};
}

}  // namespace

SpendingPolicy::Offer SpendingPolicy::Next() {
    Offer best;
    int role = PlayeData::GetAddRoleLvl();
    if (role < MainPanel::TopRoleLevel)
        Consider(best, "role", Saturating::Mul(role, MainPanel::RoleUnitPrice));
    Consider(best, "attack", Saturating::Mul(PlayeData::GetAttackNum(), AttackUnit()));
    Consider(best, "gold", Saturating::Mul(PlayeData::GetAddGoldLvl(), MainPanel::GoldUnitPrice));
    const MainPanel* home = Home();
    if (home && PlayeData::GetAddEliteLvl() < MainPanel::TopEliteLevel)
        Consider(best, "elite", home->ElitePrice());
    return best;
}

std::string SpendingPolicy::PurchaseButton(Screen screen) {
    Offer next = Next();
    if (next.upgrade.empty() || PlayeData::GetGold() < next.price) return {};
    if (next.upgrade == "attack") {
        if (screen == Screen::Win) return "WinAttackBut";
        if (screen == Screen::Fail) return "FailAttackBut";
        return {};
    }
    // No cheaper-to-reach substitute is offered: while attack is the cheapest, the home screen
    // buys nothing.
    if (screen != Screen::Home) return {};
    if (next.upgrade == "role") return "AddRoleBut";
    if (next.upgrade == "gold") return "AddGoldBut";
    return "AddEliteBut";
}
