#include "platform/render/detail/MeshRecipe.h"

namespace detail {

namespace {

void Reset(MeshBuilder& b) {
    b.placement = Matrix4{1};
}

// A small car facing +Z, 2 long, on the ground: sub-mesh 0 the body, 1 the cabin's
// windows, 2 the wheels.
void Car(MeshBuilder& b) {
    b.Box({0, 0.35f, 0}, {0.95f, 0.4f, 2});
    b.NextSubMesh();
    b.TaperedBox({0, 0.55f, -0.15f}, {0.85f, 1.05f}, {0.7f, 0.7f}, 0.35f);
    b.NextSubMesh();
    for (float x : {-0.45f, 0.45f})
        for (float z : {-0.62f, 0.62f}) {
            b.placement = Mat4::TRS({x, 0.18f, z}, Quat::Euler(0, 0, 90), {1, 1, 1});
            b.Prism({0, 0, 0}, 0.18f, 0.14f, 8, true, true);
        }
    Reset(b);
}

// A block of flats on the ground, 1 x 1 x 1: sub-mesh 0 the walls, 1 bands of windows and the roof rim.
void Block(MeshBuilder& b) {
    b.Box({0, 0.5f, 0}, {1, 1, 1});
    b.NextSubMesh();
    for (float y : {0.3f, 0.55f, 0.8f}) b.Box({0, y, 0}, {1.02f, 0.08f, 1.02f});
    b.Box({0, 1.02f, 0}, {1.06f, 0.05f, 1.06f});
}

void Tower(MeshBuilder& b) {
    b.TaperedBox({0, 0, 0}, {1, 1}, {0.75f, 0.75f}, 3);
    b.NextSubMesh();
    b.Cone({0, 3, 0}, 0.5f, 0.8f, 4);
}

// Trunk (sub-mesh 1) and a round crown (sub-mesh 0), 2 tall.
void Tree(MeshBuilder& b) {
    b.Sphere({0, 1.35f, 0}, 0.6f, 6, 4);
    b.NextSubMesh();
    b.Prism({0, 0.4f, 0}, 0.1f, 0.8f, 5, false, false);
}

void Pine(MeshBuilder& b) {
    b.Cone({0, 0.5f, 0}, 0.55f, 1.1f, 7);
    b.Cone({0, 1.1f, 0}, 0.4f, 0.9f, 7);
    b.NextSubMesh();
    b.Prism({0, 0.25f, 0}, 0.09f, 0.5f, 5, false, false);
}

// A low rounded hill, 1 across, its lower half in the ground.
void Hill(MeshBuilder& b) {
    b.placement = Mat4::TRS({0, 0, 0}, Quat::Identity(), {1, 0.45f, 1});
    b.Sphere({0, 0, 0}, 0.5f, 10, 5);
    Reset(b);
}

void Cloud(MeshBuilder& b) {
    b.Sphere({0, 0, 0}, 0.5f, 6, 4);
    b.Sphere({0.55f, -0.1f, 0.05f}, 0.36f, 6, 4);
    b.Sphere({-0.5f, -0.12f, -0.05f}, 0.32f, 6, 4);
}

void Rock(MeshBuilder& b) {
    b.placement = Mat4::TRS({0, 0.2f, 0}, Quat::Euler(10, 25, 5), {1, 0.6f, 0.8f});
    b.Sphere({0, 0, 0}, 0.5f, 5, 3);
    Reset(b);
}

const std::vector<MeshRecipe> recipes = {
    {"car", Car},           {"building/block", Block}, {"building/tower", Tower}, {"scenery/tree", Tree},
    {"scenery/pine", Pine}, {"scenery/hill", Hill},    {"scenery/cloud", Cloud},  {"scenery/rock", Rock},
};

}  // namespace

const std::vector<MeshRecipe>& SceneryMeshRecipes() {
    return recipes;
}

}  // namespace detail
