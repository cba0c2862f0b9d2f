/*
 * Checks the values tweens produce over time: easing curves, delays, loops, relative ends, world
 * and local space, and time scale. Tests make tweens in a TweenWorld, advance it by a known number
 * of frames, and compare the moved value with one worked out from the start, the end and the
 * fraction played. Simple cases share one table, where a function makes the tween and another
 * reads the result back through a Subject. Many expectations use the middle of a tween, because
 * the ends alone would not show a wrong curve or start value.
 */
#include <functional>

#include "TweenWorld.h"
#include "platform/time/Time.h"

namespace {

// Holds what a table case moves. The transform stays null until the case's make function sets it;
// cases that move a number, colour or vector leave it null and never read it.
struct Subject {
    Transform* t = nullptr;
    float number = 0;
    Color colour = Color::Clear;
    Vector3 vector{0, 0, 0};
};

struct ValueCase {
    const char* name;
    // Has to run before read: it picks or creates what is moved and starts the tween on it.
    std::function<Tween(TweenWorld&, Subject&)> make;
    std::function<float(const Subject&)> read;
    int frames;  // at 60 fps
    float expected;
};

// The child sits at the parent's origin, so its world position starts at parentAt and its world
// rotation at parentEuler. That makes world and local values differ, which the world-space cases
// need.
Transform& Child(TweenWorld& w, Vector3 parentAt, Vector3 parentEuler = {0, 0, 0}) {
    Transform& parent = w.Object("Parent", parentAt).GetTransform();
    parent.SetLocalEulerAngles(parentEuler);
    return w.Object("Child", {0, 0, 0}, &parent).GetTransform();
}

}  // namespace

// Every tween here is made between frames, so each of the counted frames moves it: after
// 30 frames of 1/60 s a one-second tween is half way.
TEST(Tween, ValuesAtFramesFollowTheirCurves) {
    const ValueCase cases[] = {
        {"LocalMove, linear, half way",
         [](TweenWorld& w, Subject& s) {
             s.t = &w.Mover();
             return Tween::LocalMove(*s.t, {10, 0, 0}, 1).SetEase(Ease::Linear);
         },
         [](const Subject& s) { return s.t->LocalPosition().x; }, 30, 5},
        {"LocalMove with no ease given eases OutQuad",
         [](TweenWorld& w, Subject& s) {
             s.t = &w.Mover();
             // OutQuad half way is 1 - 0.5 * 0.5 = 0.75, so x is 7.5 where a linear tween would
             // give 5.
             return Tween::LocalMove(*s.t, {10, 0, 0}, 1);
         },
         [](const Subject& s) { return s.t->LocalPosition().x; }, 30, 7.5f},
        {"LocalMove, InQuad, a quarter in",
         [](TweenWorld& w, Subject& s) {
             s.t = &w.Mover();
             // InQuad squares the fraction: 0.25 * 0.25 = 0.0625, times 10.
             return Tween::LocalMove(*s.t, {10, 0, 0}, 1).SetEase(Ease::InQuad);
         },
         [](const Subject& s) { return s.t->LocalPosition().x; }, 15, 0.625f},
        {"Move aims at a world point: the child's local x is half of the way from 0 to 10",
         [](TweenWorld& w, Subject& s) {
             // With the parent at x = 5, the world goal of 15 is 10 in local space. A tween that
             // took the goal as local would read 7.5 half way.
             s.t = &Child(w, {5, 0, 0});
             return Tween::Move(*s.t, {15, 0, 0}, 1).SetEase(Ease::Linear);
         },
         [](const Subject& s) { return s.t->LocalPosition().x; }, 30, 5},
        {"MoveY moves the world height: from 2 to -3",
         [](TweenWorld& w, Subject& s) {
             s.t = &Child(w, {0, 2, 0});
             return Tween::MoveY(*s.t, -3, 1).SetEase(Ease::Linear);
         },
         [](const Subject& s) { return s.t->Position().y; }, 30, -0.5f},
        {"Scale to a uniform size",
         [](TweenWorld& w, Subject& s) {
             s.t = &w.Mover();
             // One number stands for all three axes. From 1 to 3, 15 frames are 0.25 s, half of
             // this shorter tween, which gives 2.
             return Tween::Scale(*s.t, 3.0f, 0.5f).SetEase(Ease::Linear);
         },
         [](const Subject& s) { return s.t->LocalScale().z; }, 15, 2},
        {"LocalRotate, yaw 0 to 90",
         [](TweenWorld& w, Subject& s) {
             s.t = &w.Mover();
             return Tween::LocalRotate(*s.t, {0, 90, 0}, 1).SetEase(Ease::Linear);
         },
         [](const Subject& s) { return s.t->LocalEulerAngles().y; }, 30, 45},
        {"Rotate aims at a world rotation under a turned parent: yaw 90 to 180",
         [](TweenWorld& w, Subject& s) {
             // The parent's quarter turn makes the world yaw start at 90, so half way to 180 is
             // 135. Taking the goal as a local turn would end elsewhere.
             s.t = &Child(w, {0, 0, 0}, {0, 90, 0});
             return Tween::Rotate(*s.t, {0, 180, 0}, 1).SetEase(Ease::Linear);
         },
         [](const Subject& s) { return s.t->EulerAngles().y; }, 30, 135},
        {"Value counts from 10 to 20",
         [](TweenWorld&, Subject& s) {
             // Two seconds long, so 60 frames are half of it.
             return Tween::Value(10, 20, 2, [&s](float v) { s.number = v; }).SetEase(Ease::Linear);
         },
         [](const Subject& s) { return s.number; }, 60, 15},
        {"To a float, OutCubic",
         [](TweenWorld&, Subject& s) {
             // OutCubic half way is 1 - 0.5 * 0.5 * 0.5 = 0.875. The null target means nothing but
             // the two functions ties the tween to the subject.
             return Tween::To(
                        nullptr, [&s] { return s.number; }, [&s](float v) { s.number = v; }, 100, 1)
                 .SetEase(Ease::OutCubic);
         },
         [](const Subject& s) { return s.number; }, 30, 87.5f},
        {"To a colour fades its alpha in",
         [](TweenWorld&, Subject& s) {
             return Tween::To(
                        nullptr, [&s] { return s.colour; }, [&s](Color c) { s.colour = c; }, Color::White, 1)
                 .SetEase(Ease::Linear);
         },
         [](const Subject& s) { return s.colour.a; }, 30, 0.5f},
        {"To a vector",
         [](TweenWorld&, Subject& s) {
             return Tween::To(
                        nullptr, [&s] { return s.vector; }, [&s](Vector3 v) { s.vector = v; },
                        Vector3(2, 4, 6), 1)
                 .SetEase(Ease::Linear);
         },
         [](const Subject& s) { return s.vector.y; }, 30, 2},
    };
    for (const ValueCase& c : cases) {
        SCOPED_TRACE(c.name);
        TweenWorld world;
        Subject subject;
        Tween tween = c.make(world, subject);
        world.Frames(c.frames);
        // Sums of 1/60 s steps are not exact in floats, so the fraction played can be slightly off
        // the ideal one.
        EXPECT_NEAR(c.read(subject), c.expected, 1e-3f);
        // Shows that the value was read while the tween was under way, not after it had ended.
        EXPECT_TRUE(tween.IsPlaying());
    }
}

// A generic tween carries its value in four floats: each channel must go to its own
// place and come back unchanged, however the value type packs them.
TEST(Tween, GenericTweensMoveEveryChannelOfTheirValue) {
    TweenWorld world;
    // The halves expected below differ from channel to channel, so two channels swapped on the way
    // in or out would be noticed.
    Color colour{0.2f, 0.4f, 0.6f, 0.8f};
    Vector3 vector{1, 2, 3};
    Tween::To(
        nullptr, [&] { return colour; }, [&](Color c) { colour = c; }, Color{1, 0, 0.4f, 0}, 1)
        .SetEase(Ease::Linear);
    Tween::To(
        nullptr, [&] { return vector; }, [&](Vector3 v) { vector = v; }, Vector3{-1, 10, 3}, 1)
        .SetEase(Ease::Linear);
    world.Frames(30);
    // Each is the mean of start and end, such as (0.2 + 1) / 2 = 0.6 for red and (0.8 + 0) / 2 =
    // 0.4 for alpha.
    const float colourHalf[] = {0.6f, 0.2f, 0.5f, 0.4f};
    const float colourGot[] = {colour.r, colour.g, colour.b, colour.a};
    for (int channel = 0; channel < 4; ++channel)
        EXPECT_NEAR(colourGot[channel], colourHalf[channel], 1e-4f) << "colour channel " << channel;
    // The third axis starts and ends at 3 and must come through unmoved.
    const Vector3 vectorHalf{0, 6, 3};
    for (int axis = 0; axis < 3; ++axis)
        EXPECT_NEAR(vector[axis], vectorHalf[axis], 1e-4f) << "axis " << axis;
}

TEST(Tween, MadeDuringAFrameFirstMovesInTheNext) {
    struct Launcher : Behaviour {
        void Update() override {
            // The flag keeps this to one tween; without it each Update would start another.
            if (!launched) Tween::LocalMoveX(GetTransform(), 6, 1).SetEase(Ease::Linear);
            launched = true;
        }
        bool launched = false;
    };
    TweenWorld world;
    GameObject& go = world.Object();
    go.AddComponent<Launcher>();
    world.engine.Frame(0.125f);  // Update makes it; this frame's tween phase leaves it be
    EXPECT_EQ(go.GetTransform().LocalPosition().x, 0);
    world.engine.Frame(0.125f);
    // One frame of 0.125 s out of a second: 6 * 0.125 = 0.75. Had the first frame counted, this
    // would be 1.5.
    EXPECT_FLOAT_EQ(go.GetTransform().LocalPosition().x, 0.75f);
}

TEST(Tween, LandsExactlyOnItsEndInALongFrame) {
    const Ease eases[] = {Ease::Linear,       Ease::OutQuad,   Ease::OutBack,
                          Ease::InOutElastic, Ease::OutBounce, Ease::InExpo};
    // Values that floats cannot hold exactly. Blending from the start with a fraction of 1 could
    // miss them in the last digit, and the comparisons below are exact.
    const Vector3 end{3.3f, 7.1f, -2.9f};
    for (Ease ease : eases) {
        SCOPED_TRACE(static_cast<int>(ease));
        TweenWorld world;
        Transform& t = world.Mover({0.7f, 0, 0});
        Tween::LocalMove(t, end, 0.5f).SetEase(ease);
        Tween::LocalRotate(t, {10, 80, 0}, 0.5f).SetEase(ease);
        world.Frames(3, 0.2f);  // 0.6 s: the tween ends part way through the third frame
        EXPECT_EQ(t.LocalPosition(), end);
        // Equal to the last digit too, so the final rotation must be the goal itself, not the
        // result of a blend.
        EXPECT_EQ(t.LocalRotation(), Quat::Euler(10, 80, 0));
    }
}

TEST(Tween, DelayWaitsThenStartsFromTheValueAtThatMoment) {
    TweenWorld world;
    Transform& t = world.Mover();
    Tween tween = Tween::LocalMoveX(t, 10, 1).SetEase(Ease::Linear).SetDelay(0.5f);
    world.Run(0.25f);
    t.SetLocalPosition({2, 0, 0});  // something else moves it during the delay
    world.Run(0.25f);
    EXPECT_EQ(t.LocalPosition().x, 2);  // the delay has just run out: no time played yet
    EXPECT_EQ(tween.Elapsed(), 0);
    world.Run(0.5f);
    EXPECT_FLOAT_EQ(t.LocalPosition().x, 6);  // half way from 2, not from 0
}

TEST(Tween, LeftoverDelayTimeIsPlayedInTheSameFrame) {
    TweenWorld world;
    Transform& t = world.Mover();
    // Of the 0.2 s frame, 0.075 s goes to the delay and 0.125 s is left to play: 8 * 0.125 = 1.
    // Dropping the remainder would leave x at 0.
    Tween::LocalMoveX(t, 8, 1).SetEase(Ease::Linear).SetDelay(0.075f);
    world.Frames(1, 0.2f);
    EXPECT_FLOAT_EQ(t.LocalPosition().x, 1);
}

TEST(Tween, LoopsRestartYoyoAndIncrement) {
    // One row plays a move from 0 to 10 with the given loops and frame length, then checks where
    // it stands and whether it is still running.
    struct Case {
        LoopType type;
        int loops;
        float duration;
        float dt;
        int frames;
        float expected;
        bool stillActive;
    };
    // Time played, divided by the duration, gives the loops done and the fraction of the current
    // one. For Yoyo, 82 frames are 10.25 s: ten legs done, a quarter into a forward leg, so 2.5.
    // Incremental starts each loop where the last ended: 1.25 s gives 10 + 2.5 = 12.5. With legs
    // of 0.15 s, one 0.2 s frame leaves 0.05 s for the way back, a third of it, so 6.6667.
    const Case cases[] = {
        {LoopType::Yoyo, -1, 1, 0.125f, 12, 5, true},       // 1.5 legs: half way back
        {LoopType::Yoyo, -1, 1, 0.125f, 10, 7.5f, true},    // a quarter into the way back
        {LoopType::Yoyo, -1, 1, 0.125f, 82, 2.5f, true},    // leg 11 goes forward again
        {LoopType::Yoyo, 2, 1, 0.125f, 16, 0, false},       // there and back ends at the start
        {LoopType::Yoyo, 3, 1, 0.125f, 24, 10, false},      // an odd count ends at the end
        {LoopType::Restart, 2, 1, 0.125f, 10, 2.5f, true},  // jumped back, a quarter in
        {LoopType::Restart, 3, 1, 0.125f, 24, 10, false},
        {LoopType::Incremental, -1, 1, 0.125f, 10, 12.5f, true},
        {LoopType::Incremental, 2, 1, 0.125f, 16, 20, false},
        {LoopType::Restart, -1, 0.5f, 0.2f, 3, 2, true},      // 0.6 s: 0.1 s carried into loop 2
        {LoopType::Yoyo, -1, 0.15f, 0.2f, 1, 6.6667f, true},  // one frame ends leg 1 and goes a third back
        {LoopType::Restart, 4, 0.1f, 0.2f, 2, 10, false},     // several loops a frame still end on the end
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "loop type " << static_cast<int>(c.type) << ", loops " << c.loops
                                        << ", frames " << c.frames);
        TweenWorld world;
        Transform& t = world.Mover();
        Tween tween = Tween::LocalMoveX(t, 10, c.duration).SetEase(Ease::Linear).SetLoops(c.loops, c.type);
        world.Frames(c.frames, c.dt);
        // The steps of 0.2 s and the duration of 0.15 s are not exact in floats, hence the
        // tolerance.
        EXPECT_NEAR(t.LocalPosition().x, c.expected, 1e-3f);
        EXPECT_EQ(tween.IsActive(), c.stillActive);
    }
}

TEST(Tween, YoyoPlaysTheEaseBackwards) {
    TweenWorld world;
    Transform& t = world.Mover();
    Tween::LocalMoveX(t, 10, 1).SetEase(Ease::InQuad).SetLoops(2, LoopType::Yoyo);
    world.Run(1.25f);  // a quarter into the way back mirrors three quarters of the way out
    // InQuad at 0.75 gives 5.625. Easing the way back as a fresh InQuad from 10 to 0 would give
    // 9.375 instead.
    EXPECT_FLOAT_EQ(t.LocalPosition().x, 10 * 0.75f * 0.75f);
}

TEST(Tween, RelativeEndsAreOffsetsFromTheStart) {
    TweenWorld world;
    Transform& moved = world.Mover({1, 1, 1});
    // The offset is added on each axis: (1, 1, 1) plus (1, 2, 3) ends at (2, 3, 4).
    Tween::LocalMove(moved, {1, 2, 3}, 1).SetRelative();
    Transform& lifted = world.Mover({4, 5, 6});
    Tween::LocalMoveY(lifted, -2, 1).SetRelative();
    Transform& button = world.Mover();
    // Adds 0.1 to the scale instead of aiming at it: from 1 to 1.1 and back, endlessly. Its three
    // axes are read at different moments below: 1.05 half way, 1.1 at the turn, 1 after the way
    // back.
    Tween::Scale(button, 0.1f, 1).SetRelative().SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);

    world.Run(0.5f);
    EXPECT_NEAR(button.LocalScale().x, 1.05f, 1e-5f);
    world.Run(0.5f);
    EXPECT_EQ(moved.LocalPosition(), Vector3(2, 3, 4));
    EXPECT_EQ(lifted.LocalPosition(), Vector3(4, 3, 6));
    EXPECT_NEAR(button.LocalScale().y, 1.1f, 1e-5f);
    world.Run(1);
    EXPECT_NEAR(button.LocalScale().z, 1.0f, 1e-5f);
}

TEST(Tween, RelativeTurnsSpinPastHalfATurnAbsoluteOnesTakeTheShortWay) {
    // Compares facing directions instead of angles, since one orientation can be written as
    // different Euler angles.
    auto near = [](Vector3 a, Vector3 b) { return Vec3::Distance(a, b) < 1e-4f; };
    TweenWorld world;
    Transform& spinner = world.Mover();
    // A turn of 360 degrees ends in the orientation it began with, so blending between the two
    // would not move at all. The turn itself has to be carried through: 90 degrees after each
    // quarter second.
    Tween::LocalRotate(spinner, {0, 360, 0}, 1).SetRelative().SetEase(Ease::Linear);
    Transform& turner = world.Mover();
    // Absolute, so only the final orientation counts. It is reached by turning 90 degrees to the
    // left, not 270 to the right.
    Tween::LocalRotate(turner, {0, 270, 0}, 1).SetEase(Ease::Linear);

    world.Run(0.25f);
    EXPECT_TRUE(near(spinner.Forward(), {1, 0, 0})) << spinner.Forward().x << " " << spinner.Forward().z;
    world.Run(0.25f);
    EXPECT_TRUE(near(spinner.Forward(), {0, 0, -1}));
    // 270 is a quarter turn the other way: half way there faces 45 degrees to the left.
    EXPECT_TRUE(near(turner.Forward(), {-0.70710678f, 0, 0.70710678f}));
    world.Run(0.25f);
    EXPECT_TRUE(near(spinner.Forward(), {-1, 0, 0}));
    world.Run(0.25f);
    EXPECT_TRUE(near(spinner.Forward(), {0, 0, 1}));
    // Facing -x is the same as a yaw of 270, so the short way still ends on the goal.
    EXPECT_TRUE(near(turner.Forward(), {-1, 0, 0}));
}

TEST(Tween, OneAxisTweensLeaveTheOtherAxesToOthers) {
    TweenWorld world;
    Transform& t = world.Mover({0, 0, 5});
    Tween::LocalMoveX(t, 4, 1).SetEase(Ease::Linear);
    // Runs on the same transform at the same time as the x move. If either wrote back the whole
    // position from its own start, the other's axis would be reset.
    Tween::LocalMoveY(t, 8, 0.5f).SetEase(Ease::Linear);
    world.Run(0.5f);
    // x is half way to 4, y has finished at 8, and z keeps the 5 it began with.
    EXPECT_EQ(t.LocalPosition(), Vector3(2, 8, 5));
}

TEST(Tween, ScaledTweensStallAtTimeScaleZeroUnscaledOnesGoOn) {
    struct Case {
        float timeScale;
        float scaledX;
        float unscaledX;
    };
    const Case cases[] = {{1, 5, 5}, {0.5f, 2.5f, 5}, {0, 0, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.timeScale);
        TweenWorld world;
        Transform& scaled = world.Mover();
        Transform& unscaled = world.Mover();
        Tween::LocalMoveX(scaled, 10, 1).SetEase(Ease::Linear);
        Tween::LocalMoveX(unscaled, 10, 1).SetEase(Ease::Linear).SetUnscaled();
        // Set after both tweens were made, so it must act on tweens already running.
        Time::SetTimeScale(c.timeScale);
        // Half a second of unscaled time. At a scale of 0.5 the scaled tween gets 0.25 s and
        // reaches 2.5, while the unscaled one reaches 5 in each case.
        world.Run(0.5f);
        EXPECT_FLOAT_EQ(scaled.LocalPosition().x, c.scaledX);
        EXPECT_FLOAT_EQ(unscaled.LocalPosition().x, c.unscaledX);
    }
}

TEST(Tween, OnCompleteRunsOnceWhenTheLastLoopEnds) {
    TweenWorld world;
    Transform& t = world.Mover();
    int completed = 0;
    int updates = 0;
    Tween tween = Tween::LocalMoveX(t, 1, 0.5f).SetLoops(3).OnComplete([&] { ++completed; }).OnUpdate([&] {
        ++updates;
    });
    // Two loops are over and the third is half done, so completion must not be reported for single
    // loops.
    world.Run(1.25f);
    EXPECT_EQ(completed, 0);
    world.Run(0.25f);
    EXPECT_EQ(completed, 1);
    // 1.5 s in frames of 1/8 s. The frame that ends the tween still counts as an update.
    EXPECT_EQ(updates, 12);  // one a frame
    // Well past the end, to show that neither callback is called again.
    world.Run(2.5f);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(updates, 12);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_TRUE(tween.IsComplete());
    EXPECT_EQ(Tween::ActiveCount(), 0);
}
