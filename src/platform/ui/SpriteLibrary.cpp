/*
 * Resolves a name to a shared, constant sprite, trying the built-in shapes first and then a JSON
 * file under the assets root. Load keeps what it finds in a map but does not remember failures, so
 * a file added later is found on the next request. The reading helpers report bad content by
 * throwing, and ReadFile turns that into an error text and nullptr for the caller.
 */
#include "platform/ui/SpriteLibrary.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/resources/Resources.h"

namespace {

constexpr std::string_view Extension = ".sprite";

// Makes a new object on each call; it is the map in Load that lets users share one.
std::shared_ptr<const Sprite> BuiltIn(std::string_view name) {
    Sprite sprite;
    sprite.name = std::string(name);
    if (name == "white") {
        sprite.size = {4, 4};
    } else if (name == "rounded") {
        sprite.shape = Sprite::Shape::Rounded;
        sprite.size = {128, 128};
        sprite.cornerRadius = 32;
        // The border equals the corner radius, so slicing leaves the round corners unstretched.
        sprite.border = {32, 32, 32, 32};
    } else if (name == "circle") {
        sprite.shape = Sprite::Shape::Circle;
        sprite.size = {128, 128};
    } else if (name == "triangle") {
        sprite.shape = Sprite::Shape::Triangle;
        sprite.size = {128, 128};
    } else {
        return nullptr;
    }
    return std::make_shared<const Sprite>(std::move(sprite));
}

// Accepts relative paths whose parts between slashes are all real names, so that joining one to
// the root cannot climb out of it: "UI/../x" fails at "..", "UI//x" at the empty part.
bool SafePath(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos) return false;
    size_t start = 0;
    // The bound is inclusive to catch a trailing slash: for "UI/" the last round starts at 3, the
    // path's length, and finds an empty part.
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        std::string_view part = path.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") return false;
        start = end + 1;
    }
    return true;
}

Vector2 ReadVector2(const nlohmann::json& json, const char* key) {
    // The type and length are checked first, since the indexing that follows relies on them.
    if (!json.is_array() || json.size() != 2 || !json[0].is_number() || !json[1].is_number())
        throw std::runtime_error(std::string(key) + ": expected [x, y]");
    return {json[0].get<float>(), json[1].get<float>()};
}

Vector4 ReadBorder(const nlohmann::json& json) {
    if (!json.is_array() || json.size() != 4)
        throw std::runtime_error("border: expected [left, bottom, right, top]");
    Vector4 border;
    for (int i = 0; i < 4; ++i) {
        if (!json[i].is_number()) throw std::runtime_error("border: expected numbers");
        border[i] = json[i].get<float>();
    }
    return border;
}

Sprite::Shape ReadShape(const nlohmann::json& json) {
    std::string name = json.is_string() ? json.get<std::string>() : "";
    if (name == "rectangle") return Sprite::Shape::Rectangle;
    if (name == "rounded") return Sprite::Shape::Rounded;
    if (name == "circle") return Sprite::Shape::Circle;
    if (name == "triangle") return Sprite::Shape::Triangle;
    throw std::runtime_error("shape: expected \"rectangle\", \"rounded\", \"circle\" or \"triangle\", got " +
                             json.dump());
}

float ReadNumber(const nlohmann::json& json, const char* key) {
    if (!json.is_number())
        throw std::runtime_error(std::string(key) + ": expected a number, got " + json.dump());
    return json.get<float>();
}

Sprite Parse(const nlohmann::json& json, std::string name) {
    if (!json.is_object()) throw std::runtime_error("expected an object");
    Sprite sprite;
    sprite.name = std::move(name);
    // Keys left out keep the defaults of Sprite. Unknown ones are refused, so a misspelt key is
    // reported instead of being silently ignored.
    for (const auto& [key, value] : json.items()) {
        if (key == "shape") {
            sprite.shape = ReadShape(value);
        } else if (key == "size") {
            sprite.size = ReadVector2(value, "size");
        } else if (key == "radius") {
            sprite.cornerRadius = ReadNumber(value, "radius");
        } else if (key == "border") {
            sprite.border = ReadBorder(value);
        } else if (key == "color") {
            // A value that is not a string and a string that is not a colour end in the same
            // error.
            auto color = value.is_string() ? Color::FromHex(value.get<std::string>()) : std::nullopt;
            if (!color)
                throw std::runtime_error("color: expected \"#RRGGBB\" or \"#RRGGBBAA\", got " + value.dump());
            sprite.color = *color;
        } else {
            throw std::runtime_error("unknown key \"" + key +
                                     "\" (keys: shape, size, radius, border, color)");
        }
    }
    // Checked after the loop, so the order of the keys in the file does not matter.
    if (sprite.size.x <= 0 || sprite.size.y <= 0)
        throw std::runtime_error("size: both sides must be above 0");
    return sprite;
}

}  // namespace

bool SpriteLibrary::IsBuiltIn(std::string_view name) {
    return BuiltIn(name) != nullptr;
}

std::shared_ptr<const Sprite> SpriteLibrary::Load(std::string_view name, std::string& error) {
    // The root is compared on each request, so nobody has to announce a change. Sprites already
    // handed out live on through their shared pointers; built-in ones are dropped from the map too
    // and simply made again.
    if (Resources::Root() != _root) {
        _sprites.clear();
        _root = Resources::Root();
    }
    // The map's transparent comparison lets a string_view be looked up without building a string.
    if (auto found = _sprites.find(name); found != _sprites.end()) return found->second;
    std::shared_ptr<const Sprite> sprite = BuiltIn(name);
    // Built-in names win: a file circle.sprite directly under the root is not reached.
    if (!sprite) sprite = ReadFile(name, error);
    if (sprite) _sprites.emplace(std::string(name), sprite);
    return sprite;
}

std::shared_ptr<const Sprite> SpriteLibrary::ReadFile(std::string_view path, std::string& error) {
    // With root "assets" and path "UI/Chest" this is "assets/UI/Chest.sprite". Nothing is opened
    // until the checks below have passed.
    std::string file = _root + "/" + std::string(path) + std::string(Extension);
    if (!SafePath(path)) {
        error = "sprite \"" + std::string(path) + "\": not a built-in shape nor a path inside the assets";
        return nullptr;
    }
    // With an empty root the joined name would begin with a slash and point at the top of the file
    // system.
    if (_root.empty()) {
        error = "sprite \"" + std::string(path) + "\": no assets root is set, so only built-in shapes exist";
        return nullptr;
    }
    std::ifstream in(file);
    if (!in) {
        error = "sprite \"" + std::string(path) + "\": no built-in shape of that name and no file " + file;
        return nullptr;
    }
    std::stringstream text;
    text << in.rdbuf();
    // Covers malformed JSON as well as the helpers' complaints. Those do not know the file, so its
    // name is put in front here.
    try {
        nlohmann::json json = nlohmann::json::parse(text.str());
        return std::make_shared<const Sprite>(Parse(json, std::string(path)));
    } catch (const std::exception& failure) {
        error = file + ": " + failure.what();
        return nullptr;
    }
}
