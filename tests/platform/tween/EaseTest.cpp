/*
 * Checks the easing curves by sampling Evaluate: exact ends, values worked out by hand at one half
 * and one quarter, and the relations between the In, Out and InOut curve of each family. Loops
 * over the list of eases cover what holds for each curve, while tables hold what differs. Failure
 * messages show an ease as its number in the enum.
 */
#include <gtest/gtest.h>

#include <iterator>
#include <vector>

#include "platform/tween/Ease.h"

namespace {

// Written out by hand, so a new ease has to be added here or the loops below will pass over it.
const std::vector<Ease> AllEases = {
    Ease::Linear,       Ease::InSine,   Ease::OutSine,   Ease::InOutSine,   Ease::InQuad,    Ease::OutQuad,
    Ease::InOutQuad,    Ease::InCubic,  Ease::OutCubic,  Ease::InOutCubic,  Ease::InQuart,   Ease::OutQuart,
    Ease::InOutQuart,   Ease::InBack,   Ease::OutBack,   Ease::InOutBack,   Ease::InElastic, Ease::OutElastic,
    Ease::InOutElastic, Ease::InBounce, Ease::OutBounce, Ease::InOutBounce, Ease::InExpo,    Ease::OutExpo,
    Ease::InOutExpo,    Ease::InCirc,   Ease::OutCirc,   Ease::InOutCirc,
};

struct Family {
    Ease in, out, inOut;
    // When true, InOut is the In curve at half size followed by the Out curve at half size, and
    // the mirror test checks it against them.
    bool inOutIsHalves;  // Back and Elastic shape their InOut with their own constants
};

const Family Families[] = {
    {Ease::InSine, Ease::OutSine, Ease::InOutSine, true},
    {Ease::InQuad, Ease::OutQuad, Ease::InOutQuad, true},
    {Ease::InCubic, Ease::OutCubic, Ease::InOutCubic, true},
    {Ease::InQuart, Ease::OutQuart, Ease::InOutQuart, true},
    {Ease::InBack, Ease::OutBack, Ease::InOutBack, false},
    {Ease::InElastic, Ease::OutElastic, Ease::InOutElastic, false},
    {Ease::InBounce, Ease::OutBounce, Ease::InOutBounce, true},
    {Ease::InExpo, Ease::OutExpo, Ease::InOutExpo, true},
    {Ease::InCirc, Ease::OutCirc, Ease::InOutCirc, true},
};

}  // namespace

TEST(Ease, EndsAreExactAndTimeOutsideIsClamped) {
    for (Ease ease : AllEases) {
        SCOPED_TRACE(static_cast<int>(ease));
        // Compared exactly, not within a tolerance, so that a finished movement lands on its end
        // value.
        EXPECT_EQ(Evaluate(ease, 0), 0.0f);
        EXPECT_EQ(Evaluate(ease, 1), 1.0f);
        EXPECT_EQ(Evaluate(ease, -0.5f), 0.0f);
        EXPECT_EQ(Evaluate(ease, 1.5f), 1.0f);
    }
}

TEST(Ease, MidpointsMatchTheirCurves) {
    // By hand from each curve's formula at t = 0.5 (Back: c1 = 1.70158; Elastic: a third
    // and 2/9 of a turn per unit; Bounce: 7.5625 over 2.75).
    struct Case {
        Ease ease;
        float half;
    };
    const Case cases[] = {
        {Ease::Linear, 0.5f},       {Ease::InSine, 0.29289322f},   {Ease::OutSine, 0.70710678f},
        {Ease::InOutSine, 0.5f},    {Ease::InQuad, 0.25f},         {Ease::OutQuad, 0.75f},
        {Ease::InOutQuad, 0.5f},    {Ease::InCubic, 0.125f},       {Ease::OutCubic, 0.875f},
        {Ease::InOutCubic, 0.5f},   {Ease::InQuart, 0.0625f},      {Ease::OutQuart, 0.9375f},
        {Ease::InOutQuart, 0.5f},   {Ease::InBack, -0.0876975f},   {Ease::OutBack, 1.0876975f},
        {Ease::InOutBack, 0.5f},    {Ease::InElastic, -0.015625f}, {Ease::OutElastic, 1.015625f},
        {Ease::InOutElastic, 0.5f}, {Ease::InBounce, 0.234375f},   {Ease::OutBounce, 0.765625f},
        {Ease::InOutBounce, 0.5f},  {Ease::InExpo, 0.03125f},      {Ease::OutExpo, 0.96875f},
        {Ease::InOutExpo, 0.5f},    {Ease::InCirc, 0.13397460f},   {Ease::OutCirc, 0.86602540f},
        {Ease::InOutCirc, 0.5f},
    };
    // Catches an ease that was added to the list without a midpoint here. It compares only the
    // counts, so a row entered twice could hide a missing one.
    ASSERT_EQ(std::size(cases), AllEases.size());
    for (const Case& c : cases)
        EXPECT_NEAR(Evaluate(c.ease, 0.5f), c.half, 1e-5f) << static_cast<int>(c.ease);
}

// Every InOut curve passes through 0.5 at its midpoint, so that value says nothing about its
// shape.
TEST(Ease, QuarterPointsOfTheInOutHalves) {
    // The midpoints above cannot tell an InOut's halves apart; a quarter in can.
    struct Case {
        Ease ease;
        float quarter;
    };
    const Case cases[] = {
        {Ease::InOutQuad, 0.125f},          // 2 t^2
        {Ease::InOutCubic, 0.0625f},        // 4 t^3
        {Ease::InOutQuart, 0.03125f},       // 8 t^4
        {Ease::InOutSine, 0.14644661f},     // (1 - cos(pi / 4)) / 2
        {Ease::InOutBack, -0.09968184f},    // (0.5^2 (3.5949095 * 0.5 - 2.5949095)) / 2
        {Ease::InOutElastic, 0.01196944f},  // -(2^-5 sin(-6.125 * 80 deg)) / 2 = (1/32)(0.76604444) / 2
        {Ease::InOutBounce, 0.1171875f},    // (1 - OutBounce(0.5)) / 2
        {Ease::InOutExpo, 0.015625f},       // 2^-5 / 2
        {Ease::InOutCirc, 0.0669873f},      // (1 - sqrt(0.75)) / 2
    };
    for (const Case& c : cases)
        EXPECT_NEAR(Evaluate(c.ease, 0.25f), c.quarter, 1e-5f) << static_cast<int>(c.ease);
}

TEST(Ease, OutMirrorsInAndInOutJoinsTheHalves) {
    for (const Family& f : Families) {
        SCOPED_TRACE(static_cast<int>(f.in));
        for (int i = 0; i <= 20; ++i) {
            float t = i / 20.0f;
            // Out is In turned half way round. For the quadratic at 0.25, In(0.75) is 0.5625, so
            // Out must be 0.4375.
            EXPECT_NEAR(Evaluate(f.out, t), 1 - Evaluate(f.in, 1 - t), 1e-5f) << "t = " << t;
            if (!f.inOutIsHalves) continue;
            // Each half runs at double speed and half height. For the quadratic at 0.75, Out(0.5)
            // is 0.75, so the result is 0.5 + 0.375 = 0.875.
            float expected = t < 0.5f ? Evaluate(f.in, 2 * t) / 2 : 0.5f + Evaluate(f.out, 2 * t - 1) / 2;
            EXPECT_NEAR(Evaluate(f.inOut, t), expected, 1e-5f) << "t = " << t;
        }
    }
}

TEST(Ease, OnlyBackAndElasticLeaveTheUnitRange) {
    for (Ease ease : AllEases) {
        bool overshoots = false;
        for (int i = 0; i <= 100; ++i) {
            float p = Evaluate(ease, i / 100.0f);
            // The small margin keeps rounding near 0 and 1 from counting as an overshoot. One
            // sample outside the range is enough to mark the curve.
            overshoots |= p < -1e-6f || p > 1 + 1e-6f;
        }
        bool expected = ease == Ease::InBack || ease == Ease::OutBack || ease == Ease::InOutBack ||
                        ease == Ease::InElastic || ease == Ease::OutElastic || ease == Ease::InOutElastic;
        EXPECT_EQ(overshoots, expected) << static_cast<int>(ease);
    }
}
