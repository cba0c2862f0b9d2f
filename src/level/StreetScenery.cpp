#include "level/StreetScenery.h"

#include <algorithm>
#include <array>

#include "level/TrackGeometry.h"

namespace {

// A place of the street beside a floor anchor, in the anchor's frame, and the size of the
// building standing there (the block mesh is 1 x 1 x 1 scaled to 4 x 6 x 4 with its rims,
// the tower 1 x 1 x 3.8 scaled by 3), its foot 1.5 below the road.
struct Place {
    const char* look;
    float lane;
    float along;
    float halfWidth;
    float top;
};
constexpr float Foot = -1.5f;
constexpr std::array<Place, 4> Places{{
    {"BlockPeach", -12, -2.5f, 2.12f, 4.8f},
    {"TowerLilac", -15, 2.5f, 1.5f, 9.9f},
    {"BlockLilac", 12, -2.5f, 2.12f, 4.8f},
    {"TowerMint", 15, 2.5f, 1.5f, 9.9f},
}};

// The ease of the run driver's turn and of the camera's slide and lift.
float OutQuad(float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return 1 - (1 - t) * (1 - t);
}

BoundingBox Around(Vector3 a, Vector3 b) {
    return BoundingBox::FromMinMax(glm::min(a, b), glm::max(a, b));
}

}  // namespace

void StreetScenery::AddRoad(Vector3 start, float heading, float from, float to) {
    float half = TrackGeometry::RoadWidth / 2 + 0.5f + RoadClearance;  // the walls stand half a unit out
    BoundingBox road = Around(TrackGeometry::Along(start, heading, from, -half, -100),
                              TrackGeometry::Along(start, heading, to, half, 100));
    _roads.push_back(road);
}

void StreetScenery::AddTurn(Vector3 corner, float heading, float next) {
    for (float lane : {-3.5f, 0.0f, 3.5f}) FollowTurn(corner, heading, next, lane);
}

// The leader touches the turn's marker a turn's radius before the corner, turns over
// TurnSeconds at TurnRunSpeed, then runs on; the camera rides CameraBehind behind it along
// the new heading, slides across onto the line through the point CameraSlideAhead ahead of
// where the turn began, and lifts to CameraTurnUp and back meanwhile.
void StreetScenery::FollowTurn(Vector3 corner, float heading, float next, float lane) {
    constexpr float Step = 1.0f / 30;
    constexpr float Seconds = 3;
    const Vector3 oldForward = TrackGeometry::Forward(heading), newForward = TrackGeometry::Forward(next);
    const float swing = TrackGeometry::Fold(next - heading);
    Vector3 leader = corner - oldForward * TrackGeometry::TurnRadius + TrackGeometry::Right(heading) * lane;
    const float slideFrom =
        Vec3::Dot(corner - oldForward * (TrackGeometry::TurnRadius + CameraBehind), oldForward);
    const float slideTo = Vec3::Dot(leader + oldForward * CameraSlideAhead, oldForward);
    const float half = TurnSeconds / 2;
    for (float t = 0; t <= Seconds; t += Step) {
        float turned = OutQuad(t / TurnSeconds);
        Vector3 forward = TrackGeometry::Forward(heading + swing * turned);
        float up = t < half          ? CameraUp + (CameraTurnUp - CameraUp) * OutQuad(t / half)
                   : t < TurnSeconds ? CameraTurnUp + (CameraUp - CameraTurnUp) * OutQuad((t - half) / half)
                                     : CameraUp;
        Vector3 behind = leader - forward * CameraBehind;
        Vector3 camera = newForward * Vec3::Dot(behind, newForward) +
                         oldForward * (slideFrom + (slideTo - slideFrom) * turned) + Vector3{0, up, 0};
        Vector3 crowd = leader + Vector3{0, 1, 0};
        _sights.push_back({camera, crowd, Around(camera, crowd)});
        leader += forward * (t < TurnSeconds ? TurnRunSpeed : AfterTurnSpeed) * Step;
    }
}

std::vector<StreetScenery::Building> StreetScenery::Beside(Vector3 anchor, float heading) const {
    std::vector<Building> kept;
    for (const Place& place : Places) {
        Vector3 foot = TrackGeometry::Along(anchor, heading, place.along, place.lane, Foot);
        Vector3 half{place.halfWidth, 0, place.halfWidth};
        BoundingBox building =
            BoundingBox::FromMinMax(foot - half, foot + half + Vector3{0, place.top - Foot, 0});
        if (Clear(building)) kept.push_back({place.look, foot, heading});
    }
    return kept;
}

bool StreetScenery::Clear(const BoundingBox& building) const {
    for (const BoundingBox& road : _roads)
        if (building.Intersects(road)) return false;
    BoundingBox wide = building;
    wide.extents += Vector3{SightClearance, 0, SightClearance};
    for (const Sight& sight : _sights)
        if (wide.Intersects(sight.bounds) && wide.IntersectsSegment(sight.from, sight.to)) return false;
    return true;
}
