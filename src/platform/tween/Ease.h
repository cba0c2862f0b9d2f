#pragma once
#include <cstdint>

// The shape of a tween's motion over its time. In eases start slow, Out eases end slow,
// InOut do both; Back overshoots, Elastic springs, Bounce bounces off the end.
enum class Ease : uint8_t {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
};

// A tween that is given no ease decelerates into its end, which reads as natural for
// almost everything the game moves; pass Ease::Linear for counters and steady spins.
inline constexpr Ease DefaultEase = Ease::OutQuad;

// Progress at time t of 0..1: exactly 0 for t <= 0 and exactly 1 for t >= 1, so a tween
// lands on its end value; Back and Elastic leave 0..1 in between.
float Evaluate(Ease ease, float t);
