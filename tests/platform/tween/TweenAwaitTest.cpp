#include "TweenWorld.h"

namespace {

Routine AwaitThenNote(Tween tween, const Clock& clock, long long* resumedInFrame) {
    co_await tween;
    *resumedInFrame = clock.FrameCount();
}

enum class End { PlaysOut, KilledBetweenFrames, AlreadyOver };

}  // namespace

// Frames of 0.125 s: a 0.5 s tween plays out in the tween phase of frame 4, which comes
// after that frame's routine phase, so its waiter goes on in frame 5.
TEST(Tween, ARoutineAwaitingATweenGoesOnOnceItEnds) {
    struct Case {
        End end;
        long long resumedInFrame;
    };
    const Case cases[] = {{End::PlaysOut, 5}, {End::KilledBetweenFrames, 3}, {End::AlreadyOver, 6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.end));
        TweenWorld world;
        Tween tween = Tween::LocalMoveX(world.Mover(), 1, 0.5f);
        long long resumedInFrame = -1;
        if (c.end == End::AlreadyOver) world.Frames(6, 0.125f);
        world.engine.Routines().Start(AwaitThenNote(tween, world.engine.GetClock(), &resumedInFrame), &world);
        world.Frames(2, 0.125f);
        if (c.end == End::KilledBetweenFrames) tween.Kill();
        world.Frames(6, 0.125f);
        EXPECT_EQ(resumedInFrame, c.resumedInFrame);
    }
}

TEST(Tween, ARoutineCanAwaitASequenceAndADelay) {
    TweenWorld world;
    Transform& t = world.Mover();
    std::vector<long long> frames;
    auto flight = [&]() -> Routine {
        co_await Sequence::Create().Append(Tween::LocalMoveX(t, 1, 0.25f)).AppendInterval(0.25f);
        frames.push_back(world.engine.GetClock().FrameCount());
        co_await Tween::Delay(0.25f);
        frames.push_back(world.engine.GetClock().FrameCount());
    };
    world.engine.Routines().Start(flight(), &world);
    world.Frames(6, 0.125f);
    // The sequence ends in frame 4; the delay, made in frame 5, moves from frame 6 on.
    EXPECT_EQ(frames, (std::vector<long long>{5}));
    world.Frames(2, 0.125f);
    EXPECT_EQ(frames, (std::vector<long long>{5, 8}));
}
