#pragma once
#include <string>
#include <vector>

#include "platform/math/Math.h"
#include "platform/render/BoundingBox.h"

// The buildings beside a level's road. Every floor anchor offers the street's four places
// (a block and a tower on each side); a place is kept only when its building stands clear
// of every road of the level (near a corner the next road passes beside the old one) and
// of every line the camera looks along at the crowd while it swings round a corner. The
// turns are followed the way the run driver and the camera take them, for a crowd on the
// road's middle and on either edge.
//
//   StreetScenery street;
//   street.AddRoad(start, heading, -2, 60);   // every segment's road first
//   street.AddTurn(corner, 0, 90);            // then every corner
//   for (const StreetScenery::Building& b : street.Beside(anchor, heading)) ...
class StreetScenery {
public:
    // How the camera rides behind the leader (the Main scene's camera rig) and how the run
    // driver turns: what the corners are cleared for.
    static constexpr float CameraBehind = 12;
    static constexpr float CameraUp = 11.22f;
    static constexpr float CameraTurnUp = 13;
    static constexpr float CameraSlideAhead = 6.5f;  // the point ahead of the leader it slides to
    static constexpr float TurnSeconds = 1.3f;
    static constexpr float TurnRunSpeed = 10;   // units a second while turning
    static constexpr float AfterTurnSpeed = 4;  // and once the turn is done
    // How far from the road's edge, and from the camera's lines, a building keeps.
    static constexpr float RoadClearance = 2;
    static constexpr float SightClearance = 1;

    struct Building {
        std::string look;  // the template under Velkarn/Scenery/
        Vector3 position;  // of its foot
        float yaw;
    };

    // A segment's road from `from` to `to` along the line from `start` on `heading`.
    void AddRoad(Vector3 start, float heading, float from, float to);
    // A corner of the track where the heading turns from `heading` to `next`.
    void AddTurn(Vector3 corner, float heading, float next);
    // The buildings of the floor anchor at `anchor` on `heading` that stand clear.
    std::vector<Building> Beside(Vector3 anchor, float heading) const;

    // The lines from the camera to the crowd at the corners, as followed.
    struct Sight {
        Vector3 from, to;
        BoundingBox bounds;
    };
    const std::vector<Sight>& Sights() const { return _sights; }

private:
    bool Clear(const BoundingBox& building) const;
    void FollowTurn(Vector3 corner, float heading, float next, float lane);

    std::vector<BoundingBox> _roads;
    std::vector<Sight> _sights;
};
