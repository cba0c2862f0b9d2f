#pragma once
#include <string>
#include <typeinfo>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/math/Math.h"

// Reflection: every component lists its editable fields once, in Describe(), and the
// same list serves templates, the state dump and tests.
//     void Describe(FieldVisitor& v) override { v("Gold", Gold); v("Burst", Burst); }

enum class FieldKind {
    Bool,
    Int,
    Float,
    String,
    Vector2,
    Vector3,
    Vector4,
    Quaternion,
    Color,
    ObjectRef,  // any Ref<T>: value is a RefBase*, refType the T it must hold
    Asset,      // a resource by path (template, material, sprite, clip): value is an AssetSlot*
};

const char* FieldKindName(FieldKind kind);

// A resource-valued field; each kind of resource (templates, materials...) provides one.
class AssetSlot {
public:
    virtual ~AssetSlot() = default;
    virtual const char* AssetKind() const = 0;  // "template", "material", ...
    virtual const std::string& Path() const = 0;
    // Loads the resource at `path`; false (with `error` filled) when there is none.
    virtual bool Assign(const std::string& path, std::string& error) = 0;
};

// Type-erased access to a std::vector<T> field.
class ListAccess {
public:
    virtual ~ListAccess() = default;
    virtual size_t Size() const = 0;
    virtual void Resize(size_t size) = 0;
    virtual void* Element(size_t index) = 0;
};

struct Field {
    const char* name;
    FieldKind kind;
    void* value;                    // the field itself, or nullptr for a list
    const std::type_info* refType;  // ObjectRef: the handle's target type
    ListAccess* list;               // lists: element access; elements are of `kind`
    bool (*refAccepts)(Object*);    // ObjectRef: is this object of the target type?
    bool IsList() const { return list != nullptr; }
};

namespace detail {

template <typename T>
struct FieldKindOf;
template <>
struct FieldKindOf<bool> {
    static constexpr FieldKind kind = FieldKind::Bool;
};
template <>
struct FieldKindOf<int> {
    static constexpr FieldKind kind = FieldKind::Int;
};
template <>
struct FieldKindOf<float> {
    static constexpr FieldKind kind = FieldKind::Float;
};
template <>
struct FieldKindOf<std::string> {
    static constexpr FieldKind kind = FieldKind::String;
};
template <>
struct FieldKindOf<Vector2> {
    static constexpr FieldKind kind = FieldKind::Vector2;
};
template <>
struct FieldKindOf<Vector3> {
    static constexpr FieldKind kind = FieldKind::Vector3;
};
template <>
struct FieldKindOf<Vector4> {
    static constexpr FieldKind kind = FieldKind::Vector4;
};
template <>
struct FieldKindOf<Quaternion> {
    static constexpr FieldKind kind = FieldKind::Quaternion;
};
template <>
struct FieldKindOf<Color> {
    static constexpr FieldKind kind = FieldKind::Color;
};

template <typename T>
struct IsRef : std::false_type {};
template <typename T>
struct IsRef<Ref<T>> : std::true_type {
    using Target = T;
};

// Fields are handed over as the base the visitor reads: RefBase* for handles,
// AssetSlot* for resources, the value itself otherwise.
template <typename T>
void* ErasePointer(T* value) {
    if constexpr (std::is_base_of_v<AssetSlot, T>)
        return static_cast<void*>(static_cast<AssetSlot*>(value));
    else if constexpr (std::is_base_of_v<RefBase, T>)
        return static_cast<void*>(static_cast<RefBase*>(value));
    else
        return static_cast<void*>(value);
}

template <typename T>
struct VectorAccess final : ListAccess {
    explicit VectorAccess(std::vector<T>& v) : vec(v) {}
    size_t Size() const override { return vec.size(); }
    void Resize(size_t size) override { vec.resize(size); }
    void* Element(size_t index) override { return ErasePointer(&vec[index]); }
    std::vector<T>& vec;
};

template <typename T>
bool Accepts(Object* object) {
    return dynamic_cast<T*>(object) != nullptr;
}

template <typename T>
Field Describe(const char* name, void* ptr, ListAccess* list) {
    if constexpr (IsRef<T>::value) {
        using Target = typename IsRef<T>::Target;
        return {name, FieldKind::ObjectRef, ptr, &typeid(Target), list, &Accepts<Target>};
    } else if constexpr (std::is_base_of_v<AssetSlot, T>) {
        return {name, FieldKind::Asset, ptr, &typeid(T), list, nullptr};
    } else {
        return {name, FieldKindOf<T>::kind, ptr, nullptr, list, nullptr};
    }
}

}  // namespace detail

class FieldVisitor {
public:
    virtual ~FieldVisitor() = default;
    virtual void Visit(const Field& field) = 0;

    template <typename T>
    void operator()(const char* name, T& value) {
        Visit(detail::Describe<T>(name, detail::ErasePointer(&value), nullptr));
    }
    template <typename T>
    void operator()(const char* name, std::vector<T>& values) {
        detail::VectorAccess<T> access(values);
        Visit(detail::Describe<T>(name, nullptr, &access));
    }
};
