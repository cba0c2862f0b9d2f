#pragma once
#include "platform/core/Behaviour.h"

// The finish line: the first touch of the crowd (layer 19) puts the level into its end
// phase (LevelManger IsEnd, CameraIsEnd, PlayerIsEnd: the stickmen walk to their end
// places and the camera to its end view), hides the crowd-size label and removes the line.
class EndpointJudgment : public Behaviour {
public:
    static constexpr int CrowdLayer = 19;

    void OnTriggerEnter(Collider& other) override;

private:
    bool _crossed = false;  // the line lingers to the frame's end; later touches change nothing
};
