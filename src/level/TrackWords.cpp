/*
 * Turns words into numbers and back: the readers report a bad word by returning false, and Fail
 * makes a problem the exception that ends the parse.
 */
#include "level/TrackWords.h"

#include <charconv>
#include <cmath>
#include <sstream>

#include "platform/resources/TemplateSource.h"

void TrackWords::Fail(const std::string& file, int line, const std::string& problem) {
    throw TemplateSourceError(file + ":" + std::to_string(line) + ": " + problem);
}

// from_chars takes no leading '+', so it is cut first. It does take `inf` and `nan`, which
// isfinite refuses. `12abc` returns false although value is already 12, so use value only on true.
bool TrackWords::ParseFloat(std::string_view word, float& value) {
    if (!word.empty() && word.front() == '+') word.remove_prefix(1);
    auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    return error == std::errc() && end == word.data() + word.size() && !word.empty() && std::isfinite(value);
}

bool TrackWords::ParseInt(std::string_view word, int& value) {
    if (!word.empty() && word.front() == '+') word.remove_prefix(1);
    auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    return error == std::errc() && end == word.data() + word.size() && !word.empty();
}

std::string TrackWords::Shown(float value) {
    // Whole numbers in full, so a limit reads 1000000000 rather than 1e+09.
    if (value == std::floor(value) && std::abs(value) < 1e15f)
        return std::to_string(static_cast<long long>(value));
    std::ostringstream shown;
    shown << value;
    return shown.str();
}
