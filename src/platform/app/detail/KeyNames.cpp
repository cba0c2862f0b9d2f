/*
 * Decides whether a word in a script names a key, ignoring case. Single letters and digits and the
 * function keys are recognised by rule, the others by a table that also feeds the list shown in
 * messages, so a name added to the table is accepted and listed at once.
 */
#include "platform/app/detail/KeyNames.h"

#include <cctype>

namespace detail {

namespace {

constexpr std::string_view Named[] = {"Space",    "Escape", "Return", "Tab", "Backspace",
                                      "Delete",   "Insert", "Home",   "End", "PageUp",
                                      "PageDown", "Left",   "Right",  "Up",  "Down"};

bool SameLetters(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    // The casts matter: tolower is undefined for a negative char, which a non-ASCII byte may be.
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

bool IsFunctionKey(std::string_view name) {
    if (name.size() < 2 || name.size() > 3 || (name[0] != 'F' && name[0] != 'f')) return false;
    int number = 0;
    for (char c : name.substr(1)) {
        if (c < '0' || c > '9') return false;
        number = number * 10 + (c - '0');
    }
    // The first test refuses padded forms: "F01" would otherwise count as F1.
    return name[1] != '0' && number >= 1 && number <= 12;
}

}  // namespace

bool IsKeyName(std::string_view name) {
    if (name.size() == 1) return std::isalnum(static_cast<unsigned char>(name[0])) != 0;
    if (IsFunctionKey(name)) return true;
    for (std::string_view known : Named)
        if (SameLetters(name, known)) return true;
    return false;
}

std::string KeyNameList() {
    std::string list = "A to Z, 0 to 9, F1 to F12";
    for (std::string_view known : Named) list += ", " + std::string(known);
    return list;
}

}  // namespace detail
