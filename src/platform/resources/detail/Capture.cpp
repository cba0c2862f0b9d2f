/*
 * Turns a live object tree into a recipe, the form Builder makes objects from. Walker first goes
 * through the tree depth first, filling in nodes and components and noting every captured object,
 * transform and component in a map. FieldReader then collects field values through each
 * component's Describe, using that map to tell references inside the tree from those leading out
 * of it.
 */
#include "platform/resources/detail/Capture.h"

#include <unordered_map>

#include "platform/core/Behaviour.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/resources/TemplateRef.h"
#include "platform/resources/detail/ComponentSchema.h"
#include "platform/resources/detail/FieldValue.h"

namespace detail {

namespace {

using Targets = std::unordered_map<const Object*, RefTarget>;

class FieldReader final : public FieldVisitor {
public:
    FieldReader(std::vector<FieldOp>& out, const Targets& targets) : _out(out), _targets(targets) {}

    void Visit(const Field& field) override {
        // Each field takes the next index, in the same numbering FieldWriter later compares
        // against.
        FieldOp op{field.name, _index++, field.kind, field.IsList(), {}, {}};
        if (field.IsList()) {
            op.items.reserve(field.list->Size());
            for (size_t i = 0; i < field.list->Size(); ++i)
                op.items.push_back(Read(field, field.list->Element(i)));
        } else {
            op.value = Read(field, field.value);
        }
        _out.push_back(std::move(op));
    }

private:
    // A reference inside the tree is stored as node and slot, so it will point into the copy. One
    // leading outside keeps the id of the live object, so the copy refers to that same object.
    Value Read(const Field& field, const void* source) const {
        if (field.kind == FieldKind::ObjectRef) {
            const Object* target = static_cast<const RefBase*>(source)->GetObject();
            if (!target) return RefTarget{};
            auto inside = _targets.find(target);
            return inside != _targets.end() ? inside->second
                                            : RefTarget{-1, RefTarget::ObjectSlot, target->Id()};
        }
        if (field.kind == FieldKind::Asset) {
            if (*field.refType == typeid(TemplateRef)) {
                const auto* ref = static_cast<const TemplateRef*>(source);
                return AssetValue{ref->Path(), ref->Get()};
            }
            return AssetValue{static_cast<const AssetSlot*>(source)->Path(), nullptr};
        }
        return ReadPlain(field.kind, source);
    }

    std::vector<FieldOp>& _out;
    const Targets& _targets;
    uint16_t _index = 0;
};

struct Walker {
    Recipe recipe;
    Targets targets;
    std::vector<std::vector<Component*>> components;  // per node, as in the recipe
    std::string error;

    bool Add(const GameObject& object, int parent) {
        int index = static_cast<int>(recipe.nodes.size());
        // This reference must not be used once children are being added: their emplace_back can
        // move the nodes. Later code goes by index instead.
        NodeRecipe& node = recipe.nodes.emplace_back();
        node.name = object.Name();
        node.tag = object.Tag();
        node.layer = object.Layer();
        node.active = object.ActiveSelf();
        node.parent = parent;
        const Transform& transform = object.GetTransform();
        node.position = transform.LocalPosition();
        node.rotation = transform.LocalRotation();
        node.scale = transform.LocalScale();
        // A node is numbered before its children, so a parent's index is always the lower one, as
        // Builder needs. A root with two children, the first having a child of its own, gives 0,
        // 1, 2, 3; the root lists 1 and 3.
        if (parent >= 0) recipe.nodes[parent].children.push_back(index);
        targets[&object] = {index, RefTarget::ObjectSlot, {}};
        targets[&transform] = {index, RefTarget::TransformSlot, {}};
        components.emplace_back();
        for (const auto& component : object.Components()) {
            // The transform is already held in the node's own pose and has its own slot, so it is
            // not listed as a component.
            if (component.get() == &transform || component->IsDestroying()) continue;
            if (!AddComponent(*component, index)) return false;
        }
        for (const Transform* child : transform.Children())
            if (!child->GetGameObject().IsDestroying() && !Add(child->GetGameObject(), index)) return false;
        return true;
    }

    bool AddComponent(Component& component, int index) {
        std::string type = ComponentRegistry::NameOf(component);
        if (!ComponentRegistry::Has(type)) {
            error = "cannot copy a " + TypeLabel(typeid(component)) + " of " + component.Name() +
                    ": its class is not registered (REGISTER_COMPONENT)";
            return false;
        }
        auto& list = recipe.nodes[index].components;
        auto* behaviour = dynamic_cast<Behaviour*>(&component);
        // Components that are not Behaviours have no enabled state and are recorded as enabled.
        list.push_back({type, !behaviour || behaviour->Enabled(), {}});
        // The slot is the position in the recipe's list, not on the object: for Transform, Coin,
        // Mover, the slot of Mover is 1.
        targets[&component] = {index, static_cast<int32_t>(list.size() - 1), {}};
        components[index].push_back(&component);
        return true;
    }
};

}  // namespace

std::optional<Recipe> CaptureTree(const GameObject& root, std::string& error) {
    Walker walker;
    if (!walker.Add(root, -1)) {
        error = walker.error;
        return std::nullopt;
    }
    // Fields only once every target in the tree is known.
    for (size_t node = 0; node < walker.recipe.nodes.size(); ++node) {
        auto& recipes = walker.recipe.nodes[node].components;
        for (size_t k = 0; k < recipes.size(); ++k) {
            FieldReader reader(recipes[k].fields, walker.targets);
            walker.components[node][k]->Describe(reader);
        }
    }
    // The move is spelled out because a member of a local is not moved from implicitly on return.
    return std::move(walker.recipe);
}

}  // namespace detail
