#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/FieldVisitor.h"

namespace detail {

struct FieldInfo {
    std::string name;
    FieldKind kind;
    bool isList;
    const std::type_info* refType;  // ObjectRef: the handle's target; Asset: the slot class
    bool (*refAccepts)(Object*);
};

// The fields one component class describes, read once from a throwaway instance
// (the prototype), which also answers "would a Ref<T> take this component?".
class ComponentSchema {
public:
    // Nullptr when no class is registered under that name.
    static std::unique_ptr<ComponentSchema> Make(std::string_view type);

    const std::string& Type() const { return _type; }
    const std::vector<FieldInfo>& Fields() const { return _fields; }
    // The index of the field in Describe order, or -1.
    int Find(std::string_view name) const;
    // "Gold, Burst, Label" for error messages.
    std::string FieldNames() const;
    Component& Prototype() const { return *_prototype; }
    // Tries an asset path on the prototype's slot (resource kinds other than templates).
    bool TryAsset(int field, const std::string& path, std::string& error) const;

private:
    std::string _type;
    std::unique_ptr<Component> _prototype;
    std::vector<FieldInfo> _fields;
};

// A readable C++ class name for messages ("WorldText", not a mangled name).
std::string TypeLabel(const std::type_info& type);

}  // namespace detail
