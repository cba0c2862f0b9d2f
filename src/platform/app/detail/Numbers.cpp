/*
 * Wraps std::from_chars so that a conversion succeeds only when it uses up the whole text.
 */
#include "platform/app/detail/Numbers.h"

#include <charconv>
#include <cmath>

namespace detail {

namespace {

template <typename T>
std::optional<T> ParseAll(std::string_view text) {
    T value{};
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Both tests are needed: "12x" gives 12 without an error but stops early, while an empty text
    // or an out-of-range value sets the error.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

std::optional<double> ParseDecimal(std::string_view text) {
    std::optional<double> value = ParseAll<double>(text);
    // from_chars also accepts "inf" and "nan" for a double.
    if (!value || !std::isfinite(*value)) return std::nullopt;
    return value;
}

std::optional<long long> ParseWhole(std::string_view text) {
    return ParseAll<long long>(text);
}

std::optional<uint64_t> ParseUnsigned(std::string_view text) {
    return ParseAll<uint64_t>(text);  // from_chars refuses a minus sign for unsigned types
}

std::string Quote(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

}  // namespace detail
