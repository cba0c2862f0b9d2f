/*
 * Replaces the placeholders of reference fields with real targets once the tree is complete: a
 * path leads to a node, and the wanted component type to a slot in it. Pending entries hold
 * indices and no pointers, so the recipe's vectors may grow between Add and ResolveAll.
 */
#include "platform/resources/detail/RefResolver.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/resources/ResourceCache.h"
#include "platform/resources/detail/LoadError.h"
#include "platform/resources/detail/RecipePath.h"

namespace detail {

void RefResolver::ResolveAll(int base, const std::string& scope) {
    if (_pending.empty()) return;
    PathIndex index(_recipe);
    for (const Pending& ref : _pending) {
        int node = index.Find(base, ref.path);
        if (node < 0) FailAt(_file, ref.where, "ref " + ShownPath(ref.path) + " not found " + scope);
        RefTarget target{node, Slot(ref, node), {}};
        auto& fields = _recipe.nodes[ref.node].components[ref.component].fields;
        // Matched by Describe index, because the fields are still in the order they arrived in and
        // are sorted later.
        auto op = std::find_if(fields.begin(), fields.end(),
                               [&](const FieldOp& f) { return f.index == ref.field; });
        (ref.item < 0 ? op->value : op->items[ref.item]) = target;
    }
    _pending.clear();
}

int32_t RefResolver::Slot(const Pending& ref, int node) const {
    // Every type named here was checked when its component was read.
    const std::string& holder = _recipe.nodes[ref.node].components[ref.component].type;
    const FieldInfo& info = _cache.Schema(holder)->Fields()[ref.field];
    const std::string shown = "ref " + ShownPath(ref.path);
    const std::string wanted = TypeLabel(*info.refType);
    // The Transform is not in a node's component list, so it has to be dealt with before the
    // search below.
    if (ref.componentType == "Transform" ||
        (ref.componentType.empty() && *info.refType == typeid(Transform))) {
        if (!info.refAccepts(&_cache.TransformPrototype()))
            FailAt(_file, ref.where, shown + " points at a Transform, but the field holds a " + wanted);
        return RefTarget::TransformSlot;
    }
    if (ref.componentType.empty()) {
        if (*info.refType != typeid(GameObject) && *info.refType != typeid(Object))
            FailAt(_file, ref.where,
                   shown + " names the object, but the field holds a " + wanted +
                       "; say which component with \"component\"");
        return RefTarget::ObjectSlot;
    }
    // The slot is the position of the first component of that type: with Coin and WorldText on the
    // node, "WorldText" gives 1.
    const auto& list = _recipe.nodes[node].components;
    auto found =
        std::find_if(list.begin(), list.end(), [&](const auto& c) { return c.type == ref.componentType; });
    if (found == list.end()) FailAt(_file, ref.where, shown + " has no " + ref.componentType + " component");
    // No live component exists while a recipe is resolved, so the prototype of its class answers
    // for it.
    if (!info.refAccepts(&_cache.Schema(ref.componentType)->Prototype()))
        FailAt(_file, ref.where,
               shown + " points at a " + ref.componentType + ", but the field holds a " + wanted);
    return static_cast<int32_t>(found - list.begin());
}

}  // namespace detail
