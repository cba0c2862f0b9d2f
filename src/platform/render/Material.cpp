/*
 * Maps shader kinds to names and back, and stores a material's named colours and floats. The
 * properties sit in vectors searched from the front, and the setters overwrite an existing entry
 * before they add one, so a name is held once. The main colour has its own field, and the named
 * colour methods test for it before they search.
 */
#include "platform/render/Material.h"

#include <algorithm>

namespace {

constexpr std::string_view MainColor = "_Color";

template <typename T>
auto FindNamed(T& list, std::string_view name) {
    return std::find_if(list.begin(), list.end(), [&](const auto& entry) { return entry.first == name; });
}

}  // namespace

const char* ShaderName(ShaderKind kind) {
    switch (kind) {
        case ShaderKind::Standard: return "standard";
        case ShaderKind::Unlit: return "unlit";
        case ShaderKind::Transparent: return "transparent";
        case ShaderKind::Fill: return "fill";
    }
    // Reached only by a value outside the four enumerators.
    return "standard";
}

bool ShaderFromName(std::string_view name, ShaderKind& kind) {
    // Comparing through ShaderName keeps one spelling for both directions. A new kind has to be
    // added to this list too; on failure `kind` is left as it was.
    for (ShaderKind candidate :
         {ShaderKind::Standard, ShaderKind::Unlit, ShaderKind::Transparent, ShaderKind::Fill})
        if (name == ShaderName(candidate)) {
            kind = candidate;
            return true;
        }
    return false;
}

Color Material::GetColor(std::string_view name) const {
    if (name == MainColor) return _color;
    auto found = FindNamed(_colors, name);
    return found == _colors.end() ? Color::White : found->second;
}

void Material::SetColor(std::string_view name, Color color) {
    if (name == MainColor) {
        _color = color;
        return;
    }
    auto found = FindNamed(_colors, name);
    if (found != _colors.end())
        found->second = color;
    else
        _colors.emplace_back(std::string(name), color);
}

bool Material::HasColor(std::string_view name) const {
    // The main colour counts as present even when it was never set.
    return name == MainColor || FindNamed(_colors, name) != _colors.end();
}

float Material::GetFloat(std::string_view name) const {
    auto found = FindNamed(_floats, name);
    // A stored 0 and a missing name read alike; HasFloat tells them apart.
    return found == _floats.end() ? 0.0f : found->second;
}

void Material::SetFloat(std::string_view name, float value) {
    auto found = FindNamed(_floats, name);
    if (found != _floats.end())
        found->second = value;
    else
        _floats.emplace_back(std::string(name), value);
}

bool Material::HasFloat(std::string_view name) const {
    return FindNamed(_floats, name) != _floats.end();
}
