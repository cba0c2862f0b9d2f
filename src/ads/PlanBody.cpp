/*
 * Parses integers separated by dashes and writes them over a caps table. Apply splits the body,
 * checks each field with ParseField and stores it at once, so a bad field leaves the earlier ones
 * written. Split and Trim return views into the caller's text, which must outlive them.
 */
#include "ads/PlanBody.h"

#include <charconv>
#include <cstdint>
#include <cstdio>

namespace {

bool IsSpace(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
    return text;
}

// There is at least one field, even for an empty body. Dashes at the ends or side by side give
// empty fields: "5--7" becomes "5", "" and "7".
std::vector<std::string_view> Split(std::string_view body) {
    std::vector<std::string_view> fields;
    size_t start = 0;
    for (size_t dash = body.find('-'); dash != std::string_view::npos; dash = body.find('-', start)) {
        fields.push_back(body.substr(start, dash - start));
        start = dash + 1;
    }
    fields.push_back(body.substr(start));
    return fields;
}

}  // namespace

std::optional<int> PlanBody::ParseField(std::string_view field) {
    std::string_view digits = Trim(field);
    // from_chars takes no leading plus, so one is dropped here; the next check refuses a second
    // sign, as in "+-5".
    if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
    if (digits.empty() || digits.front() == '-' || digits.front() == '+') return std::nullopt;
    int32_t value = 0;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // Overflow such as 2147483648 sets the error, and the end test refuses trailing text such as
    // "12x".
    if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return value;
}

PlanBody::Outcome PlanBody::Apply(std::string_view body, std::vector<int>& caps) {
    Outcome outcome;
    std::vector<std::string_view> fields = Split(body);
    outcome.fields = static_cast<int>(fields.size());
    // With "3-x-9" and three caps, caps[0] becomes 3, reading stops at field 1, and the outcome
    // has stored 1 and fields 3.
    for (size_t i = 0; i < fields.size() && i < caps.size(); ++i) {
        std::optional<int> value = ParseField(fields[i]);
        if (!value) {
            outcome.fault = "field " + std::to_string(i) + " (\"" + Printable(fields[i], 40) +
                            "\") is not a whole 32-bit number";
            return outcome;
        }
        caps[i] = *value;
        outcome.stored = static_cast<int>(i) + 1;
    }
    return outcome;
}

std::string PlanBody::Printable(std::string_view body, size_t limit) {
    std::string shown;
    for (size_t i = 0; i < body.size() && i < limit; ++i) {
        auto byte = static_cast<unsigned char>(body[i]);
        if (byte >= 0x20 && byte < 0x7F) {
            shown.push_back(body[i]);
            continue;
        }
        // Room for a backslash, an x, two hex digits and the terminator.
        char escaped[5];
        std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
        shown += escaped;
    }
    // The limit counts bytes read, so escapes can make the text up to four times as long before
    // this suffix.
    if (body.size() > limit) shown += "... (" + std::to_string(body.size()) + " bytes)";
    return shown;
}
