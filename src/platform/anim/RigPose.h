#pragma once

// What a rigged character is doing, as its rig draws it.
enum class RigAction {
    Idle,    // standing, breathing
    Run,     // running with the arms pumping
    Aim,     // standing with the weapon up
    RunAim,  // running and shooting: legs run, the weapon stays up and kicks
    Cheer,   // arms up, hopping (a won level)
    Jump,    // knees tucked, arms up
    Fall,    // falls over backwards and stays down (death)
};

// How the hands hold what they carry.
enum class RigGrip {
    None,
    Rifle,    // one hand on the grip, the other under the barrel, at the shoulder
    Shotgun,  // the same lower, with a heavier kick
    Heavy,    // a big gun held at the hip with both hands, a fast shudder when firing
    Bomb,     // both hands holding a bomb over the head
};

// Which character the rig draws; the template field "kind" takes the number.
enum class RigKind { Stickman = 0, Enemy = 1, Bomber = 2, Boss = 3 };

struct RigPose {
    RigAction action = RigAction::Idle;
    RigGrip grip = RigGrip::None;

    // The pose the animator's integer "State" (and its bool "tiao") asks of a character:
    // stickmen 0/1/2 stand with a rifle, shotgun or heavy gun, 3/4/5 run and shoot with a
    // rifle, heavy gun or shotgun, 6 cheer; enemies 0 run, 1 fall, 2 stand, and jump
    // while "tiao" holds. Any other value stands (stickmen keep a rifle).
    static RigPose ForState(RigKind kind, int state, bool jumping);

    friend bool operator==(const RigPose&, const RigPose&) = default;
};

// The built-in weapon models by weapon number 0..7 (water gun, submachine gun, shotgun,
// Gatling, pulse gun, carbine, machine gun, rocket launcher); nullptr outside.
const char* RigWeaponMesh(int weapon);
const char* RigActionName(RigAction action);
