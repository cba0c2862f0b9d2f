#pragma once
#include <string>
#include <string_view>

// What the autoplay bot does besides steering, from the words of --autoplay-plan
// ("spend=plain until=43 tries=3"; commas serve as spaces too):
//   spend=none     buys nothing and taps the plain buttons (the default); dismisses the panels
//   spend=plain    saves for the cheapest upgrade and buys it where it is sold (SpendingPolicy)
//   spend=videos   buys as plain does, takes every video reward the screens offer and the
//                  panels' plain rewards
//   until=N        ends the run once level N is won (0, the default: plays on)
//   tries=K        ends the run once one level is lost K times in a row (0, the default: never)
struct AutoplayPlan {
    enum class Spend { None, Plain, Videos };

    Spend spend = Spend::None;
    int until = 0;
    int tries = 0;

    // Takes the plain rewards the panels offer on the way (the sign-in, the flop, the chests)
    // rather than dismissing them: only the videos spender does.
    bool TakesGifts() const { return spend == Spend::Videos; }

    // The plan of `words`; a word it does not know is named in `error` and left out.
    static AutoplayPlan Parse(std::string_view words, std::string& error);
};
