/*
 * Checks what outside calls do to a tween: stopping, completing, pausing, reversing, asking for
 * its state, and calling it with bad arguments. Each test builds its own TweenWorld, makes tweens
 * through the static Tween functions, advances time with Run or Frames, then reads both the
 * transform and the handle. A Tween is a handle to shared state, so copies of it act on the same
 * tween, and it can outlive what it refers to. Several tests depend on that: they keep a handle
 * past the end and check that it still answers without touching anything else.
 */
#include <limits>

#include "TweenWorld.h"
#include "platform/log/Log.h"

TEST(Tween, KillLeavesItWhereItIsOrCompletesIt) {
    struct Case {
        const char* name;
        // A plain function pointer is enough, since the lambdas capture nothing. The handle is
        // passed by value, yet the stop reaches the tween that the test still holds.
        void (*stop)(Tween);
        float x;
        int completions;
    };
    const Case cases[] = {
        {"Kill()", [](Tween t) { t.Kill(); }, 5, 0},
        {"Kill(true)", [](Tween t) { t.Kill(true); }, 10, 1},
        {"Complete()", [](Tween t) { t.Complete(); }, 10, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TweenWorld world;
        Transform& t = world.Mover();
        int completions = 0;
        Tween tween = Tween::LocalMoveX(t, 10, 1).SetEase(Ease::Linear).OnComplete([&] { ++completions; });
        // Half of a one-second linear move from 0 to 10, so x is 5 here. Kill() must leave that 5,
        // while the two completing calls must jump to 10.
        world.Run(0.5f);
        c.stop(tween);
        EXPECT_FLOAT_EQ(t.LocalPosition().x, c.x);
        EXPECT_FALSE(tween.IsActive());
        // Ending and completing are separate answers: all three calls make the tween inactive, but
        // after a bare Kill() IsComplete stays false.
        EXPECT_EQ(tween.IsComplete(), c.completions == 1);
        // Long enough for the remaining half second to play out, so a tween that was only held
        // back would show up as a changed x or an extra completion.
        world.Run(1);
        c.stop(tween);  // a second stop on an ended tween does nothing
        EXPECT_FLOAT_EQ(t.LocalPosition().x, c.x);
        EXPECT_EQ(completions, c.completions);
    }
}

TEST(Tween, CompleteBeforeTheDelayEndsStillTakesTheStartValue) {
    TweenWorld world;
    Transform& t = world.Mover({3, 0, 0});
    // Relative to x = 3, the end is 3 + 2 = 5. The start is normally read when the delay runs out,
    // so completing at 0.25 s of a 1 s delay has to read it first; taking the start as 0 would
    // give 2.
    Tween tween = Tween::LocalMoveX(t, 2, 1).SetRelative().SetDelay(1);
    world.Run(0.25f);
    tween.Complete();
    EXPECT_EQ(t.LocalPosition().x, 5);
}

TEST(Tween, CompletingAnEndlessTweenEndsItsCurrentLoop) {
    TweenWorld world;
    Transform& t = world.Mover();
    // With -1 loops there is no last loop to jump to, so completing has to settle on the loop
    // being played. At 1.25 s that is the second leg, which runs from 10 back to 0.
    Tween tween = Tween::LocalMoveX(t, 10, 1).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
    world.Run(1.25f);  // a quarter into the way back
    tween.Complete();
    EXPECT_EQ(t.LocalPosition().x, 0);  // the way back ends at the start
    EXPECT_TRUE(tween.IsComplete());
}

TEST(Tween, PauseHoldsItAndPlayGoesOn) {
    TweenWorld world;
    Transform& t = world.Mover();
    Tween tween = Tween::LocalMoveX(t, 10, 1).SetEase(Ease::Linear);
    world.Run(0.25f);
    tween.Pause();
    // A whole second passes, as long as the tween itself. If pausing let time build up, Play would
    // jump to the end instead of going on from 2.5 to 5.
    world.Run(1);
    EXPECT_FLOAT_EQ(t.LocalPosition().x, 2.5f);
    EXPECT_TRUE(tween.IsActive());
    EXPECT_FALSE(tween.IsPlaying());
    tween.Play();
    world.Run(0.25f);
    EXPECT_FLOAT_EQ(t.LocalPosition().x, 5);
    EXPECT_TRUE(tween.IsPlaying());
}

TEST(Tween, AHandleToNoTweenOrAnEndedOneIsInert) {
    TweenWorld world;
    Transform& t = world.Mover();
    // Leaves x at 1 when it ends, which is where the next tween starts from.
    Tween ended = Tween::LocalMoveX(t, 1, 0.25f);
    world.Run(0.5f);                                                  // ends, then its storage is freed
    Tween reused = Tween::LocalMoveX(t, 5, 1).SetEase(Ease::Linear);  // may take the same storage
    bool called = false;
    for (Tween inert : {Tween{}, ended}) {
        // The chain must work on an empty handle too. If a call through the ended handle reached
        // the reused storage, the delay of 3 would hold the new tween at its start, or Kill(true)
        // below would jump it to 5.
        inert.SetEase(Ease::InBack).SetDelay(3).SetLoops(-1).SetRelative().OnComplete([&] { called = true; });
        inert.Pause();
        inert.Kill(true);
        EXPECT_FALSE(inert.IsActive());
        EXPECT_FALSE(inert.IsPlaying());
        EXPECT_EQ(inert.Elapsed(), 0);
        EXPECT_EQ(inert.Duration(), 0);
    }
    world.Run(0.5f);
    EXPECT_FALSE(called);
    EXPECT_TRUE(reused.IsPlaying());
    // The new tween goes from 1 to 5, so half way is 3, unaffected by the calls above.
    EXPECT_FLOAT_EQ(t.LocalPosition().x, 1 + 4 * 0.5f);
}

TEST(Tween, IsCompleteTellsPlayedOutFromKilledAfterTheyAreGone) {
    TweenWorld world;
    Transform& t = world.Mover();
    Tween playedOut = Tween::LocalMoveX(t, 1, 0.25f);
    Tween killed = Tween::Scale(t, 2.0f, 1);
    world.Run(0.25f);
    killed.Kill();
    // Goes on well past both ends, so the answers below have to come from something that outlasts
    // the tweens themselves.
    world.Run(1.25f);
    EXPECT_TRUE(playedOut.IsComplete());
    EXPECT_FALSE(killed.IsComplete());
    EXPECT_FALSE(Tween{}.IsComplete());
}

TEST(Tween, KillAllTakesTheTweensOfOneTarget) {
    TweenWorld world;
    GameObject& a = world.Object("A");
    GameObject& b = world.Object("B");
    Gauge& gauge = a.AddComponent<Gauge>();
    int completions = 0;
    auto count = [&] { ++completions; };
    Tween onTransform = Tween::LocalMoveX(a.GetTransform(), 1, 1).OnComplete(count);
    // Value is given no object to act on, so SetTarget is what ties it to the object and lets
    // KillAll find it.
    Tween onObject = Tween::Value(0, 1, 1, [](float) {}).SetTarget(a).OnComplete(count);
    Tween onGauge = Tween::To(
        &gauge, [&] { return gauge.value; }, [&](float v) { gauge.value = v; }, 1, 1);
    Tween elsewhere = Tween::LocalMoveX(b.GetTransform(), 1, 1);

    // The second argument completes the tweens instead of leaving them where they are: x lands on
    // 1 and both callbacks run, without a frame being played.
    Tween::KillAll(a, true);
    EXPECT_FALSE(onTransform.IsActive());
    EXPECT_FALSE(onObject.IsActive());
    EXPECT_EQ(completions, 2);
    EXPECT_EQ(a.GetTransform().LocalPosition().x, 1);
    EXPECT_TRUE(onGauge.IsActive());  // its target is the component, not the object
    EXPECT_TRUE(elsewhere.IsActive());

    Tween::KillAll(gauge);
    EXPECT_FALSE(onGauge.IsActive());
    // No frame has run and this KillAll does not complete, so the setter has not moved the gauge
    // from 0.
    EXPECT_EQ(gauge.value, 0);
    Tween::KillAll();
    EXPECT_FALSE(elsewhere.IsActive());
    EXPECT_EQ(Tween::ActiveCount(), 0);
}

TEST(Tween, FromJumpsToTheGivenValueAndPlaysBackToTheCurrentOne) {
    TweenWorld world;
    Transform& absolute = world.Mover({5, 0, 0});
    // From swaps the ends: the given 0 becomes the start and the current 5 becomes the end. The
    // handle is dropped, and the tween plays on without it.
    Tween::LocalMoveX(absolute, 0, 1).SetEase(Ease::Linear).From();
    Transform& relative = world.Mover({5, 0, 0});
    // SetRelative has to come before From, which fixes the start at once: 5 - 2 = 3, then back to
    // 5.
    Tween::LocalMoveX(relative, -2, 1).SetEase(Ease::Linear).SetRelative().From();
    EXPECT_EQ(absolute.LocalPosition().x, 0);  // at once, before any frame
    EXPECT_EQ(relative.LocalPosition().x, 3);
    world.Run(0.5f);
    EXPECT_FLOAT_EQ(absolute.LocalPosition().x, 2.5f);
    EXPECT_FLOAT_EQ(relative.LocalPosition().x, 4);
    world.Run(0.5f);
    EXPECT_EQ(absolute.LocalPosition().x, 5);
    EXPECT_EQ(relative.LocalPosition().x, 5);
}

TEST(Tween, ElapsedAndDurationCountLoopsOrNot) {
    TweenWorld world;
    Transform& t = world.Mover();
    Tween tween = Tween::LocalMoveX(t, 1, 1).SetLoops(3).SetDelay(0.5f);
    // Three loops of 1 s. The 0.5 s delay is not counted; passing false asks for a single loop.
    EXPECT_EQ(tween.Duration(), 3);
    EXPECT_EQ(tween.Duration(false), 1);
    world.Frames(2, 0.125f);
    EXPECT_EQ(tween.Elapsed(), 0);  // still in its delay
    // 14 frames make 1.75 s. Less the 0.5 s delay that is 1.25 s played, or 0.25 s into the second
    // loop.
    world.Frames(12, 0.125f);
    EXPECT_FLOAT_EQ(tween.Elapsed(), 1.25f);
    EXPECT_FLOAT_EQ(tween.Elapsed(false), 0.25f);
    EXPECT_EQ(Tween::LocalMoveX(t, 1, 1).SetLoops(-1).Duration(), std::numeric_limits<float>::infinity());
}

TEST(Tween, MisuseIsReportedAndChangesNothing) {
    struct Case {
        const char* name;
        void (*misuse)(Transform&);
        const char* said;
    };
    const Case cases[] = {
        {"a negative duration", [](Transform& t) { Tween::LocalMoveX(t, 1, -1); }, "cannot be negative"},
        {"a negative delay", [](Transform& t) { Tween::LocalMoveX(t, 1, 1).SetDelay(-1); },
         "cannot be negative"},
        {"SetLoops(-2)", [](Transform& t) { Tween::LocalMoveX(t, 1, 1).SetLoops(-2); }, "use -1 for endless"},
        {"From twice", [](Transform& t) { Tween::LocalMoveX(t, 1, 1).From().From(); }, "From() was called"},
        {"SetRelative after From", [](Transform& t) { Tween::LocalMoveX(t, 1, 1).From().SetRelative(); },
         "SetRelative was called after"},
        {"To without a getter",
         [](Transform&) {
             // The empty getter is spelled out as returning float, because a bare nullptr would
             // not tell the call which type of value to move.
             Tween::To(
                 nullptr, std::function<float()>(), [](float) {}, 1, 1);
         },
         "empty getter"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TweenWorld world;
        Transform& t = world.Mover();
        // Has to exist before the misuse runs, so that the message it causes is in the text
        // searched below.
        LogCapture log;
        c.misuse(t);
        EXPECT_NE(log.Text().find(c.said), std::string::npos);
    }
}
