#pragma once
#include "platform/anim/RigSkeleton.h"

// The built-in things a character can wear over its body, by number (the template field
// CharacterRig::wear): 0 headband, 1 cap, 2 hair, 3 horns, 4 cape, 5 helmet, 6 backpack,
// 7 crown. Each is a low-polygon mesh made round the part it sits on, in that part's unit
// space, with a lower one for the bodies baked for far characters.
class RigWear {
public:
    static constexpr int Count = 8;

    static bool Valid(int wear) { return wear >= 0 && wear < Count; }
    // The mesh's name (the far one when `low`); nullptr outside 0..Count-1.
    static const char* Mesh(int wear, bool low);
    // The part it is placed with: the head, or the torso for a cape and a backpack.
    static RigPart Bone(int wear);
};
