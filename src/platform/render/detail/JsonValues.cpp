/*
 * Turns parsed JSON values into colours, numbers and strings, and checks objects for unexpected
 * keys. A value of the wrong kind ends in a LoadError built from the caller's place, what was
 * expected and a shortened quote of what was there.
 */
#include "platform/render/detail/JsonValues.h"

#include <algorithm>
#include <cstring>

#include "platform/resources/detail/LoadError.h"

namespace detail::render {

std::string QuoteValue(const nlohmann::json& value) {
    std::string text = value.dump();
    // 40 characters pass whole; 41 become the first 37 and three dots, so a quote never exceeds
    // 40.
    return text.size() > 40 ? text.substr(0, 37) + "..." : text;
}

Color ReadColor(const nlohmann::json& value, const std::string& where) {
    // A string that is no valid colour falls through to the error at the end.
    if (value.is_string())
        if (auto color = Color::FromHex(value.get<std::string>())) return *color;
    if (value.is_array() && (value.size() == 3 || value.size() == 4) &&
        std::all_of(value.begin(), value.end(), [](const nlohmann::json& c) { return c.is_number(); })) {
        // Three channels mean opaque: [1, 0, 0] gets alpha 1.
        float a = value.size() == 4 ? value[3].get<float>() : 1.0f;
        return {value[0].get<float>(), value[1].get<float>(), value[2].get<float>(), a};
    }
    throw LoadError(where + ": expected a colour (\"#RRGGBB\", \"#RRGGBBAA\" or [r, g, b, a]), got " +
                    QuoteValue(value));
}

float ReadNumber(const nlohmann::json& value, const std::string& where) {
    // Whole numbers pass as well as fractions, but a number in quotes is refused.
    if (!value.is_number()) throw LoadError(where + ": expected a number, got " + QuoteValue(value));
    return value.get<float>();
}

std::string ReadString(const nlohmann::json& value, const std::string& where) {
    if (!value.is_string()) throw LoadError(where + ": expected a string, got " + QuoteValue(value));
    return value.get<std::string>();
}

void CheckKeys(const nlohmann::json& object, std::initializer_list<const char*> known,
               const std::string& where) {
    for (const auto& [key, value] : object.items()) {
        const std::string& name = key;  // clang 14 lets no lambda capture a structured binding
        bool listed = std::any_of(known.begin(), known.end(), [&](const char* k) { return name == k; });
        if (listed) continue;
        std::string names;
        for (const char* k : known) names += std::string(names.empty() ? "" : ", ") + k;
        // Thrown at the first unknown key, so one message names one key.
        throw LoadError(where + ": unknown key \"" + key + "\" (known: " + names + ")");
    }
}

}  // namespace detail::render
