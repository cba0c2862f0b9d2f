/*
 * Turns a recipe into live objects in two passes. The first walks the nodes in order, creating
 * each object or mapping it to one already in the scene, and records the components in one flat
 * list. The second runs Describe on each new component with a FieldWriter, which calls back into
 * Resolve for references. Parents must come before their children in the recipe, because a child
 * reads its parent's entry.
 */
#include "platform/resources/detail/Builder.h"

#include "platform/core/Behaviour.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/log/Log.h"
#include "platform/resources/TemplateRef.h"
#include "platform/resources/detail/FieldValue.h"
#include "platform/resources/detail/TemplateRefAccess.h"

namespace detail {

namespace {

// Writes a component's recorded fields through its Describe. Fields come in Describe
// order, as they were when the recipe was made, so matching is normally one compare
// per field; a class whose Describe varies is still matched by name.
class FieldWriter final : public FieldVisitor {
public:
    FieldWriter(const std::vector<FieldOp>& ops, const Builder& builder) : _ops(ops), _builder(builder) {}

    void Visit(const Field& field) override {
        const FieldOp* op = Match(field);
        // Counts the fields Describe visits, recorded or not, because FieldOp::index is a position
        // in that order. It moves on only after Match has compared the current position.
        ++_index;
        if (!op) return;
        if (!field.IsList()) {
            Write(field, field.value, op->value);
            return;
        }
        // Resized before any element is written, so each recorded item has a slot and surplus
        // elements are dropped.
        field.list->Resize(op->items.size());
        for (size_t i = 0; i < op->items.size(); ++i) Write(field, field.list->Element(i), op->items[i]);
    }

private:
    static bool Fits(const FieldOp& op, const Field& field) {
        return op.kind == field.kind && op.isList == field.IsList() && op.name == field.name;
    }

    const FieldOp* Match(const Field& field) {
        if (_next >= _ops.size()) return nullptr;
        const FieldOp& next = _ops[_next];
        // The next recorded field lies further on, so this one was not recorded and keeps its
        // value. With ops at 0 and 2, the visit at 1 stops here and the visit at 2 matches.
        if (next.index > _index) return nullptr;
        if (next.index == _index && Fits(next, field)) {
            ++_next;
            return &next;
        }
        // The order differs from the recorded one, so the whole list is searched. _next stays
        // where it is, which sends every later field through this search as well.
        for (const FieldOp& op : _ops)
            if (Fits(op, field)) return &op;
        return nullptr;
    }

    void Write(const Field& field, void* target, const Value& value) const {
        if (field.kind == FieldKind::ObjectRef) {
            Object* object = _builder.Resolve(std::get<RefTarget>(value));
            // A target the field cannot hold becomes a null reference instead of being stored
            // under the wrong type.
            if (object && !field.refAccepts(object)) object = nullptr;
            RefAccess::Assign(*static_cast<RefBase*>(target), object);
        } else if (field.kind == FieldKind::Asset) {
            WriteAsset(field, target, std::get<AssetValue>(value));
        } else {
            WritePlain(field.kind, target, value);
        }
    }

    static void WriteAsset(const Field& field, void* target, const AssetValue& asset) {
        // The recipe already carries the loaded template, so it is set directly; other asset kinds
        // have only a path and go through Assign.
        if (*field.refType == typeid(TemplateRef)) {
            TemplateRefAccess::Set(*static_cast<TemplateRef*>(target), asset.path, asset.templ);
            return;
        }
        std::string error;
        auto* slot = static_cast<AssetSlot*>(target);
        // A failed Assign is logged and the build goes on with the remaining fields.
        if (!asset.path.empty() && !slot->Assign(asset.path, error))
            Log::Error(std::string("field ") + field.name + ": " + error);
    }

    const std::vector<FieldOp>& _ops;
    const Builder& _builder;
    size_t _next = 0;
    uint16_t _index = 0;
};

GameObject* ChildNamed(GameObject& parent, const std::string& name) {
    for (Transform* child : parent.GetTransform().Children())
        if (child->GetGameObject().Name() == name) return &child->GetGameObject();
    return nullptr;
}

// The n-th component of that class on a live object, standing in for the recipe's.
Component* NthOfType(GameObject& object, const std::string& type, int n) {
    // The countdown comes last in the condition, so only components of the right type lower n.
    // With n = 1, the first match leaves 0 and the second is returned.
    for (const auto& component : object.Components())
        if (component.get() != &object.GetTransform() && ComponentRegistry::NameOf(*component) == type &&
            n-- == 0)
            return component.get();
    return nullptr;
}

}  // namespace

Builder::Builder(Scene& scene, const Recipe& recipe)
    : _scene(scene), _recipe(recipe), _objects(recipe.nodes.size()), _reused(recipe.nodes.size()) {}

// Must be called before Build, which reads the mark when it reaches the node and passes it down to
// the children.
void Builder::Reuse(int node, GameObject& existing) {
    _objects[node] = &existing;
    _reused[node] = 1;
}

void Builder::Build(Transform* parent, const Pose* rootPose) {
    size_t count = _recipe.nodes.size();
    _firstComponent.resize(count + 1);
    _scene.BeginConstruction();
    for (size_t i = 0; i < count; ++i) {
        int node = static_cast<int>(i);
        int up = _recipe.nodes[i].parent;
        // One look at the parent is enough to mark a whole subtree, since the parent's own mark is
        // settled by then.
        if (up >= 0 && _reused[up]) _reused[i] = 1;
        // Nodes with 2, 0 and 3 components start at 0, 2 and 2, so slot 1 of the third node is
        // _components[3].
        _firstComponent[i] = _components.size();
        if (_reused[i])
            MapReused(node);
        else
            CreateNode(node, parent);
        // Comes after CreateNode, whose local position and rotation would otherwise overwrite this
        // pose.
        if (i == 0 && rootPose && _objects[0])
            _objects[0]->GetTransform().SetPositionAndRotation(rootPose->position, rootPose->rotation);
    }
    _firstComponent[count] = _components.size();
    // Reused nodes are skipped, so live objects keep their current field values.
    for (size_t i = 0; i < count; ++i)
        if (!_reused[i]) ApplyFields(static_cast<int>(i));
    _scene.EndConstruction();
}

void Builder::CreateNode(int node, Transform* parent) {
    const NodeRecipe& recipe = _recipe.nodes[node];
    // The parent entry is set here: a node under a reused parent is itself reused and goes to
    // MapReused instead.
    Transform* under = recipe.parent < 0 ? parent : &_objects[recipe.parent]->GetTransform();
    GameObject& object = _scene.CreateObject(recipe.name, under);
    _objects[node] = &object;
    if (recipe.tag != object.Tag()) object.SetTag(recipe.tag);
    if (recipe.layer != 0) object.SetLayer(recipe.layer);
    // The persistent mark counts only on a root; on a child it is ignored.
    if (recipe.persistent && recipe.parent < 0) object.DontDestroyOnLoad();
    Transform& transform = object.GetTransform();
    transform.SetLocalPosition(recipe.position);
    transform.SetLocalRotation(recipe.rotation);
    transform.SetLocalScale(recipe.scale);
    // Switched off before anything is attached: there is nothing yet to switch off.
    if (!recipe.active) object.SetActive(false);
    for (const ComponentRecipe& component : recipe.components) {
        std::unique_ptr<Component> made = ComponentRegistry::Create(component.type);
        if (!made) {
            Log::Error("Instantiate " + recipe.name + ": no component class " + component.type +
                       " is registered");
            // The null entry keeps later slot numbers in line with the recipe. ApplyFields skips
            // it, and a reference to it resolves to null.
            _components.push_back(nullptr);
            continue;
        }
        Component& added = object.AddComponent(std::move(made));
        if (!component.enabled)
            if (auto* behaviour = dynamic_cast<Behaviour*>(&added)) behaviour->SetEnabled(false);
        _components.push_back(&added);
    }
}

// Finds the live counterparts of a reused node. A child that is no longer there stays null, and
// its components are still pushed, as nulls, so that slots keep their positions.
void Builder::MapReused(int node) {
    const NodeRecipe& recipe = _recipe.nodes[node];
    if (recipe.parent >= 0 && _objects[recipe.parent])
        _objects[node] = ChildNamed(*_objects[recipe.parent], recipe.name);
    GameObject* object = _objects[node];
    for (size_t k = 0; k < recipe.components.size(); ++k) {
        const std::string& type = recipe.components[k].type;
        int before = 0;
        // Counts earlier components of the same type: for Coin, Mover, Coin the last gets before =
        // 1 and maps to the object's second Coin.
        for (size_t j = 0; j < k; ++j) before += recipe.components[j].type == type;
        _components.push_back(object ? NthOfType(*object, type, before) : nullptr);
    }
}

void Builder::ApplyFields(int node) {
    const auto& components = _recipe.nodes[node].components;
    for (size_t k = 0; k < components.size(); ++k) {
        Component* component = _components[_firstComponent[node] + k];
        if (!component || components[k].fields.empty()) continue;
        FieldWriter writer(components[k].fields, *this);
        component->Describe(writer);
    }
}

// A node of 0 or more means a target inside the recipe, where slot picks the object, its transform
// or a component. Otherwise the target is a live object outside it, and generation 0 means no
// target.
Object* Builder::Resolve(const RefTarget& target) const {
    if (target.node >= 0) {
        GameObject* object = _objects[target.node];
        if (!object || target.slot == RefTarget::ObjectSlot) return object;
        if (target.slot == RefTarget::TransformSlot) return &object->GetTransform();
        return _components[_firstComponent[target.node] + target.slot];
    }
    return target.external.generation ? RefBase(target.external).GetObject() : nullptr;
}

}  // namespace detail
