/*
 * Checks sequences, which place tweens, pauses and callbacks on one timeline and play them as a
 * single tween. A test builds a sequence on an object of a TweenWorld, lets the world run for some
 * frames, then compares the object's position, the callbacks that came and whether anything is
 * still active. Many times are multiples of 0.125 s, which floats hold exactly, so that an event
 * on a frame boundary falls in a known frame. The Timeline helper supplies one mixed sequence that
 * several tests share.
 */
#include "TweenWorld.h"
#include "platform/log/Log.h"
#include "platform/time/Time.h"

namespace {

// A timeline whose every event writes its name, in order:
//   A 0.0-0.5   B 0.0-0.25 (joined)   interval 0.5-0.75   c1 at 0.75   C 0.1-0.2 (inserted)
//   D 0.75-1.25   c2 at 0.3 (inserted)
struct Timeline {
    Names events;
    Sequence sequence;

    explicit Timeline(Transform& t) {
        // The callbacks keep a pointer to this Timeline, so it must stay where it is while the
        // sequence can still call them. The name is kept as a pointer too, which is fine for the
        // string literals passed here.
        auto note = [this](const char* name) { return [this, name] { events.push_back(name); }; };
        // Append goes on from the end of what was appended so far, and the two inserts do not move
        // that end: D still begins at 0.75, right after the interval and c1.
        sequence = Sequence::Create()
                       .Append(Tween::LocalMoveX(t, 1, 0.5f).OnComplete(note("A")))
                       .Join(Tween::LocalMoveY(t, 1, 0.25f).OnComplete(note("B")))
                       .AppendInterval(0.25f)
                       .AppendCallback(note("c1"))
                       .Insert(0.1f, Tween::Delay(0.1f).OnComplete(note("C")))
                       .Append(Tween::LocalMoveZ(t, 1, 0.5f).OnComplete(note("D")))
                       .InsertCallback(0.3f, note("c2"))
                       .OnComplete(note("done"));
    }
};

// A tween's name is written when it ends, so the order follows the end times: C at 0.2, B at 0.25,
// c2 at 0.3, A at 0.5, c1 at 0.75 and D at 1.25.
const Names TimelineOrder = {"C", "B", "c2", "A", "c1", "D", "done"};

}  // namespace

TEST(Sequence, EventsComeInTimelineOrderHoweverTheFramesFall) {
    struct Case {
        const char* name;
        float dt;
        int frames;
    };
    // Both frame cases run past the 1.25 s of the timeline, for 1.5 s and 1.6 s. With 0.2 s frames
    // the second one ends at 0.4 s and passes both B and c2, which must still come in order. The
    // last case drives no frame and leaves everything to Complete.
    const Case cases[] = {{"small frames", 0.05f, 30}, {"long frames", 0.2f, 8}, {"one Complete", 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TweenWorld world;
        Transform& t = world.Mover();
        Timeline timeline(t);
        EXPECT_FLOAT_EQ(timeline.sequence.Duration(), 1.25f);
        if (c.frames == 0) timeline.sequence.Complete();
        world.Frames(c.frames, c.dt);
        EXPECT_EQ(timeline.events, TimelineOrder);
        EXPECT_EQ(t.LocalPosition(), Vector3(1, 1, 1));
        EXPECT_EQ(Tween::ActiveCount(), 0);
    }
}

TEST(Sequence, EachEventHappensInTheFrameThatReachesIt) {
    TweenWorld world;
    Transform& t = world.Mover();
    Timeline timeline(t);
    std::vector<std::pair<std::string, long long>> seen;
    for (int frame = 1; frame <= 12; ++frame) {
        world.engine.Frame(0.125f);
        // Starting at the number already seen picks out just the events that this frame added.
        for (size_t i = seen.size(); i < timeline.events.size(); ++i)
            seen.emplace_back(timeline.events[i], frame);
    }
    // An event belongs to the first frame that ends at or after its time. C at 0.2 s falls in
    // frame 2, which ends at 0.25 s; c2 at 0.3 s falls in frame 3, which ends at 0.375 s.
    const std::vector<std::pair<std::string, long long>> expected = {
        {"C", 2}, {"B", 2}, {"c2", 3}, {"A", 4}, {"c1", 6}, {"D", 10}, {"done", 10}};
    EXPECT_EQ(seen, expected);
}

TEST(Sequence, TweensTakeTheirStartValuesWhenReached) {
    TweenWorld world;
    Transform& coin = world.Mover({1, 0, 0});
    Sequence::Create()
        .Append(Tween::LocalMove(coin, {0, 2, 0}, 0.5f).SetRelative().SetEase(Ease::Linear))
        .Append(Tween::LocalMove(coin, {0, 0, 0}, 1).SetEase(Ease::Linear));
    // Of the 0.6 s, 0.5 s finish the relative move at (1, 2, 0), and the remaining 0.1 s carry
    // over, a tenth of the way through the second tween.
    world.Frames(3, 0.2f);  // the last frame crosses from the first tween into the second
    Vector3 p = coin.LocalPosition();
    EXPECT_NEAR(p.x, 0.9f, 1e-4f);  // 0.1 s from (1, 2, 0) towards zero
    EXPECT_NEAR(p.y, 1.8f, 1e-4f);
}

TEST(Sequence, ADelayedTweenInsideWaitsItsDelayOnTheTimeline) {
    TweenWorld world;
    Transform& t = world.Mover();
    Sequence sequence =
        Sequence::Create().Append(Tween::LocalMoveX(t, 4, 0.5f).SetEase(Ease::Linear).SetDelay(0.25f));
    EXPECT_FLOAT_EQ(sequence.Duration(), 0.75f);
    world.Frames(1, 0.125f);
    // Moves the object while the delay is still running. A start value taken when the sequence was
    // built would be 0 and would give 2 at the end; taken after the delay it is 2, and half way to
    // 4 is 3.
    t.SetLocalPosition({2, 0, 0});
    world.Frames(3, 0.125f);
    EXPECT_FLOAT_EQ(t.LocalPosition().x, 3);  // from 2, where it was when its delay ended
}

TEST(Sequence, ItsOwnDelayHoldsTheWholeTimeline) {
    TweenWorld world;
    Transform& t = world.Mover();
    int called = 0;
    Sequence::Create()
        .AppendCallback([&] { ++called; })
        .Append(Tween::LocalMoveX(t, 4, 0.5f).SetEase(Ease::Linear))
        .SetDelay(0.5f);
    world.Run(0.375f);
    // The callback sits at the very start of the timeline, and even so it must wait for the
    // sequence's delay.
    EXPECT_EQ(called, 0);
    world.Frames(1, 0.2f);  // 0.075 s past the delay
    EXPECT_EQ(called, 1);
    EXPECT_NEAR(t.LocalPosition().x, 4 * 0.075f / 0.5f, 1e-5f);
}

TEST(Sequence, LoopsReplayOrReverseTheTimeline) {
    struct Case {
        LoopType type;
        // A count of -1 repeats without end.
        int loops;
        float seconds;  // the timeline is 1 s long
        // With Yoyo, 1.25 s is a quarter of the way back from 10, which gives 7.5; with Restart it
        // is a quarter of the way up again, which gives 2.5.
        float x;
        int callbacks;
        bool active;
    };
    const Case cases[] = {
        {LoopType::Restart, 2, 1.25f, 2.5f, 1, true},  // the second loop starts over from the start value
        {LoopType::Yoyo, 2, 1.25f, 7.5f, 1, true},     // the second plays backwards
        {LoopType::Restart, 3, 3, 10, 3, false},       // a callback fires once per loop
        {LoopType::Yoyo, 2, 2, 0, 1, false},           // and not on the way back
        {LoopType::Yoyo, -1, 4.25f, 2.5f, 2, true},    // legs 0 and 2 passed the callback; leg 4 not yet
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << static_cast<int>(c.type) << " x" << c.loops << " after " << c.seconds);
        TweenWorld world;
        Transform& t = world.Mover();
        int callbacks = 0;
        Sequence sequence = Sequence::Create()
                                .Append(Tween::LocalMoveX(t, 10, 1).SetEase(Ease::Linear))
                                .InsertCallback(0.5f, [&] { ++callbacks; })
                                .SetLoops(c.loops, c.type);
        world.Run(c.seconds);
        EXPECT_NEAR(t.LocalPosition().x, c.x, 1e-4f);
        EXPECT_EQ(callbacks, c.callbacks);
        EXPECT_EQ(sequence.IsActive(), c.active);
    }
}

TEST(Sequence, DiesSilentlyWithTheTargetOfItsFirstTween) {
    TweenWorld world;
    GameObject& coin = world.Object("Coin");
    int callbacks = 0;
    // A separate handle to the inner tween, kept so that the test can see it die along with the
    // sequence.
    Tween flight = Tween::LocalMoveX(coin.GetTransform(), 3, 1);
    Sequence sequence =
        Sequence::Create().Append(flight).AppendCallback([&] { ++callbacks; }).OnComplete([&] {
            ++callbacks;
        });
    world.Run(0.5f);
    DestroyImmediate(coin);
    world.Run(1);
    // Both the appended callback and OnComplete add to this count, so zero shows that neither ran.
    EXPECT_EQ(callbacks, 0);
    EXPECT_FALSE(sequence.IsActive());
    EXPECT_FALSE(flight.IsActive());
    EXPECT_EQ(Tween::ActiveCount(), 0);
}

TEST(Sequence, ACallbackThatDestroysTheCoinEndsItCleanly) {
    TweenWorld world;
    GameObject& coin = world.Object("Coin");
    Ref<GameObject> ref(coin);
    int completions = 0;
    Sequence::Create()
        .Append(Tween::LocalMove(coin.GetTransform(), {0, 1, 0}, 0.25f).SetRelative())
        .Append(Tween::LocalMove(coin.GetTransform(), {0, 0, 0}, 0.5f))
        .AppendCallback([ref] {
            // Destroys the target from inside the sequence's own callback, that is, while the
            // sequence is being played. The lambda holds its own copy of the reference, which
            // tests false once the object is gone.
            if (ref) DestroyImmediate(*ref);
        })
        .OnComplete([&] { ++completions; });  // its target is gone by then: it stays silent
    world.Run(1);
    EXPECT_FALSE(ref);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(Tween::ActiveCount(), 0);
}

TEST(Sequence, KillStopsEverythingInItCompletePlaysTheRest) {
    struct Case {
        bool complete;
        Vector3 position;
        Names events;
    };
    const Case cases[] = {
        {false, {1, 1, 0}, {"C", "B", "c2", "A"}},
        {true, {1, 1, 1}, TimelineOrder},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.complete);
        TweenWorld world;
        Transform& t = world.Mover();
        Timeline timeline(t);
        world.Frames(5, 0.125f);  // 0.625 s: into the interval
        // At 0.625 s A has ended and D has not begun, so a plain kill leaves z at 0. Completing
        // first still plays c1, D and the final callback.
        timeline.sequence.Kill(c.complete);
        // Another 1.25 s, as long as the whole timeline, so that anything still playing would
        // show.
        world.Frames(10, 0.125f);
        EXPECT_EQ(t.LocalPosition(), c.position);
        EXPECT_EQ(timeline.events, c.events);
        EXPECT_EQ(Tween::ActiveCount(), 0);
    }
}

TEST(Sequence, AKilledTweenInsideIsSkippedTheRestPlaysOn) {
    TweenWorld world;
    Transform& t = world.Mover();
    Tween first = Tween::LocalMoveX(t, 4, 0.5f).SetEase(Ease::Linear);
    Sequence sequence = Sequence::Create().Append(first).Append(Tween::LocalMoveY(t, 2, 0.5f));
    world.Run(0.25f);
    // Stops x half way, at 2. The tween's place on the timeline stays reserved: the second one
    // still runs from 0.5 s to 1 s, which is where the sequence completes.
    first.Kill();
    world.Run(0.75f);
    EXPECT_EQ(t.LocalPosition(), Vector3(2, 2, 0));
    EXPECT_TRUE(sequence.IsComplete());
}

TEST(Sequence, UnscaledKeepsGoingAtTimeScaleZero) {
    TweenWorld world;
    Transform& t = world.Mover();
    Sequence::Create().Append(Tween::LocalMoveX(t, 4, 1).SetEase(Ease::Linear)).SetUnscaled();
    // Set after the sequence was built and before any frame, so the movement to 2 comes from real
    // time alone.
    Time::SetTimeScale(0);
    world.Run(0.5f);
    EXPECT_FLOAT_EQ(t.LocalPosition().x, 2);
}

TEST(Sequence, WrongUseIsReportedAndTheTweenPlaysOnItsOwn) {
    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas in the table capture nothing; the
        // world and the object are handed in.
        void (*misuse)(TweenWorld&, Transform&);
        const char* said;
    };
    const Case cases[] = {
        {"building after it started",
         [](TweenWorld& w, Transform& t) {
             Sequence s = Sequence::Create().Append(Tween::LocalMoveY(t, 1, 1));
             w.Run(0.25f);
             s.Append(Tween::LocalMoveX(t, 4, 1).SetEase(Ease::Linear));
         },
         "has started playing"},
        {"a tween that already moved",
         [](TweenWorld& w, Transform& t) {
             Tween tween = Tween::LocalMoveX(t, 4, 1).SetEase(Ease::Linear);
             w.Run(0.25f);
             Sequence::Create().Append(tween);
         },
         "has started playing"},
        {"a tween already in another",
         [](TweenWorld&, Transform& t) {
             Tween tween = Tween::LocalMoveX(t, 4, 1).SetEase(Ease::Linear);
             Sequence::Create().Append(tween);
             Sequence::Create().Append(tween);
         },
         "already in a sequence"},
        {"a delay set on a tween inside",
         [](TweenWorld&, Transform& t) {
             Tween tween = Tween::LocalMoveX(t, 4, 1).SetEase(Ease::Linear);
             Sequence::Create().Append(tween);
             tween.SetDelay(1);
         },
         "inside a sequence"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TweenWorld world;
        Transform& t = world.Mover();
        // Has to exist before the misuse, since the message is logged during that call.
        LogCapture log;
        c.misuse(world, t);
        EXPECT_NE(log.Text().find(c.said), std::string::npos);
        world.Run(0.5f);
        // This also shows that the refused delay had no effect: a delay of 1 s would have held x
        // at 0 throughout this half second.
        EXPECT_GT(t.LocalPosition().x, 0);  // the tween still plays, on its own or in its sequence
    }
}

TEST(Sequence, AnEndlessTweenInsidePlaysOnce) {
    TweenWorld world;
    Transform& t = world.Mover();
    LogCapture log;
    // A tween that repeats for ever would give the timeline no end to append to. It is reported
    // and played for one round of 0.5 s, after which the sequence can complete.
    Sequence sequence = Sequence::Create().Append(Tween::LocalMoveX(t, 2, 0.5f).SetLoops(-1));
    EXPECT_NE(log.Text().find("endless"), std::string::npos);
    world.Run(0.5f);
    EXPECT_EQ(t.LocalPosition().x, 2);
    EXPECT_TRUE(sequence.IsComplete());
}
