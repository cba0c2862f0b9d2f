#pragma once
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "platform/core/FieldVisitor.h"
#include "platform/core/Object.h"
#include "platform/math/Math.h"

class Template;

namespace detail {

// What a reference field points at, as a position in the recipe, so that building
// needs no path look-up. Clones may also point outside the copied tree.
struct RefTarget {
    static constexpr int32_t ObjectSlot = -2;  // the GameObject itself
    static constexpr int32_t TransformSlot = -1;
    int32_t node = -1;          // -1: nothing in the recipe
    int32_t slot = ObjectSlot;  // index into the node's components, or one of the above
    ObjectId external{};        // clones only: a live object outside the copied tree
};

// A resource-valued field: templates carry the loaded pointer, other kinds only the path.
struct AssetValue {
    std::string path;
    const Template* templ = nullptr;
};

using Value = std::variant<bool, int, float, std::string, Vector2, Vector3, Vector4, Quaternion, Color,
                           RefTarget, AssetValue>;

struct FieldOp {
    std::string name;
    uint16_t index = 0;  // position in the component's Describe order
    FieldKind kind = FieldKind::Bool;
    bool isList = false;
    Value value;               // a single field
    std::vector<Value> items;  // a list field
};

struct ComponentRecipe {
    std::string type;
    bool enabled = true;
    std::vector<FieldOp> fields;  // sorted by index once the recipe is complete
};

struct NodeRecipe {
    std::string name;
    std::string tag = "Untagged";
    int layer = 0;
    bool active = true;
    bool persistent = false;  // scene roots only
    int32_t parent = -1;
    Vector3 position{0, 0, 0};
    Quaternion rotation{1, 0, 0, 0};
    Vector3 scale{1, 1, 1};
    std::vector<ComponentRecipe> components;
    std::vector<int32_t> children;  // load-time path look-ups
};

// A flattened object tree: parents always come before their children, siblings in order.
struct Recipe {
    std::vector<NodeRecipe> nodes;
};

}  // namespace detail
