/*
 * Moves plain field values between three forms: JSON, the Value variant and the raw memory of a
 * component's field. The conversions switch on the FieldKind, or on the variant's own alternative
 * when writing JSON, so kind, alternative and field type have to agree. Parsing reports a mismatch
 * as an empty result with a message, while reading and writing fields rely on the caller to pass
 * the right kind. In the switches, object references and assets end up in the defaults.
 */
#include "platform/resources/detail/FieldValue.h"

#include <cstdio>
#include <cstdlib>
#include <limits>

namespace detail {

namespace {

// Exactly N numbers or nothing: a wrong length or one element of another type rejects the whole
// array. Integers count as numbers, so [1, 2.5] is a valid pair.
template <int N>
std::optional<glm::vec<N, float>> Floats(const nlohmann::json& json) {
    if (!json.is_array() || json.size() != N) return std::nullopt;
    glm::vec<N, float> v{};
    for (int i = 0; i < N; ++i) {
        if (!json[i].is_number()) return std::nullopt;
        v[i] = json[i].get<float>();
    }
    return v;
}

std::optional<Value> ParseColor(const nlohmann::json& json) {
    if (json.is_string()) {
        if (auto color = Color::FromHex(json.get<std::string>())) return Value(*color);
        return std::nullopt;
    }
    // Three numbers mean an opaque colour: [1, 0.5, 0] becomes (1, 0.5, 0, 1). Anything else that
    // is not a string must be four numbers, and Floats<4> also checks that it is an array at all.
    if (json.is_array() && json.size() == 3) {
        if (auto rgb = Floats<3>(json)) return Value(Color{rgb->x, rgb->y, rgb->z, 1});
    } else if (auto rgba = Floats<4>(json)) {
        return Value(Color{rgba->x, rgba->y, rgba->z, rgba->w});
    }
    return std::nullopt;
}

std::optional<Value> ParseInt(const nlohmann::json& json) {
    // A number written with a fraction is refused even when it is whole: 3.0 is a float to
    // nlohmann.
    if (!json.is_number_integer()) return std::nullopt;
    // The parser keeps non-negative integers as unsigned, and the largest of them would turn
    // negative if read as int64_t, so this side is compared unsigned. 3000000000 exceeds
    // 2147483647 and is refused instead of wrapping.
    if (json.is_number_unsigned()) {
        auto u = json.get<uint64_t>();
        if (u > static_cast<uint64_t>(std::numeric_limits<int>::max())) return std::nullopt;
        return Value(static_cast<int>(u));
    }
    auto i = json.get<int64_t>();
    if (i < std::numeric_limits<int>::min() || i > std::numeric_limits<int>::max()) return std::nullopt;
    return Value(static_cast<int>(i));
}

const char* Expected(FieldKind kind) {
    switch (kind) {
        case FieldKind::Bool: return "true or false";
        case FieldKind::Int: return "an integer";
        case FieldKind::Float: return "a number";
        case FieldKind::String: return "a string";
        case FieldKind::Vector2: return "[x, y]";
        case FieldKind::Vector3: return "[x, y, z]";
        case FieldKind::Vector4: return "[x, y, z, w]";
        case FieldKind::Quaternion: return "Euler degrees [x, y, z]";
        case FieldKind::Color: return "a colour \"#RRGGBB\", \"#RRGGBBAA\" or [r, g, b(, a)]";
        default: return "a value";
    }
}

}  // namespace

// Written as an exclusion, so a new FieldKind counts as plain at once and needs its case in
// Expected, ParsePlain, ReadPlain and WritePlain.
bool IsPlain(FieldKind kind) {
    return kind != FieldKind::ObjectRef && kind != FieldKind::Asset;
}

std::optional<Value> ParsePlain(const nlohmann::json& json, FieldKind kind, std::string& error) {
    std::optional<Value> value;
    switch (kind) {
        case FieldKind::Bool:
            if (json.is_boolean()) value = json.get<bool>();
            break;
        case FieldKind::Int: value = ParseInt(json); break;
        case FieldKind::Float:
            if (json.is_number()) value = json.get<float>();
            break;
        case FieldKind::String:
            if (json.is_string()) value = json.get<std::string>();
            break;
        case FieldKind::Vector2:
            if (auto v = Floats<2>(json)) value = *v;
            break;
        case FieldKind::Vector3:
            if (auto v = Floats<3>(json)) value = *v;
            break;
        case FieldKind::Vector4:
            if (auto v = Floats<4>(json)) value = *v;
            break;
        case FieldKind::Quaternion:
            // The JSON gives Euler degrees, but the Value holds the finished quaternion, so
            // WritePlain can store it unchanged.
            if (auto v = Floats<3>(json)) value = Quat::Euler(*v);
            break;
        case FieldKind::Color: value = ParseColor(json); break;
        default: break;
    }
    // Whatever left `value` empty gets its message here, such as "expected an integer, got 2.5".
    // On success `error` keeps its old content.
    if (!value) error = std::string("expected ") + Expected(kind) + ", got " + Quote(json);
    return value;
}

// `field` must point at an object of exactly the type that belongs to `kind`, because the casts
// check nothing. A kind that is not plain gives a default Value, which is the bool false.
Value ReadPlain(FieldKind kind, const void* field) {
    switch (kind) {
        case FieldKind::Bool: return *static_cast<const bool*>(field);
        case FieldKind::Int: return *static_cast<const int*>(field);
        case FieldKind::Float: return *static_cast<const float*>(field);
        case FieldKind::String: return *static_cast<const std::string*>(field);
        case FieldKind::Vector2: return *static_cast<const Vector2*>(field);
        case FieldKind::Vector3: return *static_cast<const Vector3*>(field);
        case FieldKind::Vector4: return *static_cast<const Vector4*>(field);
        case FieldKind::Quaternion: return *static_cast<const Quaternion*>(field);
        case FieldKind::Color: return *static_cast<const Color*>(field);
        default: return {};
    }
}

// `value` must hold the alternative that belongs to `kind`; otherwise std::get throws
// std::bad_variant_access before the field is changed.
void WritePlain(FieldKind kind, void* field, const Value& value) {
    switch (kind) {
        case FieldKind::Bool: *static_cast<bool*>(field) = std::get<bool>(value); break;
        case FieldKind::Int: *static_cast<int*>(field) = std::get<int>(value); break;
        case FieldKind::Float: *static_cast<float*>(field) = std::get<float>(value); break;
        case FieldKind::String: *static_cast<std::string*>(field) = std::get<std::string>(value); break;
        case FieldKind::Vector2: *static_cast<Vector2*>(field) = std::get<Vector2>(value); break;
        case FieldKind::Vector3: *static_cast<Vector3*>(field) = std::get<Vector3>(value); break;
        case FieldKind::Vector4: *static_cast<Vector4*>(field) = std::get<Vector4>(value); break;
        case FieldKind::Quaternion: *static_cast<Quaternion*>(field) = std::get<Quaternion>(value); break;
        case FieldKind::Color: *static_cast<Color*>(field) = std::get<Color>(value); break;
        default: break;
    }
}

nlohmann::json Number(float value) {
    if (value == 0) return 0.0;  // no "-0.0" in a dump
    // The shortest decimal that reads back as this very float: 0.1f prints 0.1.
    char text[32];
    // Nine significant digits are enough for any finite float, so the text is exact there at the
    // latest. 16777216 fails with six digits (1.67772e+07) and seven (1.677722e+07) and is kept
    // with eight.
    for (int digits = 6; digits <= 9; ++digits) {
        std::snprintf(text, sizeof text, "%.*g", digits, static_cast<double>(value));
        if (std::strtof(text, nullptr) == value) break;
    }
    // Read as a double, so the JSON shows the short decimal; going back through float would bring
    // the long expansion with it.
    return std::strtod(text, nullptr);
}

nlohmann::json PlainToJson(const Value& value) {
    struct Visitor {
        nlohmann::json operator()(bool b) const { return b; }
        nlohmann::json operator()(int i) const { return i; }
        nlohmann::json operator()(float f) const { return Number(f); }
        nlohmann::json operator()(const std::string& s) const { return s; }
        nlohmann::json operator()(Vector2 v) const { return {Number(v.x), Number(v.y)}; }
        nlohmann::json operator()(Vector3 v) const { return {Number(v.x), Number(v.y), Number(v.z)}; }
        nlohmann::json operator()(Vector4 v) const {
            return {Number(v.x), Number(v.y), Number(v.z), Number(v.w)};
        }
        nlohmann::json operator()(Quaternion q) const { return (*this)(Quat::ToEuler(q)); }
        nlohmann::json operator()(Color c) const {
            // Hex reads best, but only says 1/255 steps; anything finer stays as numbers.
            std::string hex = c.ToHex();
            if (Color::FromHex(hex) == c) return hex;
            return {Number(c.r), Number(c.g), Number(c.b), Number(c.a)};
        }
        nlohmann::json operator()(const RefTarget&) const { return nullptr; }
        nlohmann::json operator()(const AssetValue& a) const {
            return a.path.empty() ? nlohmann::json(nullptr) : nlohmann::json(a.path);
        }
    };
    return std::visit(Visitor{}, value);
}

std::string Quote(const nlohmann::json& json) {
    std::string text = json.dump();
    constexpr size_t Longest = 40;
    // At most 43 bytes come out: 40 of the dump and the three dots.
    if (text.size() > Longest) text = text.substr(0, Longest) + "...";
    return text;
}

}  // namespace detail
