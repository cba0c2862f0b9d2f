/*
 * Places weapon gates on a test track, shoots them and reads back the drawn fill, the opening, the
 * sink, the pickup and the sliding. A test sets a gate's values through Place, runs one frame
 * before the first shot and then counts time in frames of 0.02 s. Bullets lower the fill from
 * start towards end, and the bullet that finds it already below the end opens the gate. Tests that
 * loop over several gates clear each one away first, since they all stand at the same spot of one
 * level.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/track/TrackWorld.h"
#include "track/AddArms.h"
#include "track/AmsProp.h"

namespace {

const char* const WeaponGate = "Velkarn/Prop/AddArms";

class WeaponGates : public TrackWorld {
protected:
    // The type indexes both lists unchecked, so it must lie in 0 to 7. The other seven slots hold
    // zero, so a gate that read a wrong slot would mostly show a wrong start or step.
    AddArms& Place(int type, float start, float end) {
        return TrackWorld::Place<AddArms>(WeaponGate, {1, 0, 20}, [&](AddArms& gate) {
            gate.Type = type;
            gate.ValueStart.assign(8, 0);
            gate.ValueEnd.assign(8, 0);
            gate.ValueStart[size_t(type)] = start;
            gate.ValueEnd[size_t(type)] = end;
        });
    }
};

// opensOn counts the opening bullet itself: with 13, twelve bullets must leave the gate shut. With
// 1 the loop of closed checks does not run at all.
struct FillCase {
    int type;
    float start, end;
    int opensOn;  // the bullet that opens the gate
};

}  // namespace

TEST_F(WeaponGates, EveryBulletDrainsAThirtiethUntilOneFindsItBelowTheEnd) {
    const FillCase cases[] = {
        {3, 1, 0.45f, 13},   // 11 steps leave 0.468, the 12th goes below, the 13th opens
        {0, 1, 0, 31},       // the templates' range: thirty steps, then the opening hit
        {7, 2, -1, 31},      // a negative end widens the range by its size
        {5, 0.3f, 0.4f, 1},  // already below the end: the first bullet opens it
    };
    for (const FillCase& c : cases) {
        SCOPED_TRACE("type " + std::to_string(c.type) + " from " + std::to_string(c.start) + " to " +
                     std::to_string(c.end));
        AddArms& gate = Place(c.type, c.start, c.end);
        Frames(1);
        // The step comes from the sum of the sizes, not from the distance. From 1 to 0.45 it is
        // 1.45 / 30 = 0.0483, so the end is passed after 12 steps instead of 30; from 2 to -1 it
        // is 3 / 30 = 0.1.
        float step = (c.start + std::fabs(c.end)) / 30;
        EXPECT_FLOAT_EQ(gate.Step(), step);
        EXPECT_FLOAT_EQ(DrawnProgress(*gate.Arms), c.start);
        for (int hit = 1; hit < c.opensOn; ++hit) {
            Shoot(gate.GetGameObject(), 1);
            ASSERT_FALSE(gate.IsOpen()) << "opened by bullet " << hit;
            ASSERT_NEAR(DrawnProgress(*gate.Arms), c.start - float(hit) * step, 1e-5f)
                << "after bullet " << hit;
        }
        Shoot(gate.GetGameObject(), 1);
        EXPECT_TRUE(gate.IsOpen());
        Destroy(gate.GetGameObject());
        Frames(1);
    }
}

TEST_F(WeaponGates, SpecimenGateOfHalfToMinusHalfOpensAfterAboutThirtyBullets) {
    AddArms& gate = Place(2, 0.5f, -0.5f);
    Frames(1);
    int hits = 0;
    // The cap of 40 ends the loop for a gate that never opens, which then fails the upper bound
    // below instead of hanging the test.
    while (!gate.IsOpen() && hits < 40) {
        Shoot(gate.GetGameObject(), 1);
        ++hits;
    }
    // The step is (0.5 + 0.5) / 30. If rounding puts the thirtieth step just below -0.5, bullet 31
    // opens the gate; if it lands on or above, one more step is needed and bullet 32 does.
    EXPECT_GE(hits, 31);
    EXPECT_LE(hits, 32) << "thirty steps of 1/30, give or take the last one's rounding";
}

TEST_F(WeaponGates, OnlyTheModelOfItsTypeShowsAndDrawsTheFill) {
    for (int type : {0, 4, 7}) {
        SCOPED_TRACE("type " + std::to_string(type));
        AddArms& gate = Place(type, 1, 0);
        Frames(1);
        for (int other = 0; other < 8; ++other)
            EXPECT_EQ(gate.ArmsList[size_t(other)]->GetGameObject().ActiveSelf(), other == type) << other;
        ASSERT_TRUE(gate.Arms);
        EXPECT_EQ(gate.Arms->GetTransform().Parent(), gate.ArmsList[size_t(type)].Get());
        // Three steps of 1/30 take the fill from 1 to 0.9.
        Shoot(gate.GetGameObject(), 3);
        EXPECT_NEAR(DrawnProgress(*gate.Arms), 0.9f, 1e-5f);
        Destroy(gate.GetGameObject());
        Frames(1);
    }
}

TEST_F(WeaponGates, OpenedGateSinksThenLeavesThePickupOfItsWeapon) {
    for (int type : {1, 6}) {
        SCOPED_TRACE("type " + std::to_string(type));
        AddArms& gate = Place(type, 0.3f, 0.4f);
        Transform& body = gate.GetTransform();
        Frames(1);
        Shoot(gate.GetGameObject(), 1);
        std::string digits = std::to_string(type);
        Frames(20);  // 0.4 s of the 0.5 s sink
        EXPECT_EQ(CountNamed(LevelRoot(), digits), 0) << "the pickup comes when the gate is down";
        EXPECT_LT(body.LocalPosition().y, -5);
        // Now 0.6 s have passed since the shot, beyond the end of the sink.
        Frames(10);
        EXPECT_FLOAT_EQ(body.LocalPosition().y, -13);
        ASSERT_EQ(CountNamed(LevelRoot(), digits), 1) << "one pickup beside the gate";
        Transform* pickup = LevelRoot().Find(digits);
        EXPECT_EQ(pickup->Position(), Vector3(1, 1.2f, 20));
        ASSERT_NE(pickup->GetGameObject().GetComponent<AmsProp>(), nullptr);
        EXPECT_EQ(pickup->GetGameObject().GetComponent<AmsProp>()->num, type);
        // The pickup hangs from the level root, not from the gate, so destroying the gate would
        // leave it behind.
        DestroyImmediate(pickup->GetGameObject());
        Destroy(gate.GetGameObject());
        Frames(1);
    }
}

TEST_F(WeaponGates, BulletsAfterOpeningChangeNothing) {
    AddArms& gate = Place(3, 0.3f, 0.4f);
    Frames(1);
    // Two bullets in one step: the second comes after the trigger went off.
    for (int i = 0; i < 2; ++i)
        Instantiate("Test/Bullet", gate.GetTransform().Position() + Vector3{0, 1.5f, 0}, Quat::Identity());
    Frames(1);
    float after = gate.progress;
    Shoot(gate.GetGameObject(), 5);
    EXPECT_FLOAT_EQ(gate.progress, after);
    // 0.8 s, long enough for the sink to end and for a second pickup to appear if the second
    // bullet had opened the gate again.
    Frames(40);
    EXPECT_EQ(CountNamed(LevelRoot(), "3"), 1) << "one gate, one pickup";
}

TEST_F(WeaponGates, SlidesBetweenItsWaypointsUntilOpened) {
    GameObject& a = Create("A");
    GameObject& b = Create("B");
    a.GetTransform().SetPosition({-3, 0, 20});
    b.GetTransform().SetPosition({3, 0, 20});
    AddArms& gate = Place(0, 0.3f, 0.4f);  // the first bullet opens it
    gate.IsMove = true;
    gate.MovePos = {&a.GetTransform(), &b.GetTransform()};
    // Place put the gate at x = 1; starting on the first waypoint makes the distance covered
    // known: 50 steps of 0.1 lead from -3 to 2.
    gate.GetTransform().SetPosition({-3, 0, 20});
    Frames(1);   // its first frame
    Frames(50);  // 0.1 a step at the default 5 a second
    EXPECT_NEAR(gate.GetTransform().Position().x, 2, 1e-4f);
    Frames(25);  // 10 steps to the last waypoint, 15 back towards the first
    EXPECT_NEAR(gate.GetTransform().Position().x, 1.5f, 1e-4f);
    Shoot(gate.GetGameObject(), 1);
    EXPECT_FALSE(gate.IsMove);
    // Read after the shot, so only movement that follows the opening counts.
    float x = gate.GetTransform().Position().x;
    Frames(10);
    EXPECT_FLOAT_EQ(gate.GetTransform().Position().x, x) << "an opened gate stays put";
}
