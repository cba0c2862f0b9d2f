#include <cmath>

#include "platform/render/detail/MeshRecipe.h"

namespace detail {

namespace {

constexpr int Round = 16;  // segments around the revolved obstacle parts: they are seen close up

void Reset(MeshBuilder& b) {
    b.placement = Matrix4{1};
}

// Sub-mesh 0 the pale road, 1 the platform under it and the raised rim along both edges.
void Road(MeshBuilder& b) {
    b.Plane(1, 1);
    b.NextSubMesh();
    b.Box({0, -0.16f, 0}, {1, 0.28f, 1});  // its top just under the road, so the two never fight
    for (float side : {-1.0f, 1.0f}) b.Box({side * 0.48f, 0.02f, 0}, {0.04f, 0.04f, 1});
}

// Sub-mesh 0 the posts and the beam, 1 the see-through panel between the posts.
void Gate(MeshBuilder& b) {
    for (float side : {-1.0f, 1.0f}) b.Prism({side * 1.4f, 1.5f, 0}, 0.12f, 3, 8, false, true);
    b.Box({0, 2.9f, 0}, {3, 0.22f, 0.22f});
    b.NextSubMesh();
    b.Box({0, 1.4f, 0}, {2.6f, 2.8f, 0.04f});
}

// A number board facing -Z (the runner's side): sub-mesh 0 its face, 1 its frame and stand.
void Board(MeshBuilder& b) {
    b.Box({0, 0, 0}, {1.6f, 0.9f, 0.06f});
    b.NextSubMesh();
    b.Box({0, 0.5f, 0.02f}, {1.76f, 0.1f, 0.1f});
    b.Box({0, -0.5f, 0.02f}, {1.76f, 0.1f, 0.1f});
    for (float side : {-1.0f, 1.0f}) b.Box({side * 0.84f, 0, 0.02f}, {0.1f, 1.1f, 0.1f});
}

void Wall(MeshBuilder& b) {
    b.Box({0, 0.4f, 0}, {1, 0.8f, 1});
    b.TaperedBox({0, 0.8f, 0}, {1, 1}, {0.85f, 0.85f}, 0.2f);
}

// Posts and two rails, 2 wide.
void Fence(MeshBuilder& b) {
    for (float x : {-0.95f, 0.0f, 0.95f}) b.Box({x, 0.45f, 0}, {0.1f, 0.9f, 0.1f});
    b.NextSubMesh();
    for (float y : {0.35f, 0.75f}) b.Box({0, y, 0}, {2, 0.12f, 0.06f});
}

// A saw disc upright in XY, diameter 1 with teeth round its edge.
void Blade(MeshBuilder& b) {
    b.placement = Mat4::TRS({0, 0, 0}, Quat::Euler(90, 0, 0), {1, 1, 1});
    b.Prism({0, 0, 0}, 0.42f, 0.04f, Round, true, true);
    for (int i = 0; i < 12; ++i) {
        float angle = float(i) * 2 * Mathf::PI / 12;
        Vector3 out{std::cos(angle), std::sin(angle), 0};
        b.placement = Mat4::TRS(out * 0.4f, Quat::FromToRotation({0, 1, 0}, out), {1, 1, 0.4f});
        b.Cone({0, 0, 0}, 0.06f, 0.12f, 3);
    }
    Reset(b);
    b.NextSubMesh();
    b.placement = Mat4::TRS({0, 0, 0}, Quat::Euler(90, 0, 0), {1, 1, 1});
    b.Prism({0, 0, 0}, 0.08f, 0.08f, 8, true, true);  // the hub
    Reset(b);
}

// A fan turning in XY: hub and four blades, 2 across.
void Fan(MeshBuilder& b) {
    for (int i = 0; i < 4; ++i) {
        b.placement = Mat4::TRS({0, 0, 0}, Quat::Euler(0, 0, float(i) * 90 + 45), {1, 1, 1});
        b.TaperedBox({0, 0.1f, 0}, {0.12f, 0.04f}, {0.32f, 0.04f}, 0.9f);
    }
    Reset(b);
    b.NextSubMesh();
    b.placement = Mat4::TRS({0, 0, 0}, Quat::Euler(90, 0, 0), {1, 1, 1});
    b.Prism({0, 0, 0}, 0.16f, 0.16f, 8, true, true);
    Reset(b);
}

// Swings from the origin: a handle hanging down and the head at its end.
void Hammer(MeshBuilder& b) {
    b.Prism({0, -0.8f, 0}, 0.06f, 1.6f, 6, false, false);
    b.NextSubMesh();
    b.Box({0, -1.7f, 0}, {0.5f, 0.4f, 0.9f});
}

void Pendulum(MeshBuilder& b) {
    b.Prism({0, -1, 0}, 0.04f, 2, 6, false, false);
    b.NextSubMesh();
    b.Sphere({0, -2.2f, 0}, 0.35f, 12, 8);
}

void IronBall(MeshBuilder& b) {
    b.Sphere({0, 0, 0}, 0.5f, 12, 8);
    b.NextSubMesh();
    const Vector3 spikes[] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    for (Vector3 d : spikes) {
        b.placement = Mat4::TRS(d * 0.42f, Quat::FromToRotation({0, 1, 0}, d), {1, 1, 1});
        b.Cone({0, 0, 0}, 0.12f, 0.3f, 6);
    }
    Reset(b);
}

// A big wooden mallet: the handle along -Y from the origin, the head across it.
void Mallet(MeshBuilder& b) {
    b.Prism({0, -0.7f, 0}, 0.07f, 1.4f, 6, false, false);
    b.NextSubMesh();
    b.placement = Mat4::TRS({0, -1.5f, 0}, Quat::Euler(0, 0, 90), {1, 1, 1});
    b.Cylinder({0, 0, 0}, 0.3f, 0.9f, 10);
    Reset(b);
}

// Rolls along Z: upright in YZ, diameter 1, a hole through its middle.
void Millstone(MeshBuilder& b) {
    b.placement = Mat4::TRS({0, 0, 0}, Quat::Euler(0, 0, 90), {1, 1, 1});
    b.Tube({0, 0, 0}, 0.5f, 0.1f, 0.3f, Round);
    Reset(b);
}

// A round bumper standing on the road, 1 across.
void Pinball(MeshBuilder& b) {
    b.Cylinder({0, 0.25f, 0}, 0.5f, 0.5f, Round);
    b.NextSubMesh();
    b.Tube({0, 0.52f, 0}, 0.52f, 0.38f, 0.08f, Round);
}

// A post turning about Y with two arms sticking out, 2 tall.
void Column(MeshBuilder& b) {
    b.Prism({0, 1, 0}, 0.2f, 2, 10, false, true);
    b.NextSubMesh();
    b.Box({0, 0.6f, 0}, {2.4f, 0.16f, 0.16f});
    b.Box({0, 1.4f, 0}, {0.16f, 0.16f, 2.4f});
}

// A floor door hinged at z -0.5, 1 x 1, top at y 0: sub-mesh 0 the door, 1 the frame round it.
void Trapdoor(MeshBuilder& b) {
    b.Box({0, -0.03f, 0}, {0.96f, 0.06f, 0.96f});
    b.NextSubMesh();
    for (float side : {-1.0f, 1.0f}) {
        b.Box({side * 0.52f, -0.03f, 0}, {0.04f, 0.07f, 1.08f});
        b.Box({0, -0.03f, side * 0.52f}, {1.0f, 0.07f, 0.04f});
    }
}

// Planks across a gap along Z, 1 wide and 4 long, with rails.
void Footbridge(MeshBuilder& b) {
    for (int i = 0; i < 8; ++i) b.Box({0, 0, -1.75f + float(i) * 0.5f}, {1, 0.08f, 0.42f});
    b.NextSubMesh();
    for (float side : {-1.0f, 1.0f}) {
        b.Box({side * 0.5f, 0.4f, 0}, {0.05f, 0.05f, 4});
        for (float z : {-1.9f, 0.0f, 1.9f}) b.Box({side * 0.5f, 0.2f, z}, {0.06f, 0.4f, 0.06f});
    }
}

// A pickup truck facing +Z on the ground, 2.4 wide and 5.4 long, with an open bed behind
// the cab for whoever it carries (the bed's floor is 1 up). Its painted shell is one mesh
// of one sub-mesh, so a single material swapped onto it recolours all of it; the glass,
// tyres and lights are "vehicle/truckParts", which keep their colours through that.
void Truck(MeshBuilder& b) {
    b.SmoothBox({0, 0.45f, 0}, {2.3f, 5.2f}, {2.3f, 5.2f}, 0.55f);     // chassis up to the bed floor
    b.TaperedBox({0, 1.0f, 1.6f}, {2.3f, 1.8f}, {2.0f, 1.3f}, 1.15f);  // cab
    for (float side : {-1.0f, 1.0f}) {
        b.Box({side * 1.09f, 1.3f, -0.95f}, {0.12f, 0.6f, 3.3f});  // bed sides
        b.Box({side * 1.18f, 0.95f, 1.7f}, {0.1f, 0.5f, 1.3f});    // front wings over the wheels
        b.Box({side * 1.18f, 0.95f, -1.7f}, {0.1f, 0.5f, 1.3f});   // rear wings
    }
    b.Box({0, 1.3f, -2.55f}, {2.3f, 0.6f, 0.12f});   // tailgate
    b.Box({0, 0.6f, 2.68f}, {2.4f, 0.28f, 0.18f});   // front bumper
    b.Box({0, 0.6f, -2.68f}, {2.4f, 0.28f, 0.18f});  // rear bumper
}

// Sub-mesh 0 the windows, 1 the wheels, 2 the head and tail lights of "vehicle/truck".
void TruckParts(MeshBuilder& b) {
    b.Box({0, 1.62f, 2.44f}, {1.8f, 0.6f, 0.06f});  // windscreen, on the cab's sloped front
    b.Box({0, 1.62f, 0.72f}, {1.8f, 0.5f, 0.06f});  // rear window, seen from the bed
    for (float side : {-1.0f, 1.0f}) b.Box({side * 1.12f, 1.6f, 1.6f}, {0.06f, 0.55f, 1.2f});
    b.NextSubMesh();
    for (float side : {-1.0f, 1.0f})
        for (float z : {-1.7f, 1.7f}) {
            b.placement = Mat4::TRS({side * 1.0f, 0.48f, z}, Quat::Euler(0, 0, 90), {1, 1, 1});
            b.Prism({0, 0, 0}, 0.48f, 0.42f, Round, true, true);
            Reset(b);
        }
    b.NextSubMesh();
    for (float side : {-1.0f, 1.0f}) {
        b.Box({side * 0.8f, 0.88f, 2.72f}, {0.45f, 0.22f, 0.06f});
        b.Box({side * 0.9f, 1.1f, -2.64f}, {0.3f, 0.2f, 0.06f});
    }
}

const std::vector<MeshRecipe> recipes = {
    {"track/road", Road},
    {"gate/frame", Gate},
    {"gate/board", Board},
    {"barrier/wall", Wall},
    {"barrier/fence", Fence},
    {"obstacle/blade", Blade},
    {"obstacle/fan", Fan},
    {"obstacle/hammer", Hammer},
    {"obstacle/pendulum", Pendulum},
    {"obstacle/ironBall", IronBall},
    {"obstacle/mallet", Mallet},
    {"obstacle/millstone", Millstone},
    {"obstacle/pinball", Pinball},
    {"obstacle/column", Column},
    {"obstacle/trapdoor", Trapdoor},
    {"obstacle/footbridge", Footbridge},
    {"vehicle/truck", Truck},
    {"vehicle/truckParts", TruckParts},
};

}  // namespace

const std::vector<MeshRecipe>& TrackMeshRecipes() {
    return recipes;
}

}  // namespace detail
