/*
 * Turns the plan's text into an AutoplayPlan. Parse cuts the text at spaces and commas, and
 * ReadWord splits each piece at its first '=' and passes the value to the reader for that name. A
 * reader that refuses its value returns false and leaves its target untouched, so a bad word keeps
 * the default or what an earlier word set.
 */
#include "crowd/AutoplayPlan.h"

#include <charconv>

namespace {

bool ReadCount(std::string_view text, int& out) {
    int value = 0;
    auto [end, failed] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must fill the whole text: "43x" stops before the x and is refused, as are an
    // empty value, a negative one and one too large for int.
    if (failed != std::errc() || end != text.data() + text.size() || value < 0) return false;
    out = value;
    return true;
}

bool ReadSpend(std::string_view text, AutoplayPlan::Spend& out) {
    if (text == "none")
        out = AutoplayPlan::Spend::None;
    else if (text == "plain")
        out = AutoplayPlan::Spend::Plain;
    else if (text == "videos")
        out = AutoplayPlan::Spend::Videos;
    else
        return false;
    return true;
}

bool ReadWord(std::string_view word, AutoplayPlan& plan) {
    size_t equals = word.find('=');
    if (equals == std::string_view::npos) return false;
    std::string_view name = word.substr(0, equals), value = word.substr(equals + 1);
    if (name == "spend") return ReadSpend(value, plan.spend);
    if (name == "until") return ReadCount(value, plan.until);
    if (name == "tries") return ReadCount(value, plan.tries);
    return false;
}

}  // namespace

AutoplayPlan AutoplayPlan::Parse(std::string_view words, std::string& error) {
    AutoplayPlan plan;
    error.clear();
    size_t at = 0;
    while (at < words.size()) {
        size_t end = words.find_first_of(" ,", at);
        if (end == std::string_view::npos) end = words.size();
        std::string_view word = words.substr(at, end - at);
        // Two separators in a row, as in "until=43, tries=3", give an empty word, which is no
        // error.
        if (!word.empty() && !ReadWord(word, plan))
            error += std::string(error.empty() ? "" : ", ") + "'" + std::string(word) + "'";
        at = end + 1;
    }
    if (!error.empty())
        error =
            "unknown autoplay plan words " + error + " (spend=none|plain|videos, until=LEVEL, tries=COUNT)";
    return plan;
}
