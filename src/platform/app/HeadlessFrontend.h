#pragma once
#include "platform/app/Frontend.h"

// Fixed frames of 1/fps seconds, no window, no waiting: the same run gives the same
// frames on any machine, which is what tests and recorded scripts need.
class HeadlessFrontend : public Frontend {
public:
    explicit HeadlessFrontend(int fps);

    float BeginFrame() override { return _frameTime; }
    bool EndFrame() override { return true; }
    bool HasRenderer() const override { return false; }
    std::optional<int> FixedFrameRate() const override { return _fps; }

private:
    int _fps;
    float _frameTime;
};
