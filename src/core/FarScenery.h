#pragma once
#include <array>
#include <string>
#include <vector>

#include "platform/math/Math.h"

class Collider;
class Renderer;

// What a level builds beside the road for the eye alone: the street's blocks and towers,
// on the far-scenery layers 10 and 16. Nothing the player has to see or meet stands on
// them (gates, obstacles, enemies, pickups and the road itself are on other layers), so
// scenery may be hidden when it stands between the camera and the crowd.
//
// A street combined into one mesh (MyMesh) is judged building by building: a piece is a
// plain renderer, or one drawn sub-mesh of a combined one, standing where its source
// building stood (Mesh::SourceBounds).
//
//   std::vector<FarScenery::Piece> inTheWay;
//   FarScenery::PiecesOn(camera, crowd, 0.5f, inTheWay);
//   std::string what = FarScenery::OnLine(camera, crowd);   // "" when nothing drawn is in the way
class FarScenery {
public:
    static constexpr std::array<int, 2> Layers{10, 16};
    static constexpr float CullDistance = 50;  // they are not drawn farther than this

    struct Piece {
        Renderer* renderer;
        int subMesh;  // WholeRenderer for a plain renderer
        bool operator==(const Piece&) const = default;
    };
    static constexpr int WholeRenderer = -1;

    static bool OnLayer(int layer);
    // The drawn scenery pieces whose bounds, grown by `margin`, the line from `from` to
    // `to` passes through, into `found` (emptied first).
    static void PiecesOn(Vector3 from, Vector3 to, float margin, std::vector<Piece>& found);
    static bool Crosses(const Piece& piece, Vector3 from, Vector3 to, float margin);
    // The first scenery collider on the line, or nullptr.
    static Collider* ColliderOn(Vector3 from, Vector3 to);
    // The name of a drawn scenery object or a scenery collider on the line; "" when none is.
    static std::string OnLine(Vector3 from, Vector3 to);
};
