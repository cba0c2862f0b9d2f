#pragma once
#include <nlohmann/json.hpp>
#include <string>

#include "platform/math/Color.h"

namespace detail::render {

// Readers for the small asset files of this module; each throws LoadError naming
// `where` (file and key) and what it found instead.
Color ReadColor(const nlohmann::json& value, const std::string& where);
float ReadNumber(const nlohmann::json& value, const std::string& where);
std::string ReadString(const nlohmann::json& value, const std::string& where);
// Throws for any key of `object` that is not in `known` (a typo guard).
void CheckKeys(const nlohmann::json& object, std::initializer_list<const char*> known,
               const std::string& where);
// The value as the file wrote it, shortened, for messages.
std::string QuoteValue(const nlohmann::json& value);

}  // namespace detail::render
