#pragma once
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/resources/detail/ComponentSchema.h"
#include "platform/resources/detail/Recipe.h"
#include "platform/resources/detail/RefResolver.h"

namespace detail {

class LoadSession;

// Turns the JSON of one template or scene file into a flat, checked recipe. Every
// problem throws LoadError with the file and the path of the offending value
// ("children[1].components[0] (SpinningCoin).Gold: expected an integer, got \"five\"").
// References wait in a RefResolver until the whole tree is known.
class TemplateParser {
public:
    // `lines`, for a generated template, maps object locations to lines of its source file.
    using SourceLines = std::vector<std::pair<std::string, int>>;
    TemplateParser(LoadSession& session, std::string file, std::string_view path,
                   const SourceLines* lines = nullptr);

    Recipe ParseTemplate(const nlohmann::json& root);
    Recipe ParseScene(const nlohmann::json& root, std::string_view sceneName);

private:
    struct FieldSite {
        int node, component;
        const ComponentSchema& schema;
    };

    int ParseNode(const nlohmann::json& json, int parent, const std::string& where, bool sceneRoot);
    int ParseInstance(const nlohmann::json& json, int parent, const std::string& where);
    void ParseSettings(const nlohmann::json& json, int node, const std::string& where);
    void ParseTransform(const nlohmann::json& json, int node, const std::string& where);
    void ParseComponents(const nlohmann::json& json, int node, const std::string& where);
    void ParseChildren(const nlohmann::json& json, int node, const std::string& where);
    void ParseOverrides(const nlohmann::json& json, int nestedRoot, const std::string& nestedPath,
                        const std::string& where);
    void SetField(const FieldSite& site, const std::string& name, const nlohmann::json& json,
                  const std::string& componentWhere);
    Value ReadValue(const nlohmann::json& json, const FieldSite& site, int field, int item,
                    const std::string& where);
    Value ReadRef(const nlohmann::json& json, const FieldSite& site, int field, int item,
                  const std::string& where);
    Value ReadAsset(const nlohmann::json& json, const FieldSite& site, int field, const std::string& where);

    int AddNode(int parent);
    int AppendNested(const Recipe& nested, int parent);
    void SortFields();

    void CheckKeys(const nlohmann::json& json, const std::string& where,
                   std::initializer_list<std::string_view> keys);
    const ComponentSchema& Schema(const std::string& type, const std::string& where);
    [[noreturn]] void Fail(const std::string& where, const std::string& message) const;
    // The file, with the source line that made `where` when the template was generated.
    std::string Located(const std::string& where) const;

    LoadSession& _session;
    std::string _file;
    std::string _path;
    const SourceLines* _lines;
    std::unordered_map<std::string_view, int> _lineOf;  // keys point into *_lines
    Recipe _recipe;
    RefResolver _refs;
};

}  // namespace detail
