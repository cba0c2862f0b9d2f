/*
 * Turns the JSON of a template or scene into a Recipe, a flat list in which parents come before
 * their children. ParseNode works depth first; an object with a "template" starts as a copy of
 * that template's nodes, takes its overrides, and then has its own settings, components and
 * children laid on top. References are queued in _refs while the list grows and are resolved after
 * the last node, and the fields are sorted at the end. Problems leave through Fail as a LoadError
 * with their location. The finished recipe is moved out, so one parser serves one parse.
 */
#include "platform/resources/detail/TemplateParser.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/resources/ResourceCache.h"
#include "platform/resources/TemplateRef.h"
#include "platform/resources/detail/FieldValue.h"
#include "platform/resources/detail/LoadError.h"
#include "platform/resources/detail/LoadSession.h"
#include "platform/resources/detail/RecipePath.h"
#include "platform/resources/detail/ResourcePath.h"

namespace detail {

namespace {

using json = nlohmann::json;

// An empty `where` is the top of the file, so its keys stand alone: "name", not ".name".
std::string At(const std::string& where, const std::string& leaf) {
    return where.empty() ? leaf : where + "." + leaf;
}

std::string Index(const std::string& where, size_t i) {
    return where + "[" + std::to_string(i) + "]";
}

std::string Key(const std::string& where, const std::string& key) {
    return where + "[\"" + key + "\"]";
}

// Shifts a reference by the number of nodes already in the recipe: node 2 of a template appended
// at 5 becomes 7. A null reference has node -1 and must stay so, or it would turn into a real
// target.
void OffsetRefs(Value& value, int base) {
    if (auto* ref = std::get_if<RefTarget>(&value); ref && ref->node >= 0) ref->node += base;
}

}  // namespace

// _refs is given _recipe and _file by reference, so it works on this very parser's members.
// `lines` is null for a template read from a plain file.
TemplateParser::TemplateParser(LoadSession& session, std::string file, std::string_view path,
                               const SourceLines* lines)
    : _session(session),
      _file(std::move(file)),
      _path(path),
      _lines(lines),
      _refs(_recipe, session.Cache(), _file) {
    if (_lines)
        for (const auto& [location, line] : *_lines) _lineOf[location] = line;  // a later line wins
}

Recipe TemplateParser::ParseTemplate(const json& root) {
    ParseNode(root, -1, "", false);
    // The name is still empty when the JSON gives none or gives "". The root of an instance
    // already carries the name of the template it was copied from.
    if (_recipe.nodes[0].name.empty()) _recipe.nodes[0].name = std::string(LastSegment(_path));
    // Runs after the name is settled, since the message uses it. The root's own name is no part of
    // a ref path: base 0 makes "Board" a child of the root.
    _refs.ResolveAll(0, "under " + _recipe.nodes[0].name);
    SortFields();
    return std::move(_recipe);
}

// The objects of a scene all become nodes without a parent, so ref paths start with the name of
// one of them. Without an "objects" key the recipe is empty.
Recipe TemplateParser::ParseScene(const json& root, std::string_view sceneName) {
    if (!root.is_object()) Fail("", "a scene file holds an object {\"name\": ..., \"objects\": [...]}");
    CheckKeys(root, "", {"name", "objects"});
    // The name may be left out, but when present it has to match the scene that was asked for.
    if (auto name = root.find("name"); name != root.end() && (!name->is_string() || *name != sceneName))
        Fail("name",
             "the file is the scene " + std::string(sceneName) + " but its name says " + Quote(*name));
    if (auto objects = root.find("objects"); objects != root.end()) {
        if (!objects->is_array()) Fail("objects", "expected a list of objects, got " + Quote(*objects));
        for (size_t i = 0; i < objects->size(); ++i) ParseNode((*objects)[i], -1, Index("objects", i), true);
    }
    _refs.ResolveAll(-1, "in scene " + std::string(sceneName));
    SortFields();
    return std::move(_recipe);
}

// Adds the object and everything below it and returns the object's index. Callers keep the index
// and not a reference, because adding nodes may reallocate the list.
int TemplateParser::ParseNode(const json& json, int parent, const std::string& where, bool sceneRoot) {
    if (!json.is_object()) Fail(where, "expected an object, got " + Quote(json));
    // "persistent" is accepted only here, so the block that reads it further down needs no test of
    // its own for scene roots.
    if (sceneRoot)
        CheckKeys(json, where,
                  {"name", "tag", "layer", "active", "transform", "components", "children", "template",
                   "overrides", "persistent"});
    else
        CheckKeys(json, where,
                  {"name", "tag", "layer", "active", "transform", "components", "children", "template",
                   "overrides"});
    int node;
    if (json.contains("template")) {
        // From here on the node holds the nested template's values, and the steps below change
        // only what the JSON names.
        node = ParseInstance(json, parent, where);
    } else {
        if (json.contains("overrides"))
            Fail(At(where, "overrides"),
                 "only a template instance has overrides (this object has no \"template\")");
        node = AddNode(parent);
        // A template's root is named after its file unless it says otherwise.
        if (parent >= 0 || sceneRoot) _recipe.nodes[node].name = "GameObject";
    }
    ParseSettings(json, node, where);
    if (auto persistent = json.find("persistent"); persistent != json.end()) {
        if (!persistent->is_boolean())
            Fail(At(where, "persistent"), "expected true or false, got " + Quote(*persistent));
        _recipe.nodes[node].persistent = persistent->get<bool>();
    }
    // For an instance, these components and children are added behind the copied ones, so indices
    // inside the copy stay valid.
    ParseComponents(json, node, where);
    ParseChildren(json, node, where);
    return node;
}

// Include returns only when the nested template is fully parsed, so its references are already
// node indices and AppendNested just has to shift them. A template that includes itself, directly
// or through others, ends in an error there.
int TemplateParser::ParseInstance(const json& json, int parent, const std::string& where) {
    const auto& path = json["template"];
    std::string pathWhere = At(where, "template");
    if (!path.is_string()) Fail(pathWhere, "expected a resource path, got " + Quote(path));
    // Goes in front of any error from the nested load, so the message shows which object asked for
    // the template.
    std::string located = Located(pathWhere) + ": " + pathWhere;
    const Template& nested = _session.Include(path.get<std::string>(), located);
    int root = AppendNested(nested.Recipe(), parent);
    // Applied before this object's own name, components and children are read, so overrides see
    // only what came from the nested template.
    if (auto overrides = json.find("overrides"); overrides != json.end())
        ParseOverrides(*overrides, root, nested.Path(), At(where, "overrides"));
    return root;
}

// A key that is absent leaves the node as it is: the default for a new object, the copied value
// for an instance.
void TemplateParser::ParseSettings(const json& json, int node, const std::string& where) {
    if (auto name = json.find("name"); name != json.end()) {
        if (!name->is_string()) Fail(At(where, "name"), "expected a string, got " + Quote(*name));
        std::string text = name->get<std::string>();
        if (text.find('/') != std::string::npos)
            Fail(At(where, "name"), "a name may not contain '/', which separates names in ref paths");
        _recipe.nodes[node].name = std::move(text);
    }
    if (auto tag = json.find("tag"); tag != json.end()) {
        if (!tag->is_string()) Fail(At(where, "tag"), "expected a string, got " + Quote(*tag));
        _recipe.nodes[node].tag = tag->get<std::string>();
    }
    if (auto layer = json.find("layer"); layer != json.end()) {
        // The integer test comes first, so the comparisons run on whole numbers only. A layer
        // written as 3.0 is a float to the JSON library and is refused.
        if (!layer->is_number_integer() || *layer < 0 || *layer >= GameObject::LayerCount)
            Fail(At(where, "layer"), "expected a layer from 0 to 31, got " + Quote(*layer));
        _recipe.nodes[node].layer = layer->get<int>();
    }
    if (auto active = json.find("active"); active != json.end()) {
        if (!active->is_boolean()) Fail(At(where, "active"), "expected true or false, got " + Quote(*active));
        _recipe.nodes[node].active = active->get<bool>();
    }
    if (auto transform = json.find("transform"); transform != json.end())
        ParseTransform(*transform, node, At(where, "transform"));
}

void TemplateParser::ParseTransform(const json& json, int node, const std::string& where) {
    if (!json.is_object()) Fail(where, "expected {\"position\": [x, y, z], ...}, got " + Quote(json));
    CheckKeys(json, where, {"position", "rotation", "scale"});
    // Tells an absent key, which gives nothing, from a bad value, which fails. An instance that
    // sets only "position" therefore keeps the rotation and scale of its template.
    auto read = [&](const char* key, FieldKind kind) -> std::optional<Value> {
        auto found = json.find(key);
        if (found == json.end()) return std::nullopt;
        std::string error;
        std::optional<Value> value = ParsePlain(*found, kind, error);
        if (!value) Fail(At(where, key), error);
        return value;
    };
    // Holding a reference is fine in this method, because none of the reads adds a node.
    NodeRecipe& n = _recipe.nodes[node];
    if (auto v = read("position", FieldKind::Vector3)) n.position = std::get<Vector3>(*v);
    if (auto v = read("rotation", FieldKind::Quaternion)) n.rotation = std::get<Quaternion>(*v);
    if (auto v = read("scale", FieldKind::Vector3)) n.scale = std::get<Vector3>(*v);
}

void TemplateParser::ParseComponents(const json& json, int node, const std::string& where) {
    auto list = json.find("components");
    if (list == json.end()) return;
    std::string listWhere = At(where, "components");
    if (!list->is_array()) Fail(listWhere, "expected a list of components, got " + Quote(*list));
    for (size_t i = 0; i < list->size(); ++i) {
        const auto& entry = (*list)[i];
        std::string entryWhere = Index(listWhere, i);
        if (!entry.is_object()) Fail(entryWhere, "expected {\"type\": \"Name\", ...}, got " + Quote(entry));
        auto type = entry.find("type");
        if (type == entry.end() || !type->is_string())
            Fail(entryWhere, "a component needs a \"type\" string");
        std::string typeName = type->get<std::string>();
        if (typeName == "Transform")
            Fail(entryWhere, "the Transform is set by the object's \"transform\" block, not as a component");
        const ComponentSchema& schema = Schema(typeName, entryWhere);
        auto& components = _recipe.nodes[node].components;
        // Added before its fields are read, since SetField and queued references address the
        // component by its index.
        components.push_back({typeName, true, {}});
        // The index can differ from `i`: on an instance whose template already brings two
        // components, the first one listed here gets index 2.
        FieldSite site{node, static_cast<int>(components.size() - 1), schema};
        std::string componentWhere = entryWhere + " (" + typeName + ")";
        for (const auto& [key, value] : entry.items())
            if (key != "type") SetField(site, key, value, componentWhere);
    }
}

// Each child is finished with all its descendants before the next begins. For a root with children
// A and B, where A has a child A1, the order is root 0, A 1, A1 2, B 3; siblings need not be
// neighbours, which is why nodes keep child lists.
void TemplateParser::ParseChildren(const json& json, int node, const std::string& where) {
    auto list = json.find("children");
    if (list == json.end()) return;
    std::string listWhere = At(where, "children");
    if (!list->is_array()) Fail(listWhere, "expected a list of objects, got " + Quote(*list));
    for (size_t i = 0; i < list->size(); ++i) ParseNode((*list)[i], node, Index(listWhere, i), false);
}

// Changes fields of components the nested template already has; it cannot add objects or
// components. The copy in _recipe is altered, so the nested template stays as it was for other
// instances.
void TemplateParser::ParseOverrides(const json& json, int nestedRoot, const std::string& nestedPath,
                                    const std::string& where) {
    if (!json.is_object())
        Fail(where, "expected {\"path\": {\"Component\": {\"Field\": value}}}, got " + Quote(json));
    for (const auto& [path, components] : json.items()) {
        std::string pathWhere = Key(where, path);
        // Walks the child lists instead of using a PathIndex, which would not survive the nodes
        // and names still to come. The path "" means the instance's root.
        int node = FindPath(_recipe, nestedRoot, path);
        if (node < 0) Fail(pathWhere, "no object " + ShownPath(path) + " in " + nestedPath);
        if (!components.is_object())
            Fail(pathWhere, "expected {\"Component\": {\"Field\": value}}, got " + Quote(components));
        for (const auto& [type, fields] : components.items()) {
            std::string typeWhere = pathWhere + "." + type;
            const auto& list = _recipe.nodes[node].components;
            // clang 14 lets no lambda capture a structured binding.
            const std::string& wanted = type;
            // Takes the first component of the type, so a second one of the same type on that
            // object is out of an override's reach.
            auto found =
                std::find_if(list.begin(), list.end(), [&](const auto& c) { return c.type == wanted; });
            if (found == list.end())
                Fail(typeWhere, "the object " + ShownPath(path) + " of " + nestedPath + " has no " + type +
                                    " component");
            if (!fields.is_object()) Fail(typeWhere, "expected {\"Field\": value}, got " + Quote(fields));
            FieldSite site{node, static_cast<int>(found - list.begin()), Schema(type, typeWhere)};
            // A reference set here is queued with this parser, so its path starts at the outer
            // template's root, or at the scene's roots, and not at the nested template's root.
            for (const auto& [name, value] : fields.items()) SetField(site, name, value, typeWhere);
        }
    }
}

// Reads one value, or each item of a list, and stores it as the component's operation for that
// field. Components and overrides both come through here, so they share the same checks.
void TemplateParser::SetField(const FieldSite& site, const std::string& name, const json& json,
                              const std::string& componentWhere) {
    int index = site.schema.Find(name);
    if (index < 0)
        Fail(componentWhere,
             "no field \"" + name + "\" on " + site.schema.Type() + " (" + site.schema.FieldNames() + ")");
    const FieldInfo& info = site.schema.Fields()[index];
    std::string where = componentWhere + "." + name;
    // The empty value and list are fillers: only one of the two is set below, depending on isList.
    FieldOp op{name, static_cast<uint16_t>(index), info.kind, info.isList, {}, {}};
    if (info.isList) {
        if (!json.is_array()) Fail(where, "expected a list (a JSON array), got " + Quote(json));
        op.items.reserve(json.size());
        for (size_t i = 0; i < json.size(); ++i)
            op.items.push_back(ReadValue(json[i], site, index, static_cast<int>(i), Index(where, i)));
    } else {
        op.value = ReadValue(json, site, index, -1, where);
    }
    auto& fields = _recipe.nodes[site.node].components[site.component].fields;
    // An override replaces the whole operation. A list of one item given over a copied list of
    // three leaves one item; lists are not merged.
    auto same =
        std::find_if(fields.begin(), fields.end(), [&](const FieldOp& f) { return f.index == op.index; });
    if (same != fields.end())
        *same = std::move(op);
    else
        fields.push_back(std::move(op));
}

// `item` is the position in a list or -1 for a single field, and matters only to references, which
// must find their place again later. The other kinds are complete as soon as they are read.
Value TemplateParser::ReadValue(const json& json, const FieldSite& site, int field, int item,
                                const std::string& where) {
    FieldKind kind = site.schema.Fields()[field].kind;
    if (kind == FieldKind::ObjectRef) return ReadRef(json, site, field, item, where);
    if (kind == FieldKind::Asset) return ReadAsset(json, site, field, where);
    std::string error;
    std::optional<Value> value = ParsePlain(json, kind, error);
    if (!value) Fail(where, error);
    return std::move(*value);
}

Value TemplateParser::ReadRef(const json& json, const FieldSite& site, int field, int item,
                              const std::string& where) {
    // Not queued, so it keeps node -1, which means that it points at nothing.
    if (json.is_null()) return RefTarget{};
    // end() stands for both "not an object" and "no such key", so one test covers the two.
    auto path = json.is_object() ? json.find("ref") : json.end();
    if (path == json.end() || !path->is_string())
        Fail(where, "expected {\"ref\": \"path\"} (or null), got " + Quote(json));
    CheckKeys(json, where, {"ref", "component"});
    std::string componentType;
    if (auto component = json.find("component"); component != json.end()) {
        if (!component->is_string())
            Fail(where, "\"component\" names a component type, got " + Quote(*component));
        componentType = component->get<std::string>();
    }
    _refs.Add({site.node, site.component, field, item, path->get<std::string>(), componentType, where});
    // A placeholder that ResolveAll overwrites; the target may be an object further down that has
    // no node yet.
    return RefTarget{};
}

// Null and "" both mean no resource and give an empty value without any look-up.
Value TemplateParser::ReadAsset(const json& json, const FieldSite& site, int field,
                                const std::string& where) {
    if (json.is_null()) return AssetValue{};
    if (!json.is_string()) Fail(where, "expected a resource path (or null), got " + Quote(json));
    std::string path = json.get<std::string>();
    if (path.empty()) return AssetValue{};
    const FieldInfo& info = site.schema.Fields()[field];
    // The pointer may lead to a template that is still queued or being parsed, even this one. It
    // is only stored here; its recipe must not be read before the session has finished.
    if (*info.refType == typeid(TemplateRef))
        return AssetValue{path, _session.Reference(path, Located(where) + ": " + where)};
    std::string error;
    // The path is tried while the field's location is known, so a bad one fails the load with that
    // location. The recipe keeps only the path.
    if (!site.schema.TryAsset(field, path, error)) Fail(where, error);
    return AssetValue{path, nullptr};
}

// Links both ways: the node knows its parent, and the parent lists the node. The parent is reached
// by index after emplace_back, which may have moved it.
int TemplateParser::AddNode(int parent) {
    int index = static_cast<int>(_recipe.nodes.size());
    _recipe.nodes.emplace_back().parent = parent;
    if (parent >= 0) _recipe.nodes[parent].children.push_back(index);
    return index;
}

// Copies a whole template behind the existing nodes, keeping its order, so parents still come
// first. Every index in the copy moves by `base`: appended at 5, nested node 2 with parent 0
// becomes node 7 with parent 5.
int TemplateParser::AppendNested(const Recipe& nested, int parent) {
    int base = static_cast<int>(_recipe.nodes.size());
    // Taken by value, because the nested recipe belongs to its template and has to stay unshifted
    // for the next instance.
    for (NodeRecipe node : nested.nodes) {
        node.parent = node.parent < 0 ? parent : node.parent + base;
        for (int32_t& child : node.children) child += base;
        for (ComponentRecipe& component : node.components)
            for (FieldOp& op : component.fields) {
                OffsetRefs(op.value, base);
                for (Value& item : op.items) OffsetRefs(item, base);
            }
        _recipe.nodes.push_back(std::move(node));
    }
    // Only `base` is linked to the parent, as a template has a single root and that root is its
    // node 0.
    if (parent >= 0) _recipe.nodes[parent].children.push_back(base);
    return base;
}

// SetField leaves the fields in order of arrival, with fields first set by an override behind the
// copied ones; this puts them in Describe order.
void TemplateParser::SortFields() {
    for (NodeRecipe& node : _recipe.nodes)
        for (ComponentRecipe& component : node.components)
            // Each field appears once per component (a later value replaces it), so no ties.
            std::sort(component.fields.begin(), component.fields.end(),
                      [](const FieldOp& a, const FieldOp& b) { return a.index < b.index; });
}

// A misspelt key fails the load here instead of being passed over in silence.
void TemplateParser::CheckKeys(const json& json, const std::string& where,
                               std::initializer_list<std::string_view> keys) {
    for (const auto& [key, value] : json.items())
        if (std::find(keys.begin(), keys.end(), key) == keys.end())
            Fail(where, "unknown key \"" + key + "\"");
}

// The null test matters beyond this parser: RefResolver uses the schema of a component's type
// without testing it, relying on the type having passed through here.
const ComponentSchema& TemplateParser::Schema(const std::string& type, const std::string& where) {
    const ComponentSchema* schema = _session.Cache().Schema(type);
    if (!schema) Fail(where, "unknown component type \"" + type + "\"");
    return *schema;
}

// Throws, so the code after a failed check can count on that check having held.
void TemplateParser::Fail(const std::string& where, const std::string& message) const {
    FailAt(Located(where), where, message);
}

// The longest location that `where` starts with, whole step by whole step: a look-up per
// '.' or '[' of `where`, never a walk through every line of a large generated template.
std::string TemplateParser::Located(const std::string& where) const {
    // Without a line table, as for a plain file, only the file name is given.
    if (!_lines) return _file;
    int line = 0;
    // For "children[2].transform.position" it tries the whole text, then "children[2].transform",
    // "children[2]", "children" and at last "". The first one with a line wins, so the message
    // points at the nearest enclosing element that has one.
    for (size_t end = where.size() + 1; end-- > 0 && line == 0;) {
        if (end > 0 && end < where.size() && where[end] != '.' && where[end] != '[') continue;
        if (auto found = _lineOf.find(std::string_view(where).substr(0, end)); found != _lineOf.end())
            line = found->second;
    }
    return line > 0 ? _file + ":" + std::to_string(line) : _file;
}

}  // namespace detail
