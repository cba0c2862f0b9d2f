/*
 * Each test builds a small scene in its own Engine, advances it with Step and compares transforms,
 * velocities and contact logs with values worked out by hand. Step runs frames of 0.02 s, each one
 * fixed step, so N steps are N * 0.02 seconds of simulated time. Changes made between steps, such
 * as forces, moved transforms or set velocities, are judged only after a following Step has taken
 * them up. Ball supplies the common body, without gravity unless asked, so that speeds come from
 * the test's own pushes. Where the work done matters as well as the motion, the physics world's
 * figures for its last step are read too.
 */
#include <gtest/gtest.h>

#include "ContactLog.h"

namespace {

Rigidbody& Ball(Engine& engine, const char* name, Vector3 at, bool gravity = false) {
    GameObject& go = engine.GetScene().CreateObject(name);
    go.AddComponent<SphereCollider>().radius = 0.25f;
    auto& rb = go.AddComponent<Rigidbody>();
    rb.useGravity = gravity;
    go.GetTransform().SetPosition(at);
    return rb;
}

}  // namespace

TEST(Rigidbody, FallsOntoAStaticBoxAndRestsThere) {
    Engine engine;
    // The journal redirects a static pointer shared by every ContactLog, so only one can be in use
    // at a time. Declared after the engine, it is destroyed first and nulls the pointer before the
    // engine goes.
    ContactJournal journal;
    GameObject& ground = engine.GetScene().CreateObject("Ground");
    // One unit high and centred at y = -0.5, the box has its top at y = 0, so a crate one unit
    // high rests with its centre at 0.5.
    ground.AddComponent<BoxCollider>().size = {10, 1, 10};
    ground.GetTransform().SetPosition({0, -0.5f, 0});
    ground.AddComponent<ContactLog>();
    GameObject& crate = engine.GetScene().CreateObject("Crate");
    crate.AddComponent<BoxCollider>();
    auto& rb = crate.AddComponent<Rigidbody>();
    crate.AddComponent<ContactLog>();
    crate.GetTransform().SetPosition({0, 3, 0});

    // Half a second: long enough for the fall to show, too short to reach the rest height of 0.5,
    // so both bounds hold only in mid-fall.
    Step(engine, 25);
    float midway = crate.GetTransform().Position().y;
    EXPECT_LT(midway, 3.0f) << "the transform follows the fall";
    EXPECT_GT(midway, 0.5f);
    Step(engine, 125);
    EXPECT_NEAR(crate.GetTransform().Position().y, 0.5f, 0.03f) << "resting on the box's top";
    EXPECT_NEAR(Vec3::Magnitude(rb.velocity), 0.0f, 0.05f);
    // The exact comparison also fixes the order of the two lines, and a second Enter from a bounce
    // or a flickering contact would add lines and fail.
    EXPECT_EQ(journal.Take(),
              (std::vector<std::string>{"Ground.Collision(Crate)", "Crate.Collision(Ground)"}))
        << "one collision, told to both";
    // The handler stored this at the moment of impact, so it still shows the falling speed
    // although the crate now lies still.
    auto& hit = crate.GetComponent<ContactLog>()->lastCollision;
    EXPECT_NEAR(hit.contact.normal.y, 1.0f, 1e-3f) << "from the ground towards the crate";
    EXPECT_LT(hit.relativeVelocity.y, -1.0f) << "it was falling when it hit";
}

TEST(Rigidbody, RestsOnAPackedKinematicCrowdPairedOnlyWithWhatItTouches) {
    Engine engine;
    // Ten by ten kinematic boxes, each overlapping its neighbours, walking on as a crowd does.
    std::vector<Transform*> crowd;
    for (int x = 0; x < 10; ++x)
        for (int z = 0; z < 10; ++z) {
            GameObject& stand = engine.GetScene().CreateObject("Stand");
            stand.AddComponent<BoxCollider>().size = {1.2f, 1, 1.2f};
            stand.AddComponent<Rigidbody>().isKinematic = true;
            // Centres one unit apart with boxes 1.2 wide overlap by 0.2, diagonal neighbours
            // included. The tops lie at y = 0, so the 0.5 high crate should rest at 0.25.
            stand.GetTransform().SetPosition({float(x) - 4.5f, -0.5f, float(z) - 4.5f});
            crowd.push_back(&stand.GetTransform());
        }
    GameObject& crate = engine.GetScene().CreateObject("Crate");
    crate.AddComponent<BoxCollider>().size = {0.5f, 0.5f, 0.5f};
    crate.AddComponent<Rigidbody>();
    crate.GetTransform().SetPosition({0.5f, 2, 0.5f});
    for (int step = 0; step < 150; ++step) {
        // Over 150 steps the crowd walks 0.3 units along z, little enough that the crate stays
        // above it whether or not it is carried along.
        for (Transform* stand : crowd) stand->SetPosition(stand->Position() + Vector3{0, 0, 0.002f});
        Step(engine, 1);
    }
    EXPECT_NEAR(crate.GetTransform().Position().y, 0.25f, 0.03f) << "resting on the crowd's top";
    const PhysicsWorld::StepStats& last = PhysicsWorld::Current()->LastStep();
    EXPECT_GT(last.mirrors, 0u) << "the boxes near the crate stand in for it";
    EXPECT_GT(last.pairs, 0u);
    EXPECT_LE(last.pairs, last.mirrors) << "pairs only with the crate, none among the stand-ins";
}

TEST(Rigidbody, ExplosionPushesAwayAndFallsOffWithDistance) {
    Engine engine;
    Rigidbody& near = Ball(engine, "Near", {1, 0, 0});
    Rigidbody& far = Ball(engine, "Far", {0, 0, -2});
    Rigidbody& beyond = Ball(engine, "Beyond", {0, 0, 4});
    Step(engine);
    // Distances 1 and 2 lie inside the radius of 3 and give speeds of about 6.67 and 3.33;
    // distance 4 lies outside.
    for (Rigidbody* rb : {&near, &far, &beyond}) rb->AddExplosionForce(500, {0, 0, 0}, 3);
    Step(engine);
    EXPECT_GT(near.velocity.x, 0) << "away from the centre";
    EXPECT_LT(far.velocity.z, 0) << "away from the centre";
    EXPECT_NEAR(near.velocity.y, 0, 1e-4f);
    EXPECT_GT(Vec3::Magnitude(near.velocity), Vec3::Magnitude(far.velocity)) << "nearer bodies go faster";
    // Linear fall-off: force 500 (1 - d / 3) over one step of a 1 kg body.
    EXPECT_NEAR(Vec3::Magnitude(near.velocity), 500 * (2.0f / 3) * 0.02f, 0.05f);
    EXPECT_NEAR(Vec3::Magnitude(far.velocity), 500 * (1.0f / 3) * 0.02f, 0.05f);
    EXPECT_EQ(beyond.velocity, Vector3(0)) << "none beyond the radius";
}

TEST(Rigidbody, UpwardsModifierLiftsBodiesLevelWithTheBlast) {
    Engine engine;
    Rigidbody& rb = Ball(engine, "Coin", {0, 0, 0});
    Step(engine);
    // The fall-off has to use the given centre, at distance 0, to yield the full 0.1. The centre
    // lowered by 3 only sets the direction; measured from there, the body would be far outside the
    // radius of 0.2.
    rb.AddExplosionForce(0.1f, {0, 0, 0}, 0.2f, 3, ForceMode::Impulse);
    Step(engine);
    EXPECT_NEAR(rb.velocity.y, 0.1f, 1e-4f) << "a body at the blast goes straight up";
    Rigidbody& side = Ball(engine, "Side", {1, 0, 0});
    Step(engine);
    // Lowering the centre by 1 puts it at (0,-1,0), so the push runs along (1,1,0) and splits into
    // 10 / sqrt(2), about 7.07, on each axis.
    side.AddExplosionForce(10, {0, 0, 0}, 0, 1, ForceMode::VelocityChange);
    Step(engine);
    EXPECT_NEAR(side.velocity.x, 10 / std::sqrt(2.0f), 1e-3f) << "radius 0: full force at any distance";
    EXPECT_NEAR(side.velocity.y, 10 / std::sqrt(2.0f), 1e-3f) << "lifted by the lowered centre";
}

TEST(Rigidbody, ForceModesTable) {
    struct Case {
        ForceMode mode;
        float expectedSpeed;  // 10 units pushed on a 2 kg body over a 0.02 s step
    };
    // The expected speeds are 0.1, 0.2, 5 and 10. The mass of 2 and the 0.02 s step keep them all
    // different, so a mode treated as another one fails.
    const Case cases[] = {{ForceMode::Force, 10.0f / 2 * 0.02f},
                          {ForceMode::Acceleration, 10.0f * 0.02f},
                          {ForceMode::Impulse, 10.0f / 2},
                          {ForceMode::VelocityChange, 10.0f}};
    for (const Case& c : cases) {
        Engine engine;
        Rigidbody& rb = Ball(engine, "Body", {0, 0, 0});
        rb.mass = 2;
        Step(engine);
        rb.AddForce({10, 0, 0}, c.mode);
        Step(engine);
        EXPECT_NEAR(rb.velocity.x, c.expectedSpeed, 1e-4f) << int(c.mode);
    }
}

TEST(Rigidbody, GameCodeMovesAndSpeedsAreTakenUp) {
    Engine engine;
    Rigidbody& rb = Ball(engine, "Body", {0, 0, 0});
    Step(engine);
    rb.GetTransform().SetPosition({5, 0, 0});
    // Both changes meet in the same step: the body must start from the new x of 5 and still travel
    // 1 * 0.02 along z.
    rb.velocity = {0, 0, 1};
    Step(engine);
    EXPECT_NEAR(rb.GetTransform().Position().x, 5, 1e-5f) << "moving the transform teleports the body";
    EXPECT_NEAR(rb.GetTransform().Position().z, 0.02f, 1e-4f) << "a set velocity carries it";
    rb.MovePosition({-3, 0, 0});
    Step(engine);
    EXPECT_NEAR(rb.GetTransform().Position().x, -3, 1e-5f);
}

TEST(Rigidbody, KinematicBodiesStayWhereTheyArePut) {
    Engine engine;
    Rigidbody& rb = Ball(engine, "Body", {0, 2, 0}, true);
    Step(engine, 10);
    float fallen = rb.GetTransform().Position().y;
    EXPECT_LT(fallen, 2.0f);
    rb.isKinematic = true;
    // The push must be dropped, not saved up: applied once the body is dynamic again, it would
    // throw it upwards and fail the last check.
    rb.AddForce({0, 100, 0}, ForceMode::VelocityChange);
    Step(engine, 10);
    EXPECT_FLOAT_EQ(rb.GetTransform().Position().y, fallen) << "kinematic: no gravity, no forces";
    rb.isKinematic = false;
    // Starting from rest leaves gravity as the only cause of the final drop.
    rb.velocity = {0, 0, 0};
    Step(engine, 10);
    EXPECT_LT(rb.GetTransform().Position().y, fallen) << "dynamic again, it falls";
}

TEST(Rigidbody, DynamicBodiesAreBlockedByKinematicOnes) {
    Engine engine;
    GameObject& post = engine.GetScene().CreateObject("Post");
    post.AddComponent<CapsuleCollider>();
    post.AddComponent<Rigidbody>().isKinematic = true;
    post.GetTransform().SetPosition({2, 0, 0});
    Rigidbody& ball = Ball(engine, "Ball", {0, 0, 0});
    ball.velocity = {5, 0, 0};
    // Unhindered, the ball would cover 5 units in this second. Touching the post puts its centre
    // at 2 - 0.75 = 1.25, and the bound of 1.3 leaves 0.05 for contact slack.
    Step(engine, 50);
    EXPECT_LT(ball.GetTransform().Position().x, 1.3f) << "it stops at the post (radius 0.5 + 0.25)";
    EXPECT_NEAR(post.GetTransform().Position().x, 2, 1e-6f) << "the kinematic post does not move";
}

TEST(Rigidbody, InactiveBodiesLeaveTheSimulation) {
    Engine engine;
    Rigidbody& rb = Ball(engine, "Body", {0, 0, 0}, true);
    Step(engine);
    EXPECT_EQ(PhysicsWorld::Current()->LastStep().bodies, 1u);
    rb.GetGameObject().SetActive(false);
    float before = rb.GetTransform().Position().y;
    Step(engine, 10);
    EXPECT_FLOAT_EQ(rb.GetTransform().Position().y, before);
    EXPECT_EQ(PhysicsWorld::Current()->LastStep().bodies, 0u);
    rb.GetGameObject().SetActive(true);
    Step(engine, 10);
    EXPECT_LT(rb.GetTransform().Position().y, before) << "back in, it falls again";
}

TEST(Rigidbody, SleepStopsABodyAndForcesWakeIt) {
    Engine engine;
    Rigidbody& rb = Ball(engine, "Body", {0, 0, 0});
    rb.velocity = {1, 0, 0};
    Step(engine);
    rb.Sleep();
    Step(engine);
    EXPECT_TRUE(rb.IsSleeping());
    float x = rb.GetTransform().Position().x;
    // Still moving at its earlier speed of 1, the body would cover 0.1 units in these five steps.
    Step(engine, 5);
    EXPECT_FLOAT_EQ(rb.GetTransform().Position().x, x);
    rb.AddForce({1, 0, 0}, ForceMode::VelocityChange);
    Step(engine);
    EXPECT_FALSE(rb.IsSleeping());
    EXPECT_GT(rb.GetTransform().Position().x, x);
}
