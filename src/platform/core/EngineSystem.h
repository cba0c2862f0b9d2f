#pragma once

// A service of the engine that takes part in the frame (physics, input and UI,
// tweens, rendering). The engine calls each system's hooks in the order the systems
// were added; a system overrides only the hooks it needs.
class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    virtual void BeforeFixedUpdate() {}  // once per fixed step, before any FixedUpdate
    // First in each 60 Hz frame a longer frame replays between its fixed steps (Engine).
    virtual void BeforeReferenceFrame() {}
    virtual void AfterFixedUpdate() {}  // once per fixed step: the physics step and its contacts
    virtual void BeforeUpdate() {}      // pointer and key events, UI dispatch
    virtual void AfterRoutines() {}     // tweens
    virtual void Render() {}
    virtual void EndOfFrame() {}  // after end-of-frame routines, before destruction
};
