/*
 * Makes a mesh from its name by running the matching recipe on a new MeshBuilder. The table here
 * is searched first, then the groups in their listed order, so the first match wins if a name
 * occurs twice. Nothing is cached: each successful call builds another mesh. The list of names is
 * gathered from the same tables in the same order.
 */
#include "platform/render/detail/ProceduralMeshes.h"

#include <functional>
#include <utility>

#include "platform/render/detail/MeshBuilder.h"
#include "platform/render/detail/MeshRecipe.h"

namespace detail {

namespace {

constexpr int Round = 24;  // segments around a revolved shape

using Recipe = void (*)(MeshBuilder&);

// The posts' outer sides are at x = -1.5 and 1.5, level with the ends of the lintel, which leaves
// an opening 2.6 wide and 2.8 high.
void GateFrame(MeshBuilder& b) {
    b.Box({-1.4f, 1.5f, 0}, {0.2f, 3, 0.2f});
    b.Box({1.4f, 1.5f, 0}, {0.2f, 3, 0.2f});
    b.Box({0, 2.9f, 0}, {3, 0.2f, 0.2f});
}

// The quarter turn about X lays the cylinder's axis along Z, so the coin stands on edge. Placement
// must be set before the shape is added.
void Coin(MeshBuilder& b) {
    b.placement = Mat4::TRS({0, 0, 0}, Quat::Euler(90, 0, 0), {1, 1, 1});
    b.Cylinder({0, 0, 0}, 0.5f, 0.1f, Round);
}

// Moved down by half its height, the capsule spans y = 0 to -1 and hangs from the origin.
void Limb(MeshBuilder& b) {
    b.placement = Mat4::TRS({0, -0.5f, 0}, Quat::Identity(), {1, 1, 1});
    b.Capsule({0, 0, 0}, 0.08f, 1, 12, 6);
}

const std::vector<std::pair<std::string, Recipe>>& Recipes() {
    static const std::vector<std::pair<std::string, Recipe>> recipes = {
        {"box",
         [](MeshBuilder& b) {
             b.Box({0, 0, 0}, {1, 1, 1});
         }},
        {"sphere",
         [](MeshBuilder& b) {
             b.Sphere({0, 0, 0}, 0.5f, Round, 16);
         }},
        {"capsule",
         [](MeshBuilder& b) {
             b.Capsule({0, 0, 0}, 0.5f, 2, Round, 12);
         }},
        {"cylinder",
         [](MeshBuilder& b) {
             b.Cylinder({0, 0, 0}, 0.5f, 2, Round);
         }},
        {"plane", [](MeshBuilder& b) { b.Plane(10, 10); }},
        {"quad", [](MeshBuilder& b) { b.Quad(1, 1); }},
        {"cone",
         [](MeshBuilder& b) {
             b.Cone({0, 0, 0}, 0.5f, 1, Round);
         }},
        {"ramp", [](MeshBuilder& b) { b.Ramp(); }},
        {"ring", [](MeshBuilder& b) { b.Torus(0.5f, 0.1f, 32, 12); }},
        {"coin", Coin},
        {"gateFrame", GateFrame},
        {"rig/head",
         [](MeshBuilder& b) {
             b.Sphere({0, 0.25f, 0}, 0.25f, 16, 12);
         }},
        {"rig/torso",
         [](MeshBuilder& b) {
             b.Box({0, 0.35f, 0}, {0.5f, 0.7f, 0.3f});
         }},
        {"rig/limb", Limb},
        {"rig/joint",
         [](MeshBuilder& b) {
             b.Sphere({0, 0, 0}, 0.1f, 12, 8);
         }},
    };
    return recipes;
}

}  // namespace

namespace {

// The library's further groups, kept in files of their own.
const std::vector<const std::vector<MeshRecipe>*>& Groups() {
    // Only pointers are kept, so the tables returned by these functions must outlive this list.
    static const std::vector<const std::vector<MeshRecipe>*> groups = {
        &RigMeshRecipes(), &WearMeshRecipes(), &TrackMeshRecipes(), &SceneryMeshRecipes()};
    return groups;
}

}  // namespace

std::shared_ptr<Mesh> BuildProceduralMesh(std::string_view name) {
    for (const auto& [known, recipe] : Recipes())
        if (known == name) {
            // A new builder per call means a recipe may leave its placement changed, as Coin does,
            // without affecting the next mesh.
            MeshBuilder builder;
            recipe(builder);
            return builder.Finish(known);
        }
    for (const auto* group : Groups())
        for (const MeshRecipe& recipe : *group)
            if (recipe.name == name) {
                MeshBuilder builder;
                recipe.build(builder);
                return builder.Finish(recipe.name);
            }
    return nullptr;
}

const std::vector<std::string>& ProceduralMeshNames() {
    // Filled once, on the first call; a recipe added to a table appears here without further
    // edits.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> all;
        for (const auto& entry : Recipes()) all.push_back(entry.first);
        for (const auto* group : Groups())
            for (const MeshRecipe& recipe : *group) all.push_back(recipe.name);
        return all;
    }();
    return names;
}

}  // namespace detail
