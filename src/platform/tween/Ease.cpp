/*
 * Maps a tween's time to its progress. Evaluate pins both ends, then sends the ease to the helper
 * for its family, so the helpers only see t strictly between 0 and 1. The In, Out and InOut forms
 * of a family are built from the same curve, turned round or halved.
 */
#include "platform/tween/Ease.h"

#include <cmath>

namespace {

constexpr float Pi = 3.14159265358979f;
constexpr float BackOvershoot = 1.70158f;
constexpr float BackOvershootInOut = BackOvershoot * 1.525f;
constexpr float ElasticPeriod = 2 * Pi / 3;
constexpr float ElasticPeriodInOut = 2 * Pi / 4.5f;

// Four parabolas with the same steepness. The first climbs from 0 to 1 at t = 1/2.75; the later
// ones dip to 0.75, 0.9375 and 0.984375 and meet at 1.
float OutBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        // Moves t to the middle of its arc. At the arc's end, t = 2/2.75, this leaves 0.5/2.75,
        // which gives 0.25 + 0.75 = 1.
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// Multiplied out rather than std::pow: the default ease runs for every tween every frame.
float Power(float x, int n) {
    // Starts at x, so n must be at least 1.
    float result = x;
    for (int i = 1; i < n; ++i) result *= x;
    return result;
}

// The power families share one shape: In is t^n, Out mirrors it, InOut joins the two halves.
float InPower(float t, int n) {
    return Power(t, n);
}
float OutPower(float t, int n) {
    return 1 - Power(1 - t, n);
}
float InOutPower(float t, int n) {
    // For n = 2, t = 0.25 gives 0.5 squared / 2 = 0.125, and t = 0.75 gives 1 - 0.125 = 0.875.
    return t < 0.5f ? Power(2 * t, n) / 2 : 1 - Power(-2 * t + 2, n) / 2;
}

float BackFamily(Ease ease, float t) {
    constexpr float c1 = BackOvershoot, c3 = BackOvershoot + 1;
    constexpr float c2 = BackOvershootInOut;
    switch (ease) {
        case Ease::InBack: return c3 * t * t * t - c1 * t * t;
        // The squared term outweighs the cubed one near the end, which carries the curve past 1: t
        // = 0.5 gives 1 - 0.338 + 0.425, about 1.088.
        case Ease::OutBack: return 1 + c3 * std::pow(t - 1, 3.0f) + c1 * std::pow(t - 1, 2.0f);
        default:
            // Reached for InOutBack; both halves give 0.5 at t = 0.5, so they join without a jump.
            return t < 0.5f ? (std::pow(2 * t, 2.0f) * ((c2 + 1) * 2 * t - c2)) / 2
                            : (std::pow(2 * t - 2, 2.0f) * ((c2 + 1) * (t * 2 - 2) + c2) + 2) / 2;
    }
}

float ElasticFamily(Ease ease, float t) {
    switch (ease) {
        case Ease::InElastic:
            // The power doubles every 0.1 of t while the sine repeats every 0.3, so the swings
            // grow towards the end.
            return -std::pow(2.0f, 10 * t - 10) * std::sin((t * 10 - 10.75f) * ElasticPeriod);
        case Ease::OutElastic:
            return std::pow(2.0f, -10 * t) * std::sin((t * 10 - 0.75f) * ElasticPeriod) + 1;
        default: {
            // At t = 0.5 the sine is -1 and both powers are 1, so either half gives 0.5.
            float wave = std::sin((20 * t - 11.125f) * ElasticPeriodInOut);
            return t < 0.5f ? -(std::pow(2.0f, 20 * t - 10) * wave) / 2
                            : (std::pow(2.0f, -20 * t + 10) * wave) / 2 + 1;
        }
    }
}

float OtherFamilies(Ease ease, float t) {
    switch (ease) {
        case Ease::InSine: return 1 - std::cos(t * Pi / 2);
        case Ease::OutSine: return std::sin(t * Pi / 2);
        case Ease::InOutSine: return -(std::cos(Pi * t) - 1) / 2;
        case Ease::InBounce: return 1 - OutBounce(1 - t);
        case Ease::OutBounce: return OutBounce(t);
        case Ease::InOutBounce:
            // Each half runs a whole bounce at double speed: t = 0.75 gives (1 + OutBounce(0.5)) /
            // 2, about 0.883.
            return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
        case Ease::InExpo: return std::pow(2.0f, 10 * t - 10);
        case Ease::OutExpo: return 1 - std::pow(2.0f, -10 * t);
        case Ease::InOutExpo:
            return t < 0.5f ? std::pow(2.0f, 20 * t - 10) / 2 : (2 - std::pow(2.0f, -20 * t + 10)) / 2;
        case Ease::InCirc: return 1 - std::sqrt(1 - t * t);
        // The root's argument cannot go negative while t stays within 0..1, which Evaluate
        // ensures.
        case Ease::OutCirc: return std::sqrt(1 - (t - 1) * (t - 1));
        case Ease::InOutCirc:
            return t < 0.5f ? (1 - std::sqrt(1 - 4 * t * t)) / 2
                            : (std::sqrt(1 - std::pow(-2 * t + 2, 2.0f)) + 1) / 2;
        // Every named ease is handled before this, so only a value outside the enum ends up here,
        // as linear.
        default: return t;
    }
}

}  // namespace

float Evaluate(Ease ease, float t) {
    // The ends are pinned rather than computed: Expo and Elastic miss them by a hair.
    if (!(t > 0)) return 0;
    // Anything not above 0, NaN included, has already returned 0.
    if (t >= 1) return 1;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InQuad: return InPower(t, 2);
        case Ease::OutQuad: return OutPower(t, 2);
        case Ease::InOutQuad: return InOutPower(t, 2);
        case Ease::InCubic: return InPower(t, 3);
        case Ease::OutCubic: return OutPower(t, 3);
        case Ease::InOutCubic: return InOutPower(t, 3);
        case Ease::InQuart: return InPower(t, 4);
        case Ease::OutQuart: return OutPower(t, 4);
        case Ease::InOutQuart: return InOutPower(t, 4);
        case Ease::InBack:
        case Ease::OutBack:
        case Ease::InOutBack: return BackFamily(ease, t);
        case Ease::InElastic:
        case Ease::OutElastic:
        case Ease::InOutElastic: return ElasticFamily(ease, t);
        default: return OtherFamilies(ease, t);
    }
}
