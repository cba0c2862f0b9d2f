/*
 * Turns a browser key value into the desktop's key name, trying single characters first, then the
 * table, then the function keys, and giving an empty string when none fits.
 */
#include "platform/app/html5/detail/WebKeyName.h"

#include <utility>

namespace detail {

namespace {

// KeyboardEvent.key values whose desktop name differs, or is the same word.
constexpr std::pair<std::string_view, std::string_view> Named[] = {
    {"ArrowLeft", "Left"}, {"ArrowRight", "Right"},    {"ArrowUp", "Up"},
    {"ArrowDown", "Down"}, {"Enter", "Return"},        {"Escape", "Escape"},
    {"Tab", "Tab"},        {"Backspace", "Backspace"}, {"Delete", "Delete"},
    {"Insert", "Insert"},  {"Home", "Home"},           {"End", "End"},
    {"PageUp", "PageUp"},  {"PageDown", "PageDown"},   {"Esc", "Escape"},
    {"Left", "Left"},      {"Right", "Right"},         {"Up", "Up"},
    {"Down", "Down"}};

// Takes "F1" to "F9" and "F10" to "F12"; "F0", "F13" and "F20" fail. The length is tested first,
// so the indexing stays in range.
bool IsFunctionKey(std::string_view key) {
    if (key.size() < 2 || key.size() > 3 || key[0] != 'F' || key[1] < '1' || key[1] > '9') return false;
    if (key.size() == 2) return true;
    return key[1] == '1' && key[2] >= '0' && key[2] <= '2';  // F10 to F12
}

}  // namespace

// "q" and "Q" both give "Q", "7" stays "7" and "!" gives nothing. Longer values such as "Shift"
// fall through the table to the empty string.
std::string WebKeyName(std::string_view domKey) {
    if (domKey.size() == 1) {
        char c = domKey[0];
        if (c == ' ') return "Space";
        if (c >= 'a' && c <= 'z') return std::string(1, char(c - 'a' + 'A'));
        if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return std::string(domKey);
        return "";
    }
    for (const auto& [dom, name] : Named)
        if (domKey == dom) return std::string(name);
    if (IsFunctionKey(domKey)) return std::string(domKey);
    return "";
}

}  // namespace detail
