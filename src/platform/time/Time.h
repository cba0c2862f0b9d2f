#pragma once
// Time, routines and delayed calls: the engine layer's time module.
//
//   Clock         one per engine. BeginFrame(dt) clamps dt to 0.2 s, scales it, returns the
//                 fixed steps owed (0.02 s each, at most 10 a frame); GameTime, UnscaledTime,
//                 FixedTime, FrameCount, TimeScale.
//   Time          the static facade the game reads: Time::DeltaTime() is the fixed step
//                 inside a fixed step and the scaled frame time elsewhere.
//   Routine       a coroutine: `Routine Blink() { co_await WaitForSeconds(0.5f); ... }`.
//                 Waits: WaitForSeconds (game time, stalls at time scale 0),
//                 WaitForSecondsRealtime, NextFrame, WaitUntil, WaitWhile,
//                 WaitForEndOfFrame, WaitForFixedUpdate, another Routine (run as a child)
//                 or a RoutineHandle (wait for a routine started elsewhere).
//   RoutineRunner one per engine: Start(routine, owner), Stop, StopAll(owner), Tick in the
//                 routine phase, TickEndOfFrame, TickAfterFixedStep.
//   InvokeQueue   one per engine: Invoke / InvokeRepeating a named call of an owner on game
//                 time, CancelInvoke, IsInvoking, Tick after the routines.
//   FrameRate     rules balanced as "so much a frame" at 60 Hz, kept at any frame rate:
//                 ReferenceFrames(dt), ReferenceWait(seconds).
//
// Owners are opaque keys (the behaviour's address); this module knows nothing of objects.
#include "platform/time/Clock.h"
#include "platform/time/FrameRate.h"
#include "platform/time/InvokeQueue.h"
#include "platform/time/Routine.h"

// Reads the current engine clock. Without one (a test that made no engine) time stands
// still at 0 and setting the scale is an error.
class Time {
public:
    static float DeltaTime();
    // Update's share of the frame for a rule that also moves in ReferenceFrameUpdate: the
    // frame's time less the 60 Hz frames replayed between its steps (all of it at 60 Hz).
    static float UnreplayedDeltaTime();
    static float UnscaledDeltaTime();
    static float FixedDeltaTime();
    static float TimeScale();
    static void SetTimeScale(float scale);
    // Game time; inside a fixed step, the time of that step, so physics code compares
    // against the same timeline it moves on.
    static float GetTime();
    static float UnscaledTime();
    static long long FrameCount();
};
