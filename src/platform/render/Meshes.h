#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/Mesh.h"

// The procedural mesh library, by name. Sizes follow the usual primitives: "box" 1 x 1 x 1
// centred; "sphere" diameter 1; "capsule" and "cylinder" diameter 1, height 2 along Y;
// "plane" 10 x 10 in XZ facing up; "quad" 1 x 1 in XY facing -Z; "cone" diameter 1, height
// 1, base at 0; "ramp" a wedge on the unit square rising from z -0.5 to 1 at z 0.5;
// "ring" a doughnut (outer diameter 1.2) upright in XY; "coin" a disc of diameter 1 and
// thickness 0.1 upright in XY; "gateFrame" two posts and a bar, 3 wide and 3 high on the
// ground. The character rig's parts hang from their joints: "rig/head" (diameter 0.5,
// from the neck up), "rig/torso" (0.5 x 0.7 x 0.3, from the hips up), "rig/limb" (diameter
// 0.16, length 1, from the joint down), "rig/joint" (a ball of diameter 0.2).
// Built once per engine, on first use; the same mesh every time.
class Meshes {
public:
    // nullptr when there is no mesh of that name.
    static std::shared_ptr<const Mesh> Get(std::string_view name);
    static bool Has(std::string_view name);
    static const std::vector<std::string>& Names();
};
