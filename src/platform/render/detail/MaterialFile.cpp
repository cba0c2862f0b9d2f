/*
 * Builds a Material from parsed JSON in one pass: ParseMaterial checks the outer shape and the key
 * names, then passes the same object to one reader per key group, and each reader writes what it
 * finds into the material. An absent key leaves the Material's own default in place. The first
 * problem throws LoadError, so a caller gets a complete material or none.
 */
#include "platform/render/detail/MaterialFile.h"

#include "platform/render/Textures.h"
#include "platform/render/detail/JsonValues.h"
#include "platform/resources/detail/LoadError.h"

namespace detail {

using namespace detail::render;

namespace {

void ReadShader(const nlohmann::json& json, Material& material, const std::string& file) {
    auto shader = json.find("shader");
    if (shader == json.end()) return;
    std::string name = ReadString(*shader, file + ": shader");
    // Has no value until ShaderFromName succeeds, so it must not be read before that test.
    ShaderKind kind;
    if (!ShaderFromName(name, kind))
        throw LoadError(file + ": shader: \"" + name +
                        "\" is not a shader (standard, unlit, transparent, fill)");
    material.SetShader(kind);
}

void ReadTexture(const nlohmann::json& json, Material& material, const std::string& file) {
    auto texture = json.find("texture");
    // An explicit null counts as no texture; the other keys reject null as a value of the wrong
    // type.
    if (texture == json.end() || texture->is_null()) return;
    std::string name = ReadString(*texture, file + ": texture");
    if (!Textures::Has(name)) {
        std::string known;
        for (const std::string& n : Textures::Names()) known += (known.empty() ? "" : ", ") + n;
        throw LoadError(file + ": texture: no texture \"" + name + "\" (the procedural ones are " + known +
                        ")");
    }
    material.SetTexture(name);
}

// CheckKeys covers the top level alone, so property names go to the material as written. A bad
// value is reported with its full place, such as "floats._Progress".
void ReadProperties(const nlohmann::json& json, Material& material, const std::string& file) {
    if (auto floats = json.find("floats"); floats != json.end()) {
        if (!floats->is_object())
            throw LoadError(file + ": floats: expected {\"_Name\": number}, got " + QuoteValue(*floats));
        for (const auto& [name, value] : floats->items())
            material.SetFloat(name, ReadNumber(value, file + ": floats." + name));
    }
    if (auto colors = json.find("colors"); colors != json.end()) {
        if (!colors->is_object())
            throw LoadError(file + ": colors: expected {\"_Name\": colour}, got " + QuoteValue(*colors));
        for (const auto& [name, value] : colors->items())
            material.SetColor(name, ReadColor(value, file + ": colors." + name));
    }
}

}  // namespace

std::shared_ptr<Material> ParseMaterial(const nlohmann::json& json, const std::string& path,
                                        const std::string& file) {
    if (!json.is_object())
        throw LoadError(file + ": expected a material object {\"shader\": ...}, got " + QuoteValue(json));
    // Comes after the object test, because items() on an array would yield indexes as keys.
    CheckKeys(json, {"shader", "color", "texture", "floats", "colors"}, file);
    auto material = std::make_shared<Material>();
    material->SetPath(path);
    material->SetName(path);
    ReadShader(json, *material, file);
    if (auto color = json.find("color"); color != json.end())
        material->SetColor(ReadColor(*color, file + ": color"));
    ReadTexture(json, *material, file);
    ReadProperties(json, *material, file);
    return material;
}

}  // namespace detail
