#pragma once
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "platform/resources/detail/Recipe.h"

namespace detail {

// Conversions for the plain kinds (bool, int, float, string, vectors, quaternion,
// colour): the kinds whose value needs nothing but itself. References and resources
// need the template around them and are handled by the parser and the builder.
bool IsPlain(FieldKind kind);

// The value JSON gives for a field of `kind`; nothing (and `error` says why) on a mismatch.
std::optional<Value> ParsePlain(const nlohmann::json& json, FieldKind kind, std::string& error);

Value ReadPlain(FieldKind kind, const void* field);
void WritePlain(FieldKind kind, void* field, const Value& value);

// The JSON a template would give for the value (quaternions as Euler degrees, colours
// as hex when that is exact).
nlohmann::json PlainToJson(const Value& value);

// A float as JSON without the noise of its binary expansion (0.1f reads 0.1), and
// exact: it reads back as the same float.
nlohmann::json Number(float value);

// A short quotation of a JSON value for "got ..." in messages.
std::string Quote(const nlohmann::json& json);

}  // namespace detail
