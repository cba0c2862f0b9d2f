/*
 * Tests the seeded Random generator from three sides: that a seed fixes the whole sequence, that
 * the sequence is the exact one pinned here, and that the values drawn keep their ranges and
 * distributions. MixedDraws turns a run of different draws into one vector, so whole sequences can
 * be compared at once. The statistical tests use fixed seeds, so they give the same verdict on
 * each run; their tolerances only have to fit the sequence of that seed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <set>
#include <vector>

#include "platform/math/Math.h"
#include "platform/math/MathAssert.h"

namespace {

// A bit of every kind of draw, so any of them going off the shared sequence shows.
std::vector<float> MixedDraws(Random& random) {
    // Each pass adds twelve floats, four single values and eight coordinates, so a run compares
    // 600 numbers.
    std::vector<float> out;
    for (int i = 0; i < 50; ++i) {
        out.push_back(static_cast<float>(random.Range(-10, 10)));
        out.push_back(random.Range(-1.0f, 1.0f));
        out.push_back(random.Value());
        out.push_back(random.Chance(0.3f) ? 1.0f : 0.0f);
        Vector3 p = random.InsideUnitSphere();
        Vector3 s = random.OnUnitSphere();
        Vector2 c = random.InsideUnitCircle();
        out.insert(out.end(), {p.x, p.y, p.z, s.x, s.y, s.z, c.x, c.y});
    }
    return out;
}

// Both ends of the 64-bit range, a lone low bit, a lone top bit and an ordinary value.
const uint64_t kSeeds[] = {0, 1, 42, uint64_t{1} << 63, UINT64_MAX};

TEST(Random, SameSeedGivesTheSameSequence) {
    for (uint64_t seed : kSeeds) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        Random a(seed), b(seed);
        // One generator runs to its end before the other starts, so state shared between instances
        // would make the vectors differ.
        EXPECT_EQ(MixedDraws(a), MixedDraws(b));
    }
    Random zero(0), one(1);
    EXPECT_NE(MixedDraws(zero), MixedDraws(one));
}

TEST(Random, SeedRestartsTheSequence) {
    Random random(7);
    std::vector<float> first = MixedDraws(random);
    // Seeding after a long run must leave nothing behind, and must match constructing with the
    // same seed.
    random.Seed(7);
    EXPECT_EQ(MixedDraws(random), first);
}

// Pinned so that a change of generator or of a mapping, which would change every level's
// random layout, cannot slip in unnoticed.
TEST(Random, SeedFortyTwoStartsWithKnownValues) {
    Random bits(42);
    EXPECT_EQ(bits.NextBits(), 0x15780b2e0c2ec716ull);
    EXPECT_EQ(bits.NextBits(), 0x6104d9866d113a7eull);
    EXPECT_EQ(bits.NextBits(), 0xae17533239e499a1ull);

    Random ints(42);
    std::vector<int> drawn;
    for (int i = 0; i < 6; ++i) drawn.push_back(ints.Range(0, 100));
    // The first three are the bit values above modulo 100: 0x15780b2e0c2ec716 leaves 42,
    // 0x6104d9866d113a7e leaves 2 and 0xae17533239e499a1 leaves 9.
    EXPECT_EQ(drawn, (std::vector<int>{42, 2, 9, 93, 76, 84}));

    // Exact, not nearly: a mapping off by one part in 2^24 must fail here too.
    Random values(42);
    EXPECT_EQ(values.Value(), 0x1.5780b2p-4f);  // 1406987 / (2^24 - 1)
    EXPECT_EQ(values.Value(), 0x1.841366p-2f);
    // The top 24 bits of the third draw are 0xae1753 = 11409235. Divided by 2^24 - 1 that is about
    // 0.68004, and -5 + 10 * 0.68004 is about 1.8004.
    EXPECT_EQ(values.Range(-5.0f, 5.0f), 0x1.cce948p+0f);
}

TEST(Random, IntRangeNeverReachesMaxAndCoversEveryValue) {
    struct Case {
        // Includes a range of a single value, one that crosses zero, and one at each end of int,
        // where careless arithmetic would overflow.
        int min, max;
    } cases[] = {{0, 1}, {0, 2}, {0, 6}, {-3, 3}, {INT_MIN, INT_MIN + 3}, {INT_MAX - 4, INT_MAX}};
    Random random(3);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "Range(" << c.min << ", " << c.max << ")");
        std::set<int> seen;
        for (int i = 0; i < 2000; ++i) {
            int value = random.Range(c.min, c.max);
            ASSERT_GE(value, c.min);
            ASSERT_LT(value, c.max);
            seen.insert(value);
        }
        // Every value must have turned up: {-3, 3} has to yield six of them, -3 to 2. No range
        // here holds more than six, so 2000 draws are plenty.
        EXPECT_EQ(static_cast<int64_t>(seen.size()), static_cast<int64_t>(c.max) - c.min);
    }
}

// The span, 2^32 - 1, does not fit in an int. Each flag needs a value from an outer quarter of the
// range, which 200 even draws practically cannot miss.
TEST(Random, IntRangeSpansTheWholeIntRange) {
    Random random(5);
    bool negative = false, positive = false;
    for (int i = 0; i < 200; ++i) {
        int value = random.Range(INT_MIN, INT_MAX);
        ASSERT_LT(value, INT_MAX);
        negative |= value < -(1 << 30);
        positive |= value > (1 << 30);
    }
    EXPECT_TRUE(negative && positive);
}

TEST(Random, EmptyRangesReturnMinAndStillDraw) {
    // The second generator shares the seed and only counts draws, so the two agree at the end only
    // if each call used exactly one.
    Random random(9), reference(9);
    EXPECT_EQ(random.Range(5, 5), 5);
    EXPECT_EQ(random.Range(5, 2), 5);
    EXPECT_EQ(random.Range(2.5f, 2.5f), 2.5f);
    EXPECT_FALSE(random.Chance(0));
    EXPECT_TRUE(random.Chance(1));
    // Five calls, five draws: a range or chance that collapses does not shift what follows.
    for (int i = 0; i < 5; ++i) reference.NextBits();
    EXPECT_EQ(random.NextBits(), reference.NextBits());
}

TEST(Random, FloatRangeIsInclusiveAndReachesNearBothEnds) {
    struct Case {
        float min, max;
    } cases[] = {{0, 1}, {-5, 5}, {10, 10.5f}, {3, -1}};  // the last has its ends swapped
    Random random(11);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "Range(" << c.min << ", " << c.max << ")");
        float low = std::min(c.min, c.max), high = std::max(c.min, c.max);
        // Starting each extreme at the opposite end lets the first draw replace it.
        float lowest = high, highest = low;
        double sum = 0;
        const int draws = 20000;
        for (int i = 0; i < draws; ++i) {
            float value = random.Range(c.min, c.max);
            ASSERT_GE(value, low);
            ASSERT_LE(value, high);
            lowest = std::min(lowest, value);
            highest = std::max(highest, value);
            sum += value;
        }
        float span = high - low;
        // About 20 of the 20000 draws should fall in the lowest thousandth of the span.
        EXPECT_LT(lowest, low + span * 1e-3f);
        EXPECT_GT(highest, high - span * 1e-3f);
        // The mean of this many even draws strays by about 0.2% of the span, so 1% leaves ample
        // room.
        EXPECT_NEAR(sum / draws, (low + high) / 2, span * 0.01f);
    }
}

TEST(Random, ValueAndChanceFollowTheirProbabilities) {
    Random random(13);
    int hits = 0, below = 0;
    const int draws = 20000;
    for (int i = 0; i < draws; ++i) {
        float value = random.Value();
        ASSERT_GE(value, 0.0f);
        ASSERT_LE(value, 1.0f);
        below += value < 0.1f;
        hits += random.Chance(0.25f);
        // Chances of 0 or less and of 1 must hold for every draw, including one at the very end of
        // the range.
        ASSERT_FALSE(random.Chance(0));
        ASSERT_FALSE(random.Chance(-1));
        ASSERT_TRUE(random.Chance(1));
    }
    EXPECT_NEAR(static_cast<double>(below) / draws, 0.1, 0.01);
    EXPECT_NEAR(static_cast<double>(hits) / draws, 0.25, 0.01);
}

TEST(Random, PointsAreUniformInsideTheirShapes) {
    Random random(17);
    const int draws = 20000;
    int innerDisc = 0, innerBall = 0, upperHalf = 0;
    int quadrants[4] = {}, octants[8] = {};
    for (int i = 0; i < draws; ++i) {
        Vector2 c = random.InsideUnitCircle();
        Vector3 b = random.InsideUnitSphere();
        Vector3 s = random.OnUnitSphere();
        ASSERT_LE(glm::length(c), 1.0f + 1e-6f);
        ASSERT_LE(glm::length(b), 1.0f + 1e-6f);
        ASSERT_NEAR(glm::length(s), 1.0f, 1e-6f);
        innerDisc += glm::length(c) < 0.5f;
        innerBall += glm::length(b) < 0.5f;
        upperHalf += s.y > 0.5f;
        // The sign tests build an index: (0.3, -0.2) gives 1 + 0 = 1. In the ball, (-, +, +) gives
        // 0 + 2 + 4 = 6.
        quadrants[(c.x > 0) + 2 * (c.y > 0)]++;
        octants[(b.x > 0) + 2 * (b.y > 0) + 4 * (b.z > 0)]++;
    }
    // Uniform by area and volume: a quarter of the disc and an eighth of the ball lie
    // within half the radius; a quarter of the sphere's surface lies above y = 0.5.
    EXPECT_NEAR(static_cast<double>(innerDisc) / draws, 0.25, 0.015);
    // A radius drawn evenly would put half the points within half the radius, crowding the centre,
    // and fail here and in the disc check.
    EXPECT_NEAR(static_cast<double>(innerBall) / draws, 0.125, 0.015);
    EXPECT_NEAR(static_cast<double>(upperHalf) / draws, 0.25, 0.015);
    for (int q : quadrants) EXPECT_NEAR(static_cast<double>(q) / draws, 0.25, 0.02);
    for (int o : octants) EXPECT_NEAR(static_cast<double>(o) / draws, 0.125, 0.02);
}

}  // namespace
