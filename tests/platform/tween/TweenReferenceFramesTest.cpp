#include <functional>
#include <string>
#include <vector>

#include "TweenWorld.h"
#include "platform/time/Time.h"

namespace {

// What the physics steps see of a moving thing: its x at the start of every step, and the
// step in which its tween completed.
struct StepWatch : Behaviour {
    Transform* watched = nullptr;
    std::function<void(StepWatch&)> atStep;  // once, in the first step after `launchAt`
    double launchAt = 0;
    bool launched = false;
    int steps = 0;
    int completedAt = -1;
    std::vector<float> seen;

    void FixedUpdate() override {
        ++steps;
        if (watched) seen.push_back(watched->LocalPosition().x);
        if (!launched && Time::GetTime() >= launchAt) {
            launched = true;
            if (atStep) atStep(*this);
        }
    }
};

enum class MadeIn { Step, Frame };

struct Watched {
    std::vector<float> seen;
    int completedAt;
};

// A 0.7 s move made in the step at 0.32 s, or after the frame that passes 0.32 s (a frame
// ending at 1/3 s at every rate here), watched by the steps for 1.2 s at `fps` frames.
Watched Watch(int fps, MadeIn where, bool onReferenceFrames) {
    TweenWorld world;
    Transform& mover = world.Mover();
    StepWatch& watch = world.Object("Watch").AddComponent<StepWatch>();
    watch.watched = &mover;
    auto make = [&mover, onReferenceFrames](StepWatch& w) {
        Tween tween = Tween::LocalMoveX(mover, 10, 0.7f);
        if (onReferenceFrames) tween.SetOnReferenceFrames();
        tween.OnComplete([&w] { w.completedAt = w.steps; });
    };
    watch.launchAt = where == MadeIn::Step ? 0.31 : 1e9;  // the step at 0.32 s
    watch.atStep = make;
    float dt = 1.0f / static_cast<float>(fps);
    int frames = static_cast<int>(1.2 * fps);
    for (int i = 0; i < frames; ++i) {
        world.engine.Frame(dt);
        if (where == MadeIn::Frame && !watch.launched && Time::GetTime() >= 0.32f) {
            watch.launched = true;
            make(watch);
        }
    }
    return {watch.seen, watch.completedAt};
}

}  // namespace

// The leader's turn and the stickmen's walk to their places are tweens the physics steps
// run into. On 60 Hz frames the steps meet them step for step as at 60 fps, at any rate.
TEST(TweenOnReferenceFrames, StepsSeeItAsAt60HzAtEveryRate) {
    for (MadeIn where : {MadeIn::Step, MadeIn::Frame}) {
        SCOPED_TRACE(where == MadeIn::Step ? "made in a step" : "made between frames");
        Watched at60 = Watch(60, where, false);
        ASSERT_EQ(at60.seen.size(), 60u);
        ASSERT_GT(at60.completedAt, 0) << "the move has to end inside the watch";
        EXPECT_EQ(Watch(60, where, true).seen, at60.seen) << "at 60 fps it plays as a plain tween";
        EXPECT_EQ(Watch(60, where, true).completedAt, at60.completedAt);
        for (int fps : {30, 120, 240}) {
            SCOPED_TRACE(std::to_string(fps) + " fps");
            Watched other = Watch(fps, where, true);
            EXPECT_EQ(other.seen, at60.seen);
            EXPECT_EQ(other.completedAt, at60.completedAt);
        }
    }
}

// The reason for the mode: on frame time the steps of a 240 fps game meet the move ahead
// of where a 60 fps game's steps met it.
TEST(TweenOnReferenceFrames, PlainTweensAreMetDifferentlyAtAnotherRate) {
    EXPECT_NE(Watch(240, MadeIn::Step, false).seen, Watch(60, MadeIn::Step, false).seen);
}

// Between steps the picture keeps up with 60 Hz frames, no sooner: at 120 fps the value
// after each second frame is the 60 fps value of the frame ending at the same time.
TEST(TweenOnReferenceFrames, FramesShowItAsThe60HzFrameThatHadEnded) {
    std::vector<float> at60, at120;
    for (int fps : {60, 120}) {
        TweenWorld world;
        Transform& mover = world.Mover();
        Tween::LocalMoveX(mover, 10, 0.5f).SetOnReferenceFrames();
        std::vector<float>& shown = fps == 60 ? at60 : at120;
        for (int i = 0; i < fps; ++i) {
            world.engine.Frame(1.0f / static_cast<float>(fps));
            if (fps == 60 || i % 2 == 1) shown.push_back(mover.LocalPosition().x);
            if (fps == 120 && i % 2 == 0 && i > 0) {
                EXPECT_EQ(mover.LocalPosition().x, shown.back())
                    << "frame " << i << " moved inside a 60 Hz frame";
            }
        }
    }
    EXPECT_EQ(at120, at60);
    EXPECT_EQ(at60.back(), 10);
}

TEST(TweenOnReferenceFrames, APausedTweenOwesNoFramesWhenPlayedAgain) {
    TweenWorld world;
    Transform& mover = world.Mover();
    Tween tween = Tween::LocalMoveX(mover, 6, 1).SetEase(Ease::Linear).SetOnReferenceFrames();
    world.Frames(30);  // made before the first frame: all of them move it
    EXPECT_NEAR(mover.LocalPosition().x, 3, 1e-4f);
    tween.Pause();
    world.Frames(20);
    tween.Play();
    world.Frames(1);
    EXPECT_NEAR(mover.LocalPosition().x, 3.1f, 1e-4f) << "one frame on from where it stopped";
}

// A 30 Hz frame plays two 60 Hz frames of a tween at once; a callback of the first still
// reads that frame's time, so a delayed call or the next tween it starts keeps the time it
// had at 60 Hz. Chained moves (a hammer's lift, slam, rest) end on the same 60 Hz frames.
TEST(TweenOnReferenceFrames, CallbacksPlayedLateReadTheirOwnFrameTime) {
    std::vector<double> at60;
    for (int fps : {60, 30, 20}) {
        SCOPED_TRACE(std::to_string(fps) + " fps");
        TweenWorld world;
        Transform& mover = world.Mover();
        std::vector<double> ends;
        std::function<void(float)> leg = [&](float to) {
            Tween::LocalMoveX(mover, to, 5.0f / 60).SetOnReferenceFrames().OnComplete([&, to] {
                ends.push_back(Clock::Current()->GameTime());
                if (ends.size() < 4) leg(to + 1);
            });
        };
        leg(1);
        for (int i = 0; i < fps / 2; ++i) world.engine.Frame(1.0f / static_cast<float>(fps));
        ASSERT_EQ(ends.size(), 4u);
        if (fps == 60)
            at60 = ends;
        else
            for (size_t i = 0; i < ends.size(); ++i) EXPECT_NEAR(ends[i], at60[i], 1e-6) << "leg " << i;
        EXPECT_EQ(mover.LocalPosition().x, 4);
    }
}
