#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Strict conversions for command-line and script values: the whole text must be the
// number, in base 10, with no sign tricks, spaces, hex or octal, so "08" means eight and
// "-1" is never read as a huge unsigned seed.
namespace detail {

std::optional<double> ParseDecimal(std::string_view text);  // finite only
std::optional<long long> ParseWhole(std::string_view text);
std::optional<uint64_t> ParseUnsigned(std::string_view text);
// The text in double quotes, for messages that show what the user typed.
std::string Quote(std::string_view text);

}  // namespace detail
