#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/time/Time.h"

// Drives one engine's worth of time in the engine's frame order, without an engine:
// fixed steps, update, routines, delayed calls, late update, end of frame.
struct FrameDriver {
    Clock clock;
    RoutineRunner routines{clock};
    InvokeQueue invokes{clock};
    std::function<void()> onFixedStep;
    std::function<void()> onUpdate;
    std::function<void()> onLateUpdate;
    long long frame = 0;  // the number of the frame now running, or of the last one

    void Frame(float dt) {
        ++frame;
        int steps = clock.BeginFrame(dt);
        for (int i = 0; i < steps; ++i) {
            clock.BeginFixedStep();
            if (onFixedStep) onFixedStep();
            clock.EndFixedStep();
            routines.TickAfterFixedStep(clock);
        }
        if (onUpdate) onUpdate();
        routines.Tick(clock);
        invokes.Tick(clock);
        if (onLateUpdate) onLateUpdate();
        routines.TickEndOfFrame(clock);
    }

    void Frames(int count, float dt) {
        for (int i = 0; i < count; ++i) Frame(dt);
    }
};

// Counts destructions, to prove a routine's frame is destroyed exactly once.
struct DestructionCounter {
    int* count;
    explicit DestructionCounter(int* destroyed) : count(destroyed) {}
    DestructionCounter(const DestructionCounter&) = delete;
    DestructionCounter& operator=(const DestructionCounter&) = delete;
    ~DestructionCounter() { ++*count; }
};

using Trace = std::vector<std::string>;
