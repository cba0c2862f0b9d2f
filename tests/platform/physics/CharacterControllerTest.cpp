/*
 * Checks how a CharacterController moves, falls, slides, climbs and reports contacts in small
 * scenes built from boxes. Each test gives Mover a function, which Driver calls in every fixed
 * step, and then reads the position after a known number of steps. A step lasts 0.02 s, so 50
 * steps make one second and the expected distances can be worked out by hand. The functions often
 * capture the test's locals by reference, so those must outlive the stepping.
 */
#include <gtest/gtest.h>

#include "ContactLog.h"

namespace {

// Runs `move` in FixedUpdate, as the game's movers do.
class Driver : public Behaviour {
public:
    // May be empty, in which case the mover stands idle. Driver needs a CharacterController on the
    // same object, as it dereferences the lookup unchecked.
    std::function<void(CharacterController&)> move;
    void FixedUpdate() override {
        if (move) move(*GetComponent<CharacterController>());
    }
};

// The box is placed by its centre, so its top lies at centre.y + size.y / 2: a centre of -0.5 and
// a height of 1 put the surface at y = 0.
GameObject& Ground(Engine& engine, Vector3 centre, Vector3 size) {
    GameObject& go = engine.GetScene().CreateObject("Ground");
    go.AddComponent<BoxCollider>().size = size;
    go.GetTransform().SetPosition(centre);
    return go;
}

// A mover of radius 0.5 and height 2 whose feet are at `feet`.
CharacterController& Mover(Engine& engine, Vector3 feet, std::function<void(CharacterController&)> move) {
    GameObject& go = engine.GetScene().CreateObject("Mover");
    auto& cc = go.AddComponent<CharacterController>();
    // Half the height of 2, which puts the object's own position at the feet, so a y of 0 means
    // standing on the floor.
    cc.center = {0, 1, 0};
    go.AddComponent<Driver>().move = std::move(move);
    go.GetTransform().SetPosition(feet);
    return cc;
}

}  // namespace

TEST(CharacterController, SimpleMoveOnFlatGroundCoversSpeedTimesTime) {
    Engine engine;
    Ground(engine, {0, -0.5f, 0}, {20, 1, 40});
    bool grounded = false;
    auto& cc = Mover(engine, {0, 0.01f, 0}, [&](CharacterController& c) {
        grounded = c.SimpleMove({0, 0, 8});
    });
    Step(engine, 50);  // one second
    Vector3 at = cc.GetTransform().Position();
    EXPECT_NEAR(at.z, 8.0f, 0.05f);
    EXPECT_NEAR(at.x, 0.0f, 1e-4f);
    EXPECT_NEAR(at.y, 0.0f, 0.02f) << "it stays on the ground";
    EXPECT_TRUE(grounded);
    EXPECT_TRUE(cc.IsGrounded());
    EXPECT_NEAR(cc.Velocity().z, 8.0f, 0.05f);
}

TEST(CharacterController, SimpleMoveFallsUnderGravityWithoutGround) {
    Engine engine;
    // Starts true, so the false expected at the end can only have come from SimpleMove.
    bool grounded = true;
    auto& cc = Mover(engine, {0, 0, 0}, [&](CharacterController& c) { grounded = c.SimpleMove({0, 0, 0}); });
    Step(engine, 50);
    // Fifty steps of 0.02 s, the speed growing by g dt each: g dt^2 (1 + ... + 50).
    float expected = 9.81f * 0.02f * 0.02f * 1275;
    // 1275 is 50 * 51 / 2, which makes the expected fall about 5.0 units.
    EXPECT_NEAR(cc.GetTransform().Position().y, -expected, 0.01f);
    EXPECT_FALSE(grounded);
}

TEST(CharacterController, SimpleMoveLandsAndStops) {
    Engine engine;
    Ground(engine, {0, -0.5f, 0}, {20, 1, 20});
    auto& cc = Mover(engine, {0, 3, 0}, [](CharacterController& c) { c.SimpleMove({0, 0, 0}); });
    // By the same sum, a fall of 3 units takes about 39 steps; the rest show that it stays down
    // once landed.
    Step(engine, 60);
    EXPECT_NEAR(cc.GetTransform().Position().y, 0.0f, 0.02f);
    EXPECT_TRUE(cc.IsGrounded());
}

TEST(CharacterController, MoveSlidesAlongAWall) {
    Engine engine;
    Ground(engine, {0, -0.5f, 0}, {20, 1, 20});
    GameObject& wall = engine.GetScene().CreateObject("Wall");
    wall.AddComponent<BoxCollider>().size = {1, 4, 20};
    wall.GetTransform().SetPosition({2, 2, 0});  // its face is at x = 1.5
    CollisionFlags flags = CollisionNone;
    auto& cc = Mover(engine, {0, 0, 0}, [&](CharacterController& c) {
        // The small downward part presses the mover onto the floor, so that the last move reports
        // CollisionBelow along with the wall.
        flags = c.Move({0.2f, -0.01f, 0.2f});
    });
    Step(engine, 20);  // 20 moves of (0.2, 0.2) sideways: 4 each way unless blocked
    Vector3 at = cc.GetTransform().Position();
    EXPECT_NEAR(at.x, 1.0f, 0.02f) << "stopped by the wall, one radius from its face";
    EXPECT_NEAR(at.z, 4.0f, 0.05f) << "the part along the wall is kept";
    EXPECT_TRUE(flags & CollisionSides);
    EXPECT_TRUE(flags & CollisionBelow);
}

TEST(CharacterController, FlagsSayWhichSideTouched) {
    struct Case {
        const char* name;
        Vector3 motion;
        int expected;
    };
    // The feet start at 0.2 and the head at 2.2, under a ceiling at 3. Moving down 1 meets the
    // floor after 0.2, moving up 2 meets the ceiling after 0.8, and the sideways move touches
    // nothing.
    const Case cases[] = {
        {"down onto the floor", {0, -1, 0}, CollisionBelow},
        {"up into the ceiling", {0, 2, 0}, CollisionAbove},
        {"free sideways, no step offset", {0.5f, 0, 0}, CollisionNone},
    };
    for (const Case& c : cases) {
        Engine engine;
        Ground(engine, {0, -0.5f, 0}, {20, 1, 20});
        Ground(engine, {0, 3.5f, 0}, {20, 1, 20});  // ceiling at y = 3
        CollisionFlags flags = CollisionNone;
        // A copy, because the case is const and the driver clears the motion once it has been
        // used.
        Vector3 motion = c.motion;
        auto& cc = Mover(engine, {0, 0.2f, 0}, [&](CharacterController& m) {
            m.stepOffset = 0;
            flags = m.Move(motion);
            motion = {0, 0, 0};
        });
        Step(engine, 1);
        EXPECT_EQ(int(flags), c.expected) << c.name;
        EXPECT_EQ(cc.IsGrounded(), (c.expected & CollisionBelow) != 0) << c.name;
        float y = cc.GetTransform().Position().y;
        EXPECT_GE(y, -0.01f) << c.name << ": never into the floor";
        // The head is 2 above the feet, so this compares it with the ceiling at 3, plus a small
        // tolerance.
        EXPECT_LE(y + 2, 3.01f) << c.name << ": never into the ceiling";
    }
}

TEST(CharacterController, ClimbsLedgesUpToTheStepOffset) {
    struct Case {
        float ledge;
        bool climbs;
    };
    // The step offset is left at its default, which must lie between these two heights for the
    // test to hold.
    for (Case c : {Case{0.2f, true}, Case{0.5f, false}}) {
        Engine engine;
        Ground(engine, {0, -0.5f, 0}, {20, 1, 40});
        // Centred at half its height, the box rests on the floor and its top is at exactly
        // c.ledge.
        Ground(engine, {0, c.ledge / 2, 6}, {20, c.ledge, 8});  // from z = 2 to 10
        auto& cc = Mover(engine, {0, 0, 0}, [](CharacterController& m) { m.SimpleMove({0, 0, 5}); });
        Step(engine, 50);
        Vector3 at = cc.GetTransform().Position();
        // Unhindered, one second at speed 5 reaches z = 5. A blocked mover stops one radius before
        // the ledge, at about 1.5.
        if (c.climbs) {
            EXPECT_NEAR(at.y, c.ledge, 0.03f) << "ledge " << c.ledge;
            EXPECT_GT(at.z, 4.5f) << "ledge " << c.ledge;
        } else {
            EXPECT_LT(at.z, 1.6f) << "ledge " << c.ledge;
            EXPECT_NEAR(at.y, 0, 0.03f) << "ledge " << c.ledge;
        }
    }
}

TEST(CharacterController, LayersThatDoNotMeetLetItPass) {
    Engine engine;
    GameObject& wall = engine.GetScene().CreateObject("Wall");
    wall.SetLayer(10);
    wall.AddComponent<BoxCollider>().size = {1, 4, 20};
    wall.GetTransform().SetPosition({2, 1, 0});
    Physics::IgnoreLayerCollision(0, 10);
    auto& cc = Mover(engine, {0, 0, 0}, [](CharacterController& m) { m.Move({0.2f, 0, 0}); });
    Step(engine, 20);
    // 20 moves of 0.2 make 4, which is beyond the wall that spans x = 1.5 to 2.5.
    EXPECT_NEAR(cc.GetTransform().Position().x, 4.0f, 1e-3f);
}

// A crowd rides under its leader: solid bodies in the mover's own subtree, overlapping
// it, must not push it along, or it would run off with everything it carries.
TEST(CharacterController, BodiesItCarriesDoNotPushIt) {
    Engine engine;
    Ground(engine, {0, -0.5f, 0}, {20, 1, 80});
    auto& cc = Mover(engine, {0, 0.01f, 0}, [](CharacterController& c) { c.SimpleMove({0, 0, 4}); });
    // The riders span x from 0 to 0.6 and from -0.5 to 0.1, both inside the mover's radius. They
    // sit unevenly, so their pushes would not cancel out and would show in x.
    for (float x : {0.3f, -0.2f}) {
        GameObject& rider = engine.GetScene().CreateObject("Rider", &cc.GetTransform());
        rider.AddComponent<BoxCollider>().size = {0.6f, 1.8f, 0.6f};
        // Kinematic, so the riders follow their parent instead of falling under gravity.
        rider.AddComponent<Rigidbody>().isKinematic = true;
        rider.GetTransform().SetLocalPosition({x, 0.9f, 0.1f});
    }
    Step(engine, 100);  // two seconds
    Vector3 at = cc.GetTransform().Position();
    EXPECT_NEAR(at.x, 0.0f, 1e-3f) << "no sideways push from its riders";
    EXPECT_NEAR(at.z, 8.0f, 0.1f);
    EXPECT_NEAR(at.y, 0.0f, 0.02f);
}
