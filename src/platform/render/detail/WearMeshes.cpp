#include "platform/render/detail/MeshRecipe.h"

namespace detail {

namespace {

// What a character wears over its body, one shape a silhouette: the head's pieces are
// made round the unit head (a ball of radius 0.5 at the origin), the back's on the unit
// torso (hips at the origin, shoulders at y 1, the back at z -0.35 and -0.5), and the
// rig places them with that part's whole bone. Each comes twice: near, and a low one
// the baker puts into far bodies, of a dozen triangles at most.

void Flat(MeshBuilder& b, Vector3 at, Vector3 euler, Vector2 size) {
    b.placement = Mat4::TRS(at, Quat::Euler(euler.x, euler.y, euler.z), {1, 1, 1});
    b.Quad(size.x, size.y);
    b.placement = Matrix4{1};
}

void Tilted(MeshBuilder& b, Vector3 at, Vector3 euler) {
    b.placement = Mat4::TRS(at, Quat::Euler(euler.x, euler.y, euler.z), {1, 1, 1});
}

void Headband(MeshBuilder& b) {
    b.Prism({0, 0.12f, 0}, 0.54f, 0.2f, 8, false, false);
    // The knot's two tails hang at the back, where the camera behind the crowd sees them.
    Flat(b, {0.08f, -0.1f, -0.56f}, {0, 180, -20}, {0.16f, 0.5f});
    Flat(b, {-0.08f, -0.1f, -0.56f}, {0, 180, 20}, {0.16f, 0.5f});
}

void Cap(MeshBuilder& b) {
    b.Prism({0, 0.24f, 0}, 0.55f, 0.28f, 8, false, true);
    Flat(b, {0, 0.12f, 0.58f}, {90, 0, 0}, {0.7f, 0.5f});  // the peak, facing up
}

void Hair(MeshBuilder& b, int sides) {
    // A crest of spikes from the brow over the crown to the nape.
    const float spikes[][3] = {{0.42f, 0.2f, -25}, {0.5f, -0.05f, 0}, {0.4f, -0.3f, 30}, {0.22f, -0.48f, 60}};
    // Far away two spikes, over the crown and behind it, where the camera sees them.
    int first = sides > 3 ? 0 : 1, end = sides > 3 ? 4 : 3;
    for (int i = first; i < end; ++i) {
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

void Helmet(MeshBuilder& b) {
    b.Sphere({0, 0.14f, -0.03f}, 0.6f, 8, 4);
    b.Box({0, 0.7f, -0.05f}, {0.1f, 0.22f, 0.9f});  // the crest, front to back
}

void Backpack(MeshBuilder& b) {
    b.Box({0, 0.55f, -0.95f}, {0.75f, 0.72f, 0.9f});
    Tilted(b, {0, 0.98f, -0.95f}, {0, 0, 90});  // the bedroll on top
    b.Prism({0, 0, 0}, 0.14f, 0.8f, 6, true, true);
    b.placement = Matrix4{1};
}

void Crown(MeshBuilder& b) {
    constexpr int points = 5;
    b.Prism({0, 0.5f, 0}, 0.38f, 0.2f, 8, false, false);
    for (int i = 0; i < points; ++i) {
        float angle = float(i) * 360.0f / float(points);
        Tilted(b, Quat::Rotate(Quat::Euler(0, angle, 0), Vector3{0, 0.6f, 0.34f}), {0, angle, 0});
        b.Cone({0, 0, 0}, 0.1f, 0.3f, 3);
    }
    b.placement = Matrix4{1};
}

// The far pieces: what still reads a few pixels tall, seen from behind the crowd, in the
// fewest triangles (a crowd of 600 is mostly far bodies).
void HeadbandLow(MeshBuilder& b) {
    b.Prism({0, 0.12f, 0}, 0.75f, 0.22f, 4, false, false, 45);  // its flats just outside the head
}
void CapLow(MeshBuilder& b) {
    b.Prism({0, 0.24f, 0}, 0.76f, 0.28f, 4, false, true, 45);
}
void CapeLow(MeshBuilder& b) {
    // One sheet facing back, where the camera behind the crowd sees it.
    b.placement = Mat4::TRS({0, 0.25f, -0.62f}, Quat::Euler(-6, 0, 0), {1, 1, 1});
    b.Quad(1.25f, 1.6f);
    b.placement = Matrix4{1};
}
void HelmetLow(MeshBuilder& b) {
    b.Bipyramid({0, 0.18f, -0.03f}, 0.62f, 1.0f, 5);
}
void BackpackLow(MeshBuilder& b) {
    Flat(b, {0, 0.55f, -1.4f}, {0, 0, 0}, {0.75f, 0.72f});   // its back
    Flat(b, {0, 0.91f, -0.95f}, {90, 0, 0}, {0.75f, 0.9f});  // its top
}
void CrownLow(MeshBuilder& b) {
    b.Prism({0, 0.55f, 0}, 0.4f, 0.3f, 5, false, false);
}

const std::vector<MeshRecipe> recipes = {
    {"rig/wear/headband", Headband},
    {"rig/wear/headbandLow", HeadbandLow},
    {"rig/wear/cap", Cap},
    {"rig/wear/capLow", CapLow},
    {"rig/wear/hair", [](MeshBuilder& b) { Hair(b, 4); }},
    {"rig/wear/hairLow", [](MeshBuilder& b) { Hair(b, 3); }},
    {"rig/wear/horns", [](MeshBuilder& b) { Horns(b, 6); }},
    {"rig/wear/hornsLow", [](MeshBuilder& b) { Horns(b, 3); }},
    {"rig/wear/cape", Cape},
    {"rig/wear/capeLow", CapeLow},
    {"rig/wear/helmet", Helmet},
    {"rig/wear/helmetLow", HelmetLow},
    {"rig/wear/backpack", Backpack},
    {"rig/wear/backpackLow", BackpackLow},
    {"rig/wear/crown", Crown},
    {"rig/wear/crownLow", CrownLow},
};

}  // namespace

const std::vector<MeshRecipe>& WearMeshRecipes() {
    return recipes;
}

}  // namespace detail
