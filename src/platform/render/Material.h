#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/math/Color.h"

// How a material is drawn. "standard": lit by the scene's lights; "unlit": its colour as
// is; "transparent": unlit with alpha blending, drawn after the opaque ones, far to near;
// "fill": lit, and only the part of the model below the float "_Progress" (in the model's
// own height) is drawn in the colour, the rest in the colour "_EmptyColor".
enum class ShaderKind { Standard, Unlit, Transparent, Fill };

const char* ShaderName(ShaderKind kind);
// The kind of a shader name, false for a name that is none of the four.
bool ShaderFromName(std::string_view name, ShaderKind& kind);

// A colour, an optional texture, a shader kind and named float and colour properties.
// Copies are independent (a renderer's own instance is a copy of the shared material).
class Material {
public:
    Material() = default;
    explicit Material(ShaderKind shader) : _shader(shader) {}

    // The resource path it came from ("Velkarn/Material/Hit"), empty for one made in code.
    const std::string& Path() const { return _path; }
    void SetPath(std::string path) { _path = std::move(path); }
    // The resource path, or for an instance "<path> (Instance)".
    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    ShaderKind Shader() const { return _shader; }
    void SetShader(ShaderKind shader) { _shader = shader; }
    bool IsTransparent() const { return _shader == ShaderKind::Transparent; }

    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    // Named colours; "_Color" is the main colour. Unset names read white.
    Color GetColor(std::string_view name) const;
    void SetColor(std::string_view name, Color color);
    bool HasColor(std::string_view name) const;

    // Named floats ("_Progress"); unset names read 0.
    float GetFloat(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    bool HasFloat(std::string_view name) const;

    // A procedural texture name (Textures::Names()), or empty for none.
    const std::string& TextureName() const { return _texture; }
    void SetTexture(std::string name) { _texture = std::move(name); }

private:
    std::string _path;
    std::string _name;
    ShaderKind _shader = ShaderKind::Standard;
    Color _color = Color::White;
    std::string _texture;
    std::vector<std::pair<std::string, float>> _floats;
    std::vector<std::pair<std::string, Color>> _colors;
};
