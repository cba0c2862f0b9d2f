#pragma once
#include <cstddef>

// What a track may ask for. Every bound is ten times or more what a real level uses (the
// longest segment is 333, the longest level about 2000 with a few hundred items), so only
// a broken or hostile file meets one; each keeps a compile under a second and a few
// megabytes, and keeps every number exact in the floats the compiler walks in.
struct TrackLimits {
    static constexpr float MaxSegmentLength = 10000;
    static constexpr float MaxTrackLength = 20000;  // all segments together
    static constexpr size_t MaxItems = 10000;       // `at` lines in the whole file
    static constexpr size_t MaxFileBytes = 1 << 20;
    // Sideways, up and around, an item stays near its road.
    static constexpr float MaxUp = 1000;
    static constexpr float MaxYaw = 360;
    static constexpr float MaxCenterPos = 1000;
    static constexpr float MaxMoveSpeed = 10000;
    static constexpr int MaxEnemeyType = 999;
    static constexpr int MaxEndGold = 1000000000;
};
