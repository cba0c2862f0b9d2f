#pragma once
#include <string>

#include "platform/math/Math.h"

// Where a track's pieces lie in the world. Headings are the yaw of the run direction in
// degrees: 0 runs along +Z (the turn marker "上"), 90 along +X ("右"), 180 along -Z ("下"),
// -90 along -X ("左"). A lane is a sideways offset, + to the runner's right.
class TrackGeometry {
public:
    static constexpr float RoadWidth = 8;
    // The run driver turns at 500 (10 units a second at the 0.02 s step) for 1.3 s: a
    // quarter circle of radius 13 / (pi / 2). Its marker stands that far before the corner,
    // less the leader's capsule radius and half the marker's depth, so that the leader
    // comes out of the turn on the next segment's centre line.
    static constexpr float TurnRadius = 8.28f;
    static constexpr float TurnLead = TurnRadius - 0.75f;
    // A second marker within 5 s of a turn is ignored: after the turn (1.3 s at 10 a
    // second) the crowd runs at 200 (4 a second), so two turns need this much road between
    // their corners.
    static constexpr float MinTurnToTurn = 36;

    static Vector3 Forward(float heading);
    static Vector3 Right(float heading);
    // The point `distance` along a segment that starts at `start` with `heading`, `lane` aside.
    static Vector3 Along(Vector3 start, float heading, float distance, float lane, float up = 0);
    // The heading after a turn ("left", "right" turn from `heading`; the characters name the
    // new heading itself), folded into -90, 0, 90, 180.
    static float Turned(float heading, const std::string& turn);
    // The marker name of a heading: "上", "右", "下" or "左".
    static std::string MarkerName(float heading);
    static float Fold(float degrees);
};
