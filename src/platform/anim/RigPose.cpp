/*
 * Maps the animator's numbers to an action and grip, and weapon numbers and actions to names, by
 * fixed tables that keep no state.
 */
#include "platform/anim/RigPose.h"

#include <iterator>

RigPose RigPose::ForState(RigKind kind, int state, bool jumping) {
    // Stickmen return from this switch whatever `jumping` says.
    if (kind == RigKind::Stickman) {
        switch (state) {
            case 1: return {RigAction::Aim, RigGrip::Shotgun};
            case 2: return {RigAction::Aim, RigGrip::Heavy};
            case 3: return {RigAction::RunAim, RigGrip::Rifle};
            case 4: return {RigAction::RunAim, RigGrip::Heavy};
            case 5: return {RigAction::RunAim, RigGrip::Shotgun};
            case 6: return {RigAction::Cheer, RigGrip::None};
            default: return {RigAction::Aim, RigGrip::Rifle};
        }
    }
    RigGrip carried = kind == RigKind::Bomber ? RigGrip::Bomb : RigGrip::None;
    // Tested before `jumping`, so a character in state 1 falls even while the jump flag is set;
    // the fall also empties a bomber's hands, while its other poses keep the bomb.
    if (state == 1) return {RigAction::Fall, RigGrip::None};
    if (jumping) return {RigAction::Jump, carried};
    if (state == 0) return {RigAction::Run, carried};
    return {RigAction::Idle, carried};
}

const char* RigWeaponMesh(int weapon) {
    static const char* const meshes[] = {"weapon/waterGun",   "weapon/submachine", "weapon/shotgun",
                                         "weapon/gatling",    "weapon/pulse",      "weapon/carbine",
                                         "weapon/machineGun", "weapon/rocket"};
    // The range check comes first, so -1 or 8 gives nullptr instead of reading outside the table.
    return weapon >= 0 && weapon < int(std::size(meshes)) ? meshes[weapon] : nullptr;
}

const char* RigActionName(RigAction action) {
    switch (action) {
        case RigAction::Idle: return "Idle";
        case RigAction::Run: return "Run";
        case RigAction::Aim: return "Aim";
        case RigAction::RunAim: return "RunAim";
        case RigAction::Cheer: return "Cheer";
        case RigAction::Jump: return "Jump";
        case RigAction::Fall: return "Fall";
    }
    // Reached only by a value cast from outside the enum.
    return "?";
}
