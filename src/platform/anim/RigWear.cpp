/*
 * Turns a wearable's number into a mesh name and a body part; the number indexes both name tables,
 * so they must keep the same order.
 */
#include "platform/anim/RigWear.h"

#include <iterator>

namespace {

const char* const Near[] = {"rig/wear/headband", "rig/wear/cap",    "rig/wear/hair",     "rig/wear/horns",
                            "rig/wear/cape",     "rig/wear/helmet", "rig/wear/backpack", "rig/wear/crown"};
const char* const Far[] = {"rig/wear/headbandLow", "rig/wear/capLow",  "rig/wear/hairLow",
                           "rig/wear/hornsLow",    "rig/wear/capeLow", "rig/wear/helmetLow",
                           "rig/wear/backpackLow", "rig/wear/crownLow"};
static_assert(std::size(Near) == RigWear::Count && std::size(Far) == RigWear::Count);

}  // namespace

const char* RigWear::Mesh(int wear, bool low) {
    if (!Valid(wear)) return nullptr;
    return low ? Far[wear] : Near[wear];
}

// Does no range check: a number outside the range gives the head, so RigBaker::Bake asks Mesh
// first and skips on nullptr.
RigPart RigWear::Bone(int wear) {
    return wear == 4 || wear == 6 ? RigPart::Torso : RigPart::Head;
}
