#pragma once
// Animators (state machines driven by named parameters), steady motions, the character rig.
//
//   Animator {"controller": "Velkarn/Anim/Stickman", "speed": 1, "unscaledTime": false}
//     SetInteger("State", 3) / GetInteger, SetFloat / GetFloat, SetBool("tiao", true) /
//     GetBool, SetTrigger("Hit") / ResetTrigger, HasParameter;
//     Play("Run"), CurrentStateName(), IsInState, NormalizedTime(), CurrentStateLength().
//   Unknown names (or the wrong type) are ignored with one warning per controller and name.
//
//   Controller files: assets/<path>.controller, JSON:
//     {"parameters": {"State": "int", "tiao": "bool", "Speed": {"type": "float", "default": 1},
//                     "Hit": "trigger"},
//      "states": [{"name": "Idle", "length": 1, "loop": true, "speed": 1}, {"name": "Run"}],
//      "entry": "Idle",                                    (default: the first state)
//      "transitions": [{"from": "*", "to": "Run", "when": ["State == 3"]},
//                      {"from": "Idle", "to": "Jump", "when": ["tiao", "Speed > 0.5"]},
//                      {"from": "Jump", "to": "Run", "exitTime": 1}]}
//   Conditions: "flag" / "!flag" (bool), "trigger", "n == 3" / "n != 3" (int),
//   "x > 0.5" / "x < 0.5" (int or float); all of a transition's must hold, and its
//   "exitTime" (normalized) must be reached. "from": "*" is any state (never itself).
//   Transitions are instant; each frame takes at most one, any-state ones first.
//
//   AnimatorSystem (engine system, phase 6) moves every enabled animator on each frame.
//
// Steady motions, in Update:
//   Mover {"velocity": [0, 0, -8], "wrapLength": 120, "wrapEnd": 10, "unscaledTime": false}
//     moves in the parent's space; past wrapEnd along its motion it goes back by wrapLength,
//     so pieces sharing the two numbers stream past endlessly (a scrolling track).
//   Spinner {"degreesPerSecond": [0, 90, 0], "unscaledTime": false}   turns about its own axes
//
// Characters: CharacterRig (CharacterRig.h) poses a stickman from the animator's "State".
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/anim/AnimatorControllerRef.h"
#include "platform/anim/AnimatorSystem.h"
#include "platform/anim/Mover.h"
#include "platform/anim/Spinner.h"
