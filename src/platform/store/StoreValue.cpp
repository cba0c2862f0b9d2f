/*
 * Reads one stored value, in whatever storage type it lies, as the whole number, real number or
 * text a caller wants. Holds is the strict test, needing the kind label and the storage type to
 * agree, while the conversions go by the storage type alone. Text passes through the parsers,
 * which take the whole trimmed string or nothing. NULL, blobs and unreadable text give nullopt,
 * which leaves the fallback to the caller.
 */
#include "platform/store/StoreValue.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>

namespace {

constexpr size_t DescribedTextBytes = 40;

std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view Blanks = " \t\r\n";
    size_t first = text.find_first_not_of(Blanks);
    if (first == std::string_view::npos) return {};
    // For "  42 " first is 2 and the last non-blank is 3, so the length is 3 - 2 + 1 = 2.
    return text.substr(first, text.find_last_not_of(Blanks) - first + 1);
}

// from_chars takes no leading '+', which people do type.
std::string_view WithoutPlus(std::string_view text) {
    // A lone "+" stays as it is, and from_chars then rejects it.
    return text.size() > 1 && text[0] == '+' ? text.substr(1) : text;
}

std::optional<double> ParseReal(std::string_view text) {
    text = WithoutPlus(Trimmed(text));
    double value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end check refuses trailing characters, as in "12abc"; "1e999" fails as out of range.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    // from_chars also accepts "inf" and "nan", which must not pass as numbers.
    if (!std::isfinite(value)) return std::nullopt;
    return value;
}

// Callers must rule out NaN first: it fails both comparisons and would reach the cast, which is
// undefined for it.
long long TowardZero(double value) {
    // 2^63 is exactly representable; anything at or past it saturates.
    constexpr double Limit = 9223372036854775808.0;
    if (value >= Limit) return std::numeric_limits<long long>::max();
    if (value <= -Limit) return std::numeric_limits<long long>::min();
    return static_cast<long long>(value);
}

std::optional<long long> ParseWhole(std::string_view text) {
    std::string_view digits = WithoutPlus(Trimmed(text));
    long long value = 0;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // Trying integers first keeps every digit: 9007199254740993 would come back from a double as
    // 9007199254740992.
    if (!digits.empty() && error == std::errc() && end == digits.data() + digits.size()) return value;
    // "7.0", "1e3" and digits past long long read through the real reading.
    std::optional<double> real = ParseReal(text);
    // "7.9" gives 7, and twenty nines overflow long long, so they saturate at its maximum.
    return real ? std::optional<long long>(TowardZero(*real)) : std::nullopt;
}

std::string RealText(double value) {
    std::array<char, 32> buffer{};
    // Without a precision to_chars writes the shortest text that reads back as the same double; it
    // adds no terminator, hence the end pointer.
    auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value).ptr;
    return std::string(buffer.data(), end);
}

}  // namespace

bool StoreValue::Holds(StoreKind wanted) const {
    switch (wanted) {
        case StoreKind::Int: return kind == "int" && type == Type::Integer;
        // A whole number typed into the shell is kept as INTEGER by SQLite.
        case StoreKind::Float: return kind == "float" && (type == Type::Real || type == Type::Integer);
        case StoreKind::String: return kind == "string" && type == Type::Text;
    }
    return false;
}

std::optional<long long> StoreValue::ToWhole() const {
    switch (type) {
        case Type::Integer: return integer;
        case Type::Real:
            return std::isfinite(real) ? std::optional<long long>(TowardZero(real)) : std::nullopt;
        case Type::Text: return ParseWhole(bytes);
        case Type::Null:
        case Type::Blob: return std::nullopt;
    }
    return std::nullopt;
}

std::optional<double> StoreValue::ToReal() const {
    switch (type) {
        // Integers beyond 2^53 may be rounded here.
        case Type::Integer: return static_cast<double>(integer);
        case Type::Real: return std::isfinite(real) ? std::optional<double>(real) : std::nullopt;
        case Type::Text: return ParseReal(bytes);
        case Type::Null:
        case Type::Blob: return std::nullopt;
    }
    return std::nullopt;
}

std::optional<std::string> StoreValue::ToText() const {
    switch (type) {
        case Type::Integer: return std::to_string(integer);
        case Type::Real: return RealText(real);
        case Type::Text: return bytes;
        case Type::Null:
        case Type::Blob: return std::nullopt;
    }
    return std::nullopt;
}

std::string StoreValue::Describe() const {
    switch (type) {
        case Type::Integer: return "int " + std::to_string(integer);
        case Type::Real: return "float " + RealText(real);
        case Type::Text: {
            // Exactly 40 bytes are shown whole; 41 lose the last one and gain "...".
            bool cut = bytes.size() > DescribedTextBytes;
            return "text \"" + bytes.substr(0, DescribedTextBytes) + (cut ? "...\"" : "\"");
        }
        case Type::Null: return "NULL";
        case Type::Blob: return "blob of " + std::to_string(bytes.size()) + " bytes";
    }
    return "?";
}
