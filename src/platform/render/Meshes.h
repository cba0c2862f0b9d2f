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
//
// The look's meshes. Sub-meshes, where a piece has several, take one material each in
// the order given. Sizes are in units at scale 1.
//   Character rig parts, unit sized (CharacterRig scales them): "rig/bead" (head, diameter
//   1, centred), "rig/chest" (torso, 1 x 1 from the hips up, 0.8 x 0.7 at the bottom),
//   "rig/stick" (limb, thickness 1, length 1 from the joint down), and their few-vertex
//   versions for baked far bodies "rig/beadLow", "rig/chestLow", "rig/stickLow";
//   "blobShadow" (a 1 x 1 quad flat on the ground facing up, uv 0..1: with a transparent
//   material whose "_Softness" is 1 it is the soft shadow disc).
//   Weapons, held at the origin (the hand) and pointing along +Z, about 0.4-0.9 long:
//   "weapon/waterGun", "weapon/submachine", "weapon/shotgun", "weapon/gatling",
//   "weapon/pulse", "weapon/carbine", "weapon/machineGun", "weapon/rocket" (0 the body,
//   1 the metal), "weapon/low" (one box). Props: "prop/bomb" (diameter 1; 0 shell, 1 fuse),
//   "prop/bullet" (0.3 long along +Z, centred).
//   Track: "track/road" (1 x 1 piece, top at y 0 on a 0.3 deep platform; 0 the road,
//   1 the platform and the raised rims along both edges; scale it to the track's size),
//   "gate/frame" (3 wide, 3 high on the ground: 0 posts and beam, 1 the see-through panel),
//   "gate/board" (number board 1.6 x 0.9 facing -Z, centred: 0 the face, 1 its frame),
//   "barrier/wall" (1 x 1 x 1 block on the ground with a bevelled top), "barrier/fence"
//   (2 wide, 0.9 high: 0 posts, 1 rails).
//   Obstacles: "obstacle/blade" (saw of diameter 1 upright in XY, teeth round it; 1 hub),
//   "obstacle/fan" (four blades turning in XY, 1.6 across; 1 hub), "obstacle/hammer" and
//   "obstacle/mallet" (swinging from the origin, the head 1.7 below: 0 handle, 1 head),
//   "obstacle/pendulum" (a ball hanging 2.2 below the origin: 0 rod, 1 ball),
//   "obstacle/ironBall" (diameter 1 with spikes: 1 the spikes), "obstacle/millstone"
//   (diameter 1, rolling along Z, a hole through it), "obstacle/pinball" (a bumper 1
//   across, 0.5 high: 1 its top ring), "obstacle/column" (post 2 high turning about Y:
//   1 its two arms, 2.4 long), "obstacle/trapdoor" (1 x 1 door in the floor, top at 0,
//   hinged at z -0.5: 1 the frame), "obstacle/footbridge" (planks 1 wide, 4 long along Z:
//   1 the rails).
//   Scenery: "car" (2 long facing +Z: 0 body, 1 cabin, 2 wheels), "building/block"
//   (1 x 1 x 1 on the ground: 1 window bands and roof rim), "building/tower" (3 high,
//   1 roof), "scenery/tree" and "scenery/pine" (2 high: 0 crown, 1 trunk), "scenery/hill"
//   (1 across, half in the ground), "scenery/cloud", "scenery/rock".
// Built once per engine, on first use; the same mesh every time.
class Meshes {
public:
    // nullptr when there is no mesh of that name.
    static std::shared_ptr<const Mesh> Get(std::string_view name);
    static bool Has(std::string_view name);
    static const std::vector<std::string>& Names();
};
