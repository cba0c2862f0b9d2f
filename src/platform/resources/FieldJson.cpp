/*
 * Reads live objects into JSON without changing the tree. ObjectToJson writes an object's own
 * properties, calls FieldsToJson for its components and then itself for its children. FieldsToJson
 * hands a JsonWriter to the component's Describe, which visits the fields one by one; references
 * are written as paths, so a cycle of references cannot cause endless recursion.
 */
#include "platform/resources/FieldJson.h"

#include "platform/core/GameObject.h"
#include "platform/resources/detail/FieldValue.h"

namespace {

std::string PathOf(const GameObject& object) {
    std::string path = object.Name();
    // Builds the path from the object upwards, putting each parent's name in front. Siblings with
    // the same name get the same path.
    for (const Transform* up = object.GetTransform().Parent(); up; up = up->Parent())
        path = up->GetGameObject().Name() + "/" + path;
    return path;
}

nlohmann::json RefToJson(const Object* target) {
    if (!target) return nullptr;
    if (const auto* object = dynamic_cast<const GameObject*>(target)) return PathOf(*object);
    // Whatever is not a GameObject is taken to be a Component; the cast is not checked.
    const auto& component = static_cast<const Component&>(*target);
    std::string path = PathOf(component.GetGameObject());
    // A transform reads like its object, with no class after the path.
    if (dynamic_cast<const Transform*>(target)) return path;
    return path + " (" + component.TypeName() + ")";
}

class JsonWriter final : public FieldVisitor {
public:
    explicit JsonWriter(nlohmann::json& out) : _out(out) {}

    void Visit(const Field& field) override {
        if (!field.IsList()) {
            _out[field.name] = Read(field, field.value);
            return;
        }
        // Starts as an array so that an empty list is written as [] and not as null.
        nlohmann::json items = nlohmann::json::array();
        for (size_t i = 0; i < field.list->Size(); ++i) items.push_back(Read(field, field.list->Element(i)));
        _out[field.name] = std::move(items);
    }

private:
    // Reads one value, a single field's or a list element's; field.kind decides what `value` is
    // cast to, so the two must match. References and assets are handled first, and the remaining
    // kinds go through the plain conversion.
    static nlohmann::json Read(const Field& field, const void* value) {
        if (field.kind == FieldKind::ObjectRef)
            return RefToJson(static_cast<const RefBase*>(value)->GetObject());
        if (field.kind == FieldKind::Asset) {
            const std::string& path = static_cast<const AssetSlot*>(value)->Path();
            return path.empty() ? nlohmann::json(nullptr) : nlohmann::json(path);
        }
        return detail::PlainToJson(detail::ReadPlain(field.kind, value));
    }

    nlohmann::json& _out;
};

}  // namespace

nlohmann::json FieldsToJson(Component& component) {
    nlohmann::json fields = nlohmann::json::object();
    JsonWriter writer(fields);
    component.Describe(writer);
    return fields;
}

nlohmann::json ObjectToJson(GameObject& object, bool recursive) {
    const Transform& transform = object.GetTransform();
    nlohmann::json out = {
        {"name", object.Name()},
        {"tag", object.Tag()},
        {"layer", object.Layer()},
        {"active", object.ActiveSelf()},
        {"transform",
         {{"position", detail::PlainToJson(transform.LocalPosition())},
          {"rotation", detail::PlainToJson(transform.LocalRotation())},
          {"scale", detail::PlainToJson(transform.LocalScale())}}},
    };
    nlohmann::json components = nlohmann::json::array();
    for (const auto& component : object.Components()) {
        // The transform already has its own entry above, and components being destroyed are left
        // out.
        if (component.get() == &transform || component->IsDestroying()) continue;
        nlohmann::json entry = FieldsToJson(*component);
        // Set after the fields, so the class name wins over a field that is also called "type".
        entry["type"] = component->TypeName();
        components.push_back(std::move(entry));
    }
    out["components"] = std::move(components);
    if (recursive) {
        nlohmann::json children = nlohmann::json::array();
        // Children being destroyed are skipped with everything below them. The object passed in by
        // the caller gets no such check.
        for (Transform* child : transform.Children())
            if (!child->GetGameObject().IsDestroying())
                children.push_back(ObjectToJson(child->GetGameObject(), true));
        out["children"] = std::move(children);
    }
    return out;
}
