#include <cmath>

#include "platform/render/detail/MeshRecipe.h"

namespace detail {

namespace {

// Barrels: four sides read as round at the size a weapon is seen.
constexpr int BarrelSides = 4;

// Turns the builder so that a prism (along Y) runs along +Z, the way a weapon points.
void AlongZ(MeshBuilder& b, Vector3 at) {
    b.placement = Mat4::TRS(at, Quat::Euler(90, 0, 0), {1, 1, 1});
}

void Upright(MeshBuilder& b) {
    b.placement = Matrix4{1};
}

void Barrel(MeshBuilder& b, Vector3 start, float length, float radius, int sides = BarrelSides) {
    AlongZ(b, start + Vector3{0, 0, length * 0.5f});
    b.Prism({0, 0, 0}, radius, length, sides, true, true);
    Upright(b);
}

void Grip(MeshBuilder& b) {
    b.placement = Mat4::TRS({0, -0.07f, -0.02f}, Quat::Euler(-15, 0, 0), {1, 1, 1});
    b.Box({0, 0, 0}, {0.05f, 0.14f, 0.07f});
    Upright(b);
}

// The weapons are held at the origin (the hand) and point along +Z.
void WaterGun(MeshBuilder& b) {
    Grip(b);
    b.Box({0, 0.03f, 0.08f}, {0.08f, 0.09f, 0.26f});
    b.NextSubMesh();
    b.Sphere({0, 0.13f, 0.06f}, 0.07f, 6, 4);  // the tank
    Barrel(b, {0, 0.04f, 0.2f}, 0.16f, 0.02f);
}

void Submachine(MeshBuilder& b) {
    Grip(b);
    b.Box({0, 0.03f, 0.07f}, {0.06f, 0.08f, 0.3f});
    b.Box({0, -0.08f, 0.12f}, {0.04f, 0.14f, 0.05f});  // the magazine
    b.NextSubMesh();
    Barrel(b, {0, 0.04f, 0.22f}, 0.14f, 0.015f);
}

void Shotgun(MeshBuilder& b) {
    Grip(b);
    b.Box({0, 0.02f, -0.12f}, {0.06f, 0.08f, 0.2f});  // the stock
    b.Box({0, 0.03f, 0.08f}, {0.07f, 0.07f, 0.22f});
    b.NextSubMesh();
    Barrel(b, {-0.018f, 0.05f, 0.18f}, 0.34f, 0.018f);
    Barrel(b, {0.018f, 0.05f, 0.18f}, 0.34f, 0.018f);
}

void Gatling(MeshBuilder& b) {
    b.Box({0, 0, 0.02f}, {0.16f, 0.14f, 0.24f});
    b.NextSubMesh();
    for (int i = 0; i < 4; ++i) {
        float angle = float(i) * Mathf::PI * 0.5f;
        Barrel(b, {std::cos(angle) * 0.04f, std::sin(angle) * 0.04f, 0.14f}, 0.4f, 0.016f, 4);
    }
    Barrel(b, {0, 0, 0.5f}, 0.03f, 0.07f);  // the muzzle ring
}

void Pulse(MeshBuilder& b) {
    Grip(b);
    b.Box({0, 0.03f, 0.08f}, {0.08f, 0.1f, 0.26f});
    b.NextSubMesh();
    AlongZ(b, {0, 0.04f, 0.27f});
    b.Tube({0, 0, 0}, 0.05f, 0.025f, 0.05f, 8);
    Upright(b);
}

void Carbine(MeshBuilder& b) {
    Grip(b);
    b.Box({0, 0.01f, -0.14f}, {0.05f, 0.09f, 0.18f});  // the stock
    b.Box({0, 0.03f, 0.1f}, {0.06f, 0.08f, 0.3f});
    b.Box({0, 0.1f, 0.08f}, {0.03f, 0.04f, 0.12f});  // the sight
    b.NextSubMesh();
    Barrel(b, {0, 0.04f, 0.25f}, 0.22f, 0.014f);
}

void MachineGun(MeshBuilder& b) {
    Grip(b);
    b.Box({0, 0.03f, 0.1f}, {0.09f, 0.1f, 0.4f});
    b.Box({0.07f, 0.0f, 0.08f}, {0.08f, 0.1f, 0.1f});  // the ammunition box
    b.NextSubMesh();
    Barrel(b, {0, 0.05f, 0.3f}, 0.32f, 0.022f);
}

void Rocket(MeshBuilder& b) {
    Grip(b);
    Barrel(b, {0, 0.08f, -0.3f}, 0.8f, 0.06f);
    b.NextSubMesh();
    b.placement = Mat4::TRS({0, 0.08f, 0.5f}, Quat::Euler(90, 0, 0), {1, 1, 1});
    b.Cone({0, 0, 0}, 0.06f, 0.14f, BarrelSides);  // the warhead
    Upright(b);
}

// A bullet flying along +Z, 0.3 long: a square back tapering to a blunt edge across its
// nose, eight triangles (the top corners meet in pairs; the builder drops the slivers). A
// firing crowd keeps hundreds in the air and a software renderer pays for every triangle
// of each; unlit, only the silhouette shows, and from above it stays a blunt dash.
void Bullet(MeshBuilder& b) {
    AlongZ(b, {0, 0, -0.15f});
    b.SmoothBox({0, 0, 0}, {0.1f, 0.1f}, {0.05f, 0}, 0.3f);
    Upright(b);
}

void Bomb(MeshBuilder& b) {
    b.Sphere({0, 0, 0}, 0.5f, 8, 5);
    b.NextSubMesh();
    b.Prism({0, 0.55f, 0}, 0.08f, 0.15f, 6, false, true);  // the fuse
}

const std::vector<MeshRecipe> recipes = {
    // Rig parts, unit sized; the rig scales them to its proportions.
    {"rig/bead",
     [](MeshBuilder& b) {
         b.Sphere({0, 0, 0}, 0.5f, 6, 3);
     }},
    {"rig/chest",
     [](MeshBuilder& b) {
         b.TaperedBox({0, 0, 0}, {0.8f, 0.7f}, {1, 1}, 1);
     }},
    {"rig/stick",
     [](MeshBuilder& b) {
         b.Prism({0, -0.5f, 0}, 0.5f, 1, 4, true, false, 45);
     }},
    // The same for characters seen from afar (the rig bakes those into whole bodies). The
    // level camera looks down on them: the chest and the weapon leave out the faces
    // turned to the ground, which only ever came out of the renderer culled.
    {"rig/beadLow",
     [](MeshBuilder& b) {
         b.Bipyramid({0, 0, 0}, 0.5f, 1, 6);
     }},
    {"rig/chestLow",
     [](MeshBuilder& b) {
         b.SmoothBox({0, 0, 0}, {0.8f, 0.7f}, {1, 1}, 1, false);
     }},
    {"rig/stickLow",
     [](MeshBuilder& b) {
         b.Prism({0, -0.5f, 0}, 0.5f, 1, 3, false, false, 60);
     }},
    {"weapon/low",
     [](MeshBuilder& b) {
         b.SmoothBox({0, -0.015f, -0.09f}, {0.07f, 0.42f}, {0.07f, 0.42f}, 0.09f, false);
     }},
    {"blobShadow",
     [](MeshBuilder& b) {
         b.placement = Mat4::TRS({0, 0, 0}, Quat::Euler(90, 0, 0), {1, 1, 1});
         b.Quad(1, 1);
         Upright(b);
     }},
    {"weapon/waterGun", WaterGun},
    {"weapon/submachine", Submachine},
    {"weapon/shotgun", Shotgun},
    {"weapon/gatling", Gatling},
    {"weapon/pulse", Pulse},
    {"weapon/carbine", Carbine},
    {"weapon/machineGun", MachineGun},
    {"weapon/rocket", Rocket},
    {"prop/bomb", Bomb},
    {"prop/bullet", Bullet},
};

}  // namespace

const std::vector<MeshRecipe>& RigMeshRecipes() {
    return recipes;
}

}  // namespace detail
