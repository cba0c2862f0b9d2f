#pragma once
#include <vector>

#include "core/FarScenery.h"
#include "platform/core/Ref.h"
#include "platform/math/Math.h"

class Renderer;

// The camera's guard against scenery in its way: whatever far scenery stands on the line
// from the camera to the crowd is hidden, and shown again once the line has left it. The
// level compiler keeps the street clear of the camera's path, so this only catches what a
// run it did not foresee brings between (a crowd steered far off the bot's lines). A plain
// renderer is switched off; of a combined street only the building in the way is left out
// (its sub-meshes), the rest of the street stays.
//
//   fade.Clear(camera.Position(), crowd);   // every frame of a run, once the camera is placed
//   fade.ShowAll();                          // back on the home screen
class SceneryFade {
public:
    // Grown by this much, a building's bounds count as in the way: the crowd around the
    // leader stays in sight too.
    static constexpr float Margin = 0.5f;

    void Clear(Vector3 camera, Vector3 crowd);
    void ShowAll();
    // How many pieces of scenery are hidden now (a renderer, or a sub-mesh of a combined one).
    size_t Hidden() const;

private:
    struct Hiding {
        Ref<Renderer> renderer;
        int subMesh;
    };
    static void Show(const Hiding& hiding, bool shown);

    std::vector<Hiding> _hidden;
    std::vector<FarScenery::Piece> _found;  // kept, so a frame's search allocates nothing once warm
};
