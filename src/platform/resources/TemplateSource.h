#pragma once
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// What a template source hands back for one resource path: the same JSON a hand-written
// <path>.json would hold, the file it was made from (errors name it instead of a .json
// that does not exist), and for objects of that JSON the line of the source that made
// them, so that a problem the template check finds still points at its source line.
struct GeneratedTemplate {
    std::string file;
    nlohmann::json json;
    // Object locations as template errors give them ("children[2]", "children[2].children[0]")
    // and the source line each came from; the longest matching location wins.
    std::vector<std::pair<std::string, int>> lines;
};

// A source that cannot be turned into a template; what() is the whole message, naming the
// source file and line ("content/levels/Level2.track:14: unknown item kind 'gaet'").
class TemplateSourceError : public std::runtime_error {
public:
    explicit TemplateSourceError(const std::string& message) : std::runtime_error(message) {}
};

// Makes templates that have no .json file: asked by Resources::Load for a path under the
// prefix it was added with, when <root>/<path>.json does not exist. What it makes is checked
// and cached exactly like a file. It knows nothing of engines; it is given the assets root.
class TemplateSource {
public:
    virtual ~TemplateSource() = default;
    // Whether it makes `path`; cheap (no building).
    virtual bool Has(std::string_view path, const std::string& assetsRoot) const = 0;
    // Every path it makes, for Resources::AllTemplatePaths.
    virtual std::vector<std::string> Paths(const std::string& assetsRoot) const = 0;
    // The template for `path`; throws TemplateSourceError when the source is bad.
    virtual GeneratedTemplate Make(std::string_view path, const std::string& assetsRoot) const = 0;
};
