#pragma once
#include <string>
#include <string_view>

// What the autoplay bot does besides steering, from the words of --autoplay-plan
// ("spend=plain until=43 tries=3"; commas serve as spaces too):
//   spend=none     buys nothing and taps the plain buttons (the default)
//   spend=plain    saves for the cheapest upgrade and buys it where it is sold (SpendingPolicy)
//   spend=videos   buys as plain does and takes every video reward the screens offer
//   until=N        ends the run once level N is won (0, the default: plays on)
//   tries=K        ends the run once one level is lost K times in a row (0, the default: never)
struct AutoplayPlan {
    enum class Spend { None, Plain, Videos };

    Spend spend = Spend::None;
    int until = 0;
    int tries = 0;

    // The plan of `words`; a word it does not know is named in `error` and left out.
    static AutoplayPlan Parse(std::string_view words, std::string& error);
};
