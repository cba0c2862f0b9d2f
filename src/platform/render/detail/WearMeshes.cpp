#include "platform/render/detail/MeshRecipe.h"

namespace detail {

namespace {

// What a character wears over its body, one shape a silhouette: the head's pieces are
// made round the unit head (a ball of radius 0.5 at the origin), the back's on the unit
// torso (hips at the origin, shoulders at y 1, the back at z -0.35 and -0.5), and the
// rig places them with that part's whole bone. Each comes twice: near, and a low one
// the baker puts into far bodies, kept to a couple of dozen triangles.

void Flat(MeshBuilder& b, Vector3 at, Vector3 euler, Vector2 size) {
    b.placement = Mat4::TRS(at, Quat::Euler(euler.x, euler.y, euler.z), {1, 1, 1});
    b.Quad(size.x, size.y);
    b.placement = Matrix4{1};
}

void Tilted(MeshBuilder& b, Vector3 at, Vector3 euler) {
    b.placement = Mat4::TRS(at, Quat::Euler(euler.x, euler.y, euler.z), {1, 1, 1});
}

void Headband(MeshBuilder& b, int sides) {
    b.Prism({0, 0.12f, 0}, 0.54f, 0.2f, sides, false, false);
    // The knot's two tails hang at the back, where the camera behind the crowd sees them.
    Flat(b, {0.08f, -0.1f, -0.56f}, {0, 180, -20}, {0.16f, 0.5f});
    if (sides > 6) Flat(b, {-0.08f, -0.1f, -0.56f}, {0, 180, 20}, {0.16f, 0.5f});
}

void Cap(MeshBuilder& b, int sides) {
    b.Prism({0, 0.24f, 0}, 0.55f, 0.28f, sides, false, true);
    Flat(b, {0, 0.12f, 0.58f}, {90, 0, 0}, {0.7f, 0.5f});  // the peak, facing up
}

void Hair(MeshBuilder& b, int sides) {
    // A crest of spikes from the brow over the crown to the nape.
    const float spikes[][3] = {{0.42f, 0.2f, -25}, {0.5f, -0.05f, 0}, {0.4f, -0.3f, 30}, {0.22f, -0.48f, 60}};
    int count = sides > 3 ? 4 : 3;
    for (int i = 0; i < count; ++i) {
        Tilted(b, {0, spikes[i][0], spikes[i][1]}, {-spikes[i][2], 0, 0});
        b.Cone({0, 0, 0}, 0.22f, 0.5f, sides);
    }
    b.placement = Matrix4{1};
}

void Horns(MeshBuilder& b, int sides) {
    for (float side : {-1.0f, 1.0f}) {
        Tilted(b, {side * 0.3f, 0.32f, 0}, {0, 0, -side * 30});
        b.Cone({0, 0, 0}, 0.13f, 0.62f, sides);
    }
    b.placement = Matrix4{1};
}

void Cape(MeshBuilder& b) {
    // From the shoulders to below the hips, wider at the hem, behind the back.
    Tilted(b, {0, -0.55f, -0.62f}, {-6, 0, 0});
    b.TaperedBox({0, 0, 0}, {1.35f, 0.15f}, {1.05f, 0.15f}, 1.6f);
    b.placement = Matrix4{1};
}

void Helmet(MeshBuilder& b, int sides, int rings) {
    b.Sphere({0, 0.14f, -0.03f}, 0.6f, sides, rings);
    b.Box({0, 0.7f, -0.05f}, {0.1f, 0.22f, 0.9f});  // the crest, front to back
}

void Backpack(MeshBuilder& b, bool roll) {
    b.Box({0, 0.55f, -0.95f}, {0.75f, 0.72f, 0.9f});
    if (roll) {
        Tilted(b, {0, 0.98f, -0.95f}, {0, 0, 90});
        b.Prism({0, 0, 0}, 0.14f, 0.8f, 6, true, true);
        b.placement = Matrix4{1};
    }
}

void Crown(MeshBuilder& b, int sides, int points) {
    b.Prism({0, 0.5f, 0}, 0.38f, 0.2f, sides, false, false);
    for (int i = 0; i < points; ++i) {
        float angle = float(i) * 360.0f / float(points);
        Tilted(b, Quat::Rotate(Quat::Euler(0, angle, 0), Vector3{0, 0.6f, 0.34f}), {0, angle, 0});
        b.Cone({0, 0, 0}, 0.1f, 0.3f, 3);
    }
    b.placement = Matrix4{1};
}

const std::vector<MeshRecipe> recipes = {
    {"rig/wear/headband", [](MeshBuilder& b) { Headband(b, 8); }},
    {"rig/wear/headbandLow", [](MeshBuilder& b) { Headband(b, 5); }},
    {"rig/wear/cap", [](MeshBuilder& b) { Cap(b, 8); }},
    {"rig/wear/capLow", [](MeshBuilder& b) { Cap(b, 5); }},
    {"rig/wear/hair", [](MeshBuilder& b) { Hair(b, 4); }},
    {"rig/wear/hairLow", [](MeshBuilder& b) { Hair(b, 3); }},
    {"rig/wear/horns", [](MeshBuilder& b) { Horns(b, 6); }},
    {"rig/wear/hornsLow", [](MeshBuilder& b) { Horns(b, 3); }},
    {"rig/wear/cape", Cape},
    {"rig/wear/capeLow", Cape},
    {"rig/wear/helmet", [](MeshBuilder& b) { Helmet(b, 8, 4); }},
    {"rig/wear/helmetLow", [](MeshBuilder& b) { Helmet(b, 5, 2); }},
    {"rig/wear/backpack", [](MeshBuilder& b) { Backpack(b, true); }},
    {"rig/wear/backpackLow", [](MeshBuilder& b) { Backpack(b, false); }},
    {"rig/wear/crown", [](MeshBuilder& b) { Crown(b, 8, 5); }},
    {"rig/wear/crownLow", [](MeshBuilder& b) { Crown(b, 5, 3); }},
};

}  // namespace

const std::vector<MeshRecipe>& WearMeshRecipes() {
    return recipes;
}

}  // namespace detail
