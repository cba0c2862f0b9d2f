/*
 * Turns what a component class says about itself through Describe into a table of fields that can
 * be searched by name. Make creates one instance, lets it describe itself to a visitor that copies
 * the facts of each field, and keeps the instance as the prototype. Asset paths are later tried on
 * that same prototype with a second visitor, which finds its field by counting calls, so Describe
 * must visit the fields in the same order each time.
 */
#include "platform/resources/detail/ComponentSchema.h"

#include <cxxabi.h>

#include <cstdlib>

#include "platform/core/ComponentRegistry.h"

namespace detail {

namespace {

class SchemaReader final : public FieldVisitor {
public:
    explicit SchemaReader(std::vector<FieldInfo>& out) : _out(out) {}
    void Visit(const Field& f) override {
        _out.push_back({f.name, f.kind, f.IsList(), f.refType, f.refAccepts});
    }

private:
    std::vector<FieldInfo>& _out;
};

// Runs Assign on one asset slot of the prototype; a list gets one element for the try.
class AssetTrial final : public FieldVisitor {
public:
    AssetTrial(int field, const std::string& path, std::string& error)
        : _field(field), _path(path), _error(error) {}
    void Visit(const Field& f) override {
        // Describe visits the whole component, so the counter passes over the other fields; with
        // _field 2, the third call does the work.
        if (_index++ != _field) return;
        if (!f.IsList()) {
            _ok = static_cast<AssetSlot*>(f.value)->Assign(_path, _error);
            return;
        }
        // The trial element goes behind the existing ones and is dropped again, so the prototype's
        // list ends at the size it had.
        size_t before = f.list->Size();
        f.list->Resize(before + 1);
        _ok = static_cast<AssetSlot*>(f.list->Element(before))->Assign(_path, _error);
        f.list->Resize(before);
    }
    bool Ok() const { return _ok; }

private:
    int _field;
    int _index = 0;
    const std::string& _path;
    std::string& _error;
    bool _ok = false;
};

}  // namespace

std::unique_ptr<ComponentSchema> ComponentSchema::Make(std::string_view type) {
    std::unique_ptr<Component> prototype = ComponentRegistry::Create(type);
    if (!prototype) return nullptr;
    auto schema = std::make_unique<ComponentSchema>();
    schema->_type = std::string(type);
    SchemaReader reader(schema->_fields);
    prototype->Describe(reader);
    schema->_prototype = std::move(prototype);
    return schema;
}

int ComponentSchema::Find(std::string_view name) const {
    for (size_t i = 0; i < _fields.size(); ++i)
        if (_fields[i].name == name) return static_cast<int>(i);
    return -1;
}

std::string ComponentSchema::FieldNames() const {
    if (_fields.empty()) return "it describes no fields";
    std::string names = "its fields: ";
    for (size_t i = 0; i < _fields.size(); ++i) names += (i ? ", " : "") + _fields[i].name;
    return names;
}

bool ComponentSchema::TryAsset(int field, const std::string& path, std::string& error) const {
    AssetTrial trial(field, path, error);
    _prototype->Describe(trial);
    return trial.Ok();
}

std::string TypeLabel(const std::type_info& type) {
    int status = 0;
    // The demangled text is allocated with malloc, so it is copied into `name` and then freed;
    // free accepts the null of a failed call.
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : type.name();
    std::free(demangled);
    // Namespaces say nothing to the person fixing a template.
    size_t colons = name.rfind("::");
    // For "ui::WorldText" the last "::" is at 2, so the text from 4 on is kept: "WorldText".
    return colons == std::string::npos ? name : name.substr(colons + 2);
}

}  // namespace detail
