#pragma once
#include "platform/core/Behaviour.h"
#include "platform/time/Time.h"

// A track prop that moves by frame time. It moves on the 60 Hz frames a longer frame
// replays between its steps too (Engine), so the steps meet it where a 60 Hz game's steps
// did; a frame that replays none moves it by its own length.
class ReferenceFrameMover : public Behaviour {
public:
    void ReferenceFrameUpdate() final { Move(Time::DeltaTime()); }
    void Update() final { Move(Time::UnreplayedDeltaTime()); }

protected:
    virtual void Move(float dt) = 0;
};
