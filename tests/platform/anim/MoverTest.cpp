/*
 * Checks the two steady motions: Mover, which shifts an object along a velocity and can loop it,
 * and Spinner, which turns it. Most tests run a second of fixed frames and compare the transform
 * with a position or direction worked out by hand. The wrap cases call Mover::Move directly, so
 * one large step can be tried exactly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "AnimWorld.h"
#include "platform/anim/Mover.h"
#include "platform/anim/Spinner.h"

namespace {

constexpr float Dt = 1 / 60.0f;

// Compares axis by axis, so a failure tells which coordinate is off. The tolerance covers the
// rounding gathered over 60 or so added steps.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

}  // namespace

// One second at -3 takes local z from 5 to 2. Doubled by the parent, (1, 0, 2) becomes (2, 0, 4),
// and the quarter turn sends +Z to +X and +X to -Z, which gives (4, 0, -2) in the world.
TEST(Mover, MovesAtItsVelocityInItsParentsSpace) {
    AnimWorld world;
    GameObject& parent = world.engine.GetScene().CreateObject("Strip");
    parent.GetTransform().SetLocalScale({2, 2, 2});
    parent.GetTransform().SetEulerAngles({0, 90, 0});
    GameObject& piece = world.engine.GetScene().CreateObject("Piece", &parent.GetTransform());
    piece.GetTransform().SetLocalPosition({1, 0, 5});
    piece.AddComponent<Mover>().velocity = {0, 0, -3};
    for (int i = 0; i < 60; ++i) world.engine.Frame(Dt);
    ExpectNear(piece.GetTransform().LocalPosition(), {1, 0, 2});
    // The parent turned +Z into +X and doubles lengths: 3 local units are 6 along world X.
    ExpectNear(piece.GetTransform().Position(), {4, 0, -2});
}

TEST(Mover, PastTheEndOfItsPathItGoesBackByTheWrapLength) {
    struct Case {
        const char* what;
        Vector3 velocity, start;
        float wrapLength, wrapEnd, seconds;
        Vector3 expected;
    };
    // wrapEnd is measured along the direction of motion. Moving along -Z to z = -15 is 15 along
    // the path, past 10, so 100 is taken off and the piece lands at z = 85. In the long frame 10
    // becomes 1 after three loops of 3, since one alone would leave it at 7. The diagonal covers 5
    // at speed 5 and goes back 5 along the same line. A wrap length of 0 turns looping off.
    const Case cases[] = {
        {"towards the camera, not yet at the end", {0, 0, -10}, {0, 0, 0}, 100, 10, 0.9f, {0, 0, -9}},
        {"towards the camera, past the end", {0, 0, -10}, {0, 0, 0}, 100, 10, 1.5f, {0, 0, 85}},
        {"sideways along +X; y and z stay", {4, 0, 0}, {1, 2, 3}, 6, 5, 1.5f, {1, 2, 3}},
        {"a frame longer than several loops", {0, 0, 50}, {0, 0, 0}, 3, 1, 0.2f, {0, 0, 1}},
        {"diagonal: back along the motion", {3, 0, 4}, {0, 0, 0}, 5, 4, 1, {0, 0, 0}},
        {"no wrap length: keeps going", {0, 0, -10}, {0, 0, 0}, 0, 10, 3, {0, 0, -30}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AnimWorld world;
        GameObject& go = world.engine.GetScene().CreateObject("Piece");
        go.GetTransform().SetLocalPosition(c.start);
        Mover& mover = go.AddComponent<Mover>();
        mover.velocity = c.velocity;
        mover.wrapLength = c.wrapLength;
        mover.wrapEnd = c.wrapEnd;
        mover.Move(c.seconds);
        ExpectNear(go.GetTransform().LocalPosition(), c.expected);
    }
}

TEST(Mover, PiecesSharingTheirWrapKeepTheirSpacingForever) {
    AnimWorld world;
    std::vector<Transform*> tiles;
    // Tiles at -10, 10, 30, 50 and 70: five spacings of 20 equal the wrap length of 100, so a tile
    // that goes back lands exactly one spacing behind the last.
    for (int i = 0; i < 5; ++i) {
        GameObject& go = world.engine.GetScene().CreateObject("Tile");
        go.GetTransform().SetLocalPosition({0, 0, float(i) * 20 - 10});
        Mover& mover = go.AddComponent<Mover>();
        mover.velocity = {0, 0, -7};
        mover.wrapLength = 100;
        mover.wrapEnd = 10;  // at z = -10, seen along -Z
        tiles.push_back(&go.GetTransform());
    }
    // 40 seconds at 7 is 280 units, nearly three loops. Going back by a fixed length keeps the
    // overshoot; resetting to a fixed spot would lose some at every wrap and open gaps.
    for (int i = 0; i < 60 * 40; ++i) world.engine.Frame(Dt);
    std::vector<float> z;
    for (Transform* tile : tiles) z.push_back(tile->LocalPosition().z);
    // Wrapping changes which tile is in front, so the positions are sorted before neighbours are
    // compared.
    std::sort(z.begin(), z.end());
    // The tile that began at 70 ends right on the wrap point, 70 - 280 + 200 = -10, so rounding
    // may leave it a hair past it.
    EXPECT_GE(z.front(), -10.001f);
    EXPECT_LT(z.back(), 90);
    for (size_t i = 1; i < z.size(); ++i) EXPECT_NEAR(z[i] - z[i - 1], 20, 0.01f) << "no gap, no overlap";
}

TEST(SteadyMotion, FollowsTheTimeScaleUnlessOnRealTime) {
    for (bool unscaled : {false, true}) {
        SCOPED_TRACE(unscaled ? "unscaled" : "scaled");
        AnimWorld world;
        GameObject& go = world.engine.GetScene().CreateObject("Coin");
        Mover& mover = go.AddComponent<Mover>();
        mover.velocity = {0, 6, 0};
        mover.unscaledTime = unscaled;
        Spinner& spinner = go.AddComponent<Spinner>();
        spinner.degreesPerSecond = {0, 60, 0};
        spinner.unscaledTime = unscaled;
        world.engine.GetClock().SetTimeScale(0.5f);
        for (int i = 0; i < 60; ++i) world.engine.Frame(Dt);
        // At half time scale one real second is 0.5 game seconds: 3 units up and 30 degrees,
        // against 6 units and 60 degrees on real time.
        float seconds = unscaled ? 1.0f : 0.5f;
        EXPECT_NEAR(go.GetTransform().LocalPosition().y, 6 * seconds, 1e-3f);
        ExpectNear(go.GetTransform().Forward(), Quat::Rotate(Quat::Euler(0, 60 * seconds, 0), {0, 0, 1}));
    }
}

TEST(Spinner, TurnsAboutItsOwnAxesNotTheWorlds) {
    AnimWorld world;
    GameObject& go = world.engine.GetScene().CreateObject("Blade");
    Quaternion tilted = Quat::Euler(90, 0, 0);  // its own Y lies along the world's Z axis
    go.GetTransform().SetLocalRotation(tilted);
    go.AddComponent<Spinner>().degreesPerSecond = {0, 90, 0};
    for (int i = 0; i < 60; ++i) world.engine.Frame(Dt);
    Vector3 axis = Quat::Rotate(tilted, {0, 1, 0});
    // Turning about the world's Y would have carried this axis from Z towards X, so its staying
    // put tells the two apart.
    ExpectNear(Quat::Rotate(go.GetTransform().Rotation(), {0, 1, 0}), axis);  // spun about it
    // The spin is multiplied on the right of the tilt, which makes it a turn about the object's
    // own axes.
    ExpectNear(go.GetTransform().Forward(), Quat::Rotate(tilted * Quat::Euler(0, 90, 0), {0, 0, 1}));
}

TEST(SteadyMotion, TemplatesSetEveryField) {
    AnimWorld world;
    world.Write("Test/Strip.json", R"({"name": "Strip", "components": [
        {"type": "Mover", "velocity": [0, 0, -8], "wrapLength": 120, "wrapEnd": 10, "unscaledTime": true},
        {"type": "Spinner", "degreesPerSecond": [0, 0, 45], "unscaledTime": true}]})");
    GameObject* strip = Instantiate("Test/Strip");
    ASSERT_NE(strip, nullptr) << Resources::LastError();
    Mover* mover = strip->GetComponent<Mover>();
    Spinner* spinner = strip->GetComponent<Spinner>();
    ASSERT_TRUE(mover && spinner);
    // No frame has run, so these are the values as the template set them.
    EXPECT_EQ(mover->velocity, (Vector3{0, 0, -8}));
    EXPECT_EQ(mover->wrapLength, 120);
    EXPECT_EQ(mover->wrapEnd, 10);
    EXPECT_TRUE(mover->unscaledTime);
    EXPECT_EQ(spinner->degreesPerSecond, (Vector3{0, 0, 45}));
    EXPECT_TRUE(spinner->unscaledTime);
}
