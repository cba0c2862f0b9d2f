#pragma once
#include <string>

// The plain player's way with gold between runs: save for the cheapest upgrade that is
// not at its top (role level, attack power, gold level, elite level; at equal prices in
// that order) and buy it on the screen that sells it as soon as the gold covers it, then
// save for the next cheapest. Attack speed is never bought: a level takes 0.01 s off a shot
// interval of 0.6 to 1.2 s, too little to be worth its price. Prices come from the
// screens that charge them, so the policy pays what a player would.
//
//   std::string button = SpendingPolicy::PurchaseButton(SpendingPolicy::Screen::Home);
class SpendingPolicy {
public:
    enum class Screen { Home, Win, Fail };

    struct Offer {
        std::string upgrade;  // "role", "attack", "gold" or "elite"; empty when all are at the top
        int price = 0;
    };

    // The upgrade saved for now, with its price.
    static Offer Next();
    // The button that buys the upgrade saved for, when `screen` sells it and the stored
    // gold covers its price; empty otherwise.
    static std::string PurchaseButton(Screen screen);
};
