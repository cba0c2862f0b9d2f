/*
 * Checks in which frame, and at which point of that frame, a suspended coroutine goes on after
 * each kind of wait. The coroutines write a frame number or a line of text through pointers and
 * references into the test's locals, and the test compares these once the driver has run some
 * frames. Routines are handed to the driver's runner, which runs them inside Start up to their
 * first wait; the later stretches run from the driver's phases. The order of those phases within a
 * frame decides most of the expected numbers, so a change to it in FrameDriver shifts them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TimeFixture.h"

namespace {

enum class Wait { Seconds, Realtime };

// Leaves *resumedAt alone until the wait is over, so the caller's starting value of -1 still
// standing means the routine has not gone on.
Routine WaitThenNote(Wait kind, float seconds, FrameDriver& driver, long long* resumedAt) {
    if (kind == Wait::Seconds)
        co_await WaitForSeconds(seconds);
    else
        co_await WaitForSecondsRealtime(seconds);
    *resumedAt = driver.frame;
}

// Counts after the wait rather than before it, so the number equals the resumes and leaves out the
// first stretch run by Start. The loop has no end: the routine is still waiting when its test
// finishes.
Routine CountFrames(int* frames) {
    for (;;) {
        co_await NextFrame();
        ++*frames;
    }
}

// The name is taken by value because parameters of a coroutine are copied into its frame: a
// reference to the caller's temporary string would dangle after the first wait. The trace is a
// reference, so it has to outlive the routine's last resume.
Routine Note(Trace& trace, std::string name) {
    trace.push_back(name + " start");
    co_await NextFrame();
    trace.push_back(name + " resumed");
}

}  // namespace

TEST(Routine, TimedWaitsResumeOnTheFrameTheirTimeIsReached) {
    // Cannot be mistaken for a real result: the driver's frame number starts at 0 and only grows.
    constexpr long long Never = -1;
    struct Case {
        Wait kind;
        float seconds;
        float scale;
        float dt;
        // The expected frame is the wait divided by the time gained per frame. One second at scale
        // 0.5 and 0.02 s frames gains 0.01 s a frame, which gives 100; at a real 0.5 s per frame
        // only 0.2 s counts, which gives 5.
        long long frame;
    } cases[] = {
        {Wait::Seconds, 1, 1, 0.02f, 50},     {Wait::Seconds, 1, 0.5f, 0.02f, 100},
        {Wait::Seconds, 1, 2, 0.02f, 25},     {Wait::Seconds, 1, 0, 0.02f, Never},  // game time stalls
        {Wait::Realtime, 1, 0, 0.02f, 50},                                          // real time goes on
        {Wait::Realtime, 1, 0.5f, 0.02f, 50}, {Wait::Seconds, 0.3f, 1, 1 / 60.f, 18},
        {Wait::Seconds, 1, 1, 0.5f, 5},  // frames clamped to 0.2 s
        {Wait::Seconds, 0.05f, 1, 0.2f, 1},   {Wait::Seconds, 0.001f, 1, 0.02f, 1},
        {Wait::Seconds, 0, 1, 0.02f, 1},  // zero or less waits one frame
        {Wait::Seconds, -3, 0, 0.02f, 1},     {Wait::Realtime, 0, 1, 0.02f, 1},
    };
    for (const Case& c : cases) {
        FrameDriver driver;
        driver.clock.SetTimeScale(c.scale);
        long long resumedAt = Never;
        driver.routines.Start(WaitThenNote(c.kind, c.seconds, driver, &resumedAt), nullptr);
        // The longest finite case ends in frame 100, so 300 frames leave ample room for a wait
        // that should stall to show that it does not.
        driver.Frames(300, c.dt);
        EXPECT_EQ(resumedAt, c.frame) << (c.kind == Wait::Seconds ? "game " : "real ") << c.seconds
                                      << " s at scale " << c.scale << ", dt " << c.dt;
    }
}

TEST(Routine, WaitsMeasureFromWhenTheyStart) {
    // Started in the update of frame 10 (time 0.2), one second on is frame 60.
    FrameDriver driver;
    long long resumedAt = -1;
    driver.onUpdate = [&] {
        // The hook runs in every update, so the frame test is what limits it to one start.
        if (driver.frame == 10)
            driver.routines.Start(WaitThenNote(Wait::Seconds, 1, driver, &resumedAt), nullptr);
    };
    driver.Frames(100, 0.02f);
    EXPECT_EQ(resumedAt, 60);
}

TEST(Routine, NextFrameResumesEveryFrameWhateverTheTimeScale) {
    for (float scale : {1.0f, 0.0f}) {
        FrameDriver driver;
        driver.clock.SetTimeScale(scale);
        int frames = 0;
        driver.routines.Start(CountFrames(&frames), nullptr);
        // Start has run the routine only as far as its first wait, which lies before the
        // increment.
        EXPECT_EQ(frames, 0) << "scale " << scale;
        driver.Frames(7, 0.02f);
        EXPECT_EQ(frames, 7) << "scale " << scale;
    }
}

TEST(Routine, RunsAtOnceUpToItsFirstWait) {
    FrameDriver driver;
    Trace trace;
    // The first line of the trace is written inside this call, before any frame has been driven.
    RoutineHandle handle = driver.routines.Start(Note(trace, "a"), nullptr);
    EXPECT_EQ(trace, (Trace{"a start"}));
    EXPECT_TRUE(driver.routines.IsRunning(handle));
    driver.Frame(0.02f);
    EXPECT_EQ(trace, (Trace{"a start", "a resumed"}));
    // After its second line the coroutine runs off its end, and the runner has dropped it by the
    // time the frame returns.
    EXPECT_FALSE(driver.routines.IsRunning(handle));
    EXPECT_EQ(driver.routines.Count(), 0u);
}

namespace {

// The co_return is what makes this function a coroutine; without it there would be no co_ keyword
// in the body, and a plain function would have to return a Routine itself.
Routine NoWait(int* ran) {
    ++*ran;
    co_return;
}

}  // namespace

TEST(Routine, ARoutineWithoutWaitsEndsInsideStart) {
    FrameDriver driver;
    int ran = 0;
    RoutineHandle handle = driver.routines.Start(NoWait(&ran), nullptr);
    EXPECT_EQ(ran, 1);
    // A handle still converts to true after its routine has ended, so this conversion cannot stand
    // in for IsRunning.
    EXPECT_TRUE(bool(handle));
    EXPECT_FALSE(driver.routines.IsRunning(handle));
    EXPECT_EQ(driver.routines.Count(), 0u);
}

namespace {

enum class Condition { Until, While };

// The flag comes by reference so that a flip made by the test between or during frames is seen by
// the next check. The lambda holding the condition counts its own calls, which shows how often the
// runner asks.
Routine WaitOnFlag(Condition kind, const bool& flag, FrameDriver& driver, long long* resumedAt, int* checks) {
    auto check = [&flag, checks] {
        ++*checks;
        return flag;
    };
    if (kind == Condition::Until)
        co_await WaitUntil(check);
    else
        co_await WaitWhile(check);
    *resumedAt = driver.frame;
}

}  // namespace

TEST(Routine, ConditionsAreCheckedOnceInEachLaterRoutinePhase) {
    struct Case {
        Condition kind;
        // Frames are numbered from 1, so 0 means the flag is not flipped at all; 1000 lies beyond
        // the 20 frames driven and has the same effect.
        long long flipInUpdateOf;  // the flag flips in this frame's update, before the routine phase
        bool startValue;
        long long frame;
    } cases[] = {
        {Condition::Until, 5, false, 5}, {Condition::While, 5, true, 5},
        {Condition::Until, 0, true, 1},  // holds already: still one frame
        {Condition::While, 0, false, 1}, {Condition::Until, 1000, false, -1},
    };
    for (const Case& c : cases) {
        FrameDriver driver;
        bool flag = c.startValue;
        long long resumedAt = -1;
        int checks = 0;
        driver.onUpdate = [&] {
            if (driver.frame == c.flipInUpdateOf) flag = !flag;
        };
        driver.routines.Start(WaitOnFlag(c.kind, flag, driver, &resumedAt, &checks), nullptr);
        // Even a condition that holds from the beginning is not asked inside Start, which is why
        // those cases resume in frame 1 and not 0.
        EXPECT_EQ(checks, 0) << "not checked before the first routine phase";
        driver.Frames(20, 0.02f);
        EXPECT_EQ(resumedAt, c.frame)
            << (c.kind == Condition::Until ? "until" : "while") << ", flip in " << c.flipInUpdateOf;
        // A wait that ends in frame n was checked in frames 1 to n. With the flip in frame 5 that
        // makes five checks, four that fail and one that succeeds; a wait that does not end is
        // checked in all 20.
        long long checkedFrames = c.frame < 0 ? 20 : c.frame;
        EXPECT_EQ(checks, checkedFrames) << "one check per routine phase while waiting";
    }
}

TEST(Routine, ConditionsKeepRunningAtTimeScaleZero) {
    FrameDriver driver;
    driver.clock.SetTimeScale(0);
    bool flag = false;
    long long resumedAt = -1;
    int checks = 0;
    driver.routines.Start(WaitOnFlag(Condition::Until, flag, driver, &resumedAt, &checks), nullptr);
    driver.Frames(3, 0.02f);
    // Flipped between frames 3 and 4, so the routine phase of frame 4 is the first to see it.
    flag = true;
    driver.Frame(0.02f);
    EXPECT_EQ(resumedAt, 4);
}

namespace {

// The second wait begins inside the end-of-frame phase itself and must last until that phase of
// the next frame, not be served again in the same one. The last wait begins at the end of frame 2
// and goes on in the routine phase of frame 3, ahead of late update.
Routine AtEndOfFrame(Trace& trace, FrameDriver& driver) {
    co_await WaitForEndOfFrame();
    trace.push_back("end " + std::to_string(driver.frame));
    co_await WaitForEndOfFrame();
    trace.push_back("end " + std::to_string(driver.frame));
    co_await NextFrame();
    trace.push_back("routine " + std::to_string(driver.frame));
}

}  // namespace

TEST(Routine, EndOfFrameResumesAfterLateUpdateOfTheSameFrame) {
    FrameDriver driver;
    Trace trace;
    driver.onUpdate = [&] {
        trace.push_back("update " + std::to_string(driver.frame));
        // Started in an update, the routine reaches its first wait before the end of frame 1 and
        // is therefore resumed in that same frame.
        if (driver.frame == 1) driver.routines.Start(AtEndOfFrame(trace, driver), nullptr);
    };
    driver.onLateUpdate = [&] { trace.push_back("late " + std::to_string(driver.frame)); };
    driver.Frames(3, 0.02f);
    EXPECT_EQ(trace, (Trace{"update 1", "late 1", "end 1", "update 2", "late 2", "end 2", "update 3",
                            "routine 3", "late 3"}));
}

namespace {

Routine AfterFixedSteps(Trace& trace, FrameDriver& driver, int waits) {
    for (int i = 0; i < waits; ++i) {
        co_await WaitForFixedUpdate();
        // std::to_string prints six decimals, so 0.02 comes out as 0.020000; the first four
        // characters keep the two decimals that matter and hide rounding further down.
        trace.push_back("after step at " + std::to_string(driver.clock.FixedTime()).substr(0, 4) +
                        ", frame " + std::to_string(driver.frame));
    }
}

}  // namespace

TEST(Routine, WaitForFixedUpdateResumesAfterTheNextFixedStep) {
    FrameDriver driver;
    Trace trace;
    driver.onFixedStep = [&] { trace.push_back("step"); };
    driver.routines.Start(AfterFixedSteps(trace, driver, 3), nullptr);
    driver.Frame(0.01f);  // no step yet
    driver.Frame(0.01f);  // one step
    driver.Frame(0.04f);  // two steps: one wait each
    // The driver ticks the waiting routines after each fixed step, not once after all of them. In
    // frame 3 the wait begun after the first step is thus met by the second, and the lines
    // alternate instead of showing two steps in a row.
    EXPECT_EQ(trace, (Trace{"step", "after step at 0.02, frame 2", "step", "after step at 0.04, frame 3",
                            "step", "after step at 0.06, frame 3"}));
}

TEST(Routine, WaitForFixedUpdateStallsAtTimeScaleZero) {
    FrameDriver driver;
    Trace trace;
    driver.clock.SetTimeScale(0);
    driver.routines.Start(AfterFixedSteps(trace, driver, 1), nullptr);
    // At scale 0 no game time builds up, so 50 frames bring no fixed step. The single frame at
    // scale 1 below is as long as one step and is enough to release the wait.
    driver.Frames(50, 0.02f);
    EXPECT_TRUE(trace.empty());
    driver.clock.SetTimeScale(1);
    driver.Frame(0.02f);
    EXPECT_EQ(trace.size(), 1u);
}

namespace {

// With a count of 0 it does not suspend at all, and both lines are written in the same stretch.
Routine Child(Trace& trace, FrameDriver& driver, int frames) {
    trace.push_back("child begins " + std::to_string(driver.frame));
    for (int i = 0; i < frames; ++i) co_await NextFrame();
    trace.push_back("child ends " + std::to_string(driver.frame));
}

// Awaiting a Routine directly starts it at that point, so the child's first line follows the
// parent's without a frame between them.
Routine Parent(Trace& trace, FrameDriver& driver, int childFrames) {
    trace.push_back("parent begins " + std::to_string(driver.frame));
    co_await Child(trace, driver, childFrames);
    trace.push_back("parent goes on " + std::to_string(driver.frame));
    co_await NextFrame();
    trace.push_back("parent ends " + std::to_string(driver.frame));
}

Routine GrandParent(Trace& trace, FrameDriver& driver) {
    co_await Parent(trace, driver, 1);
    trace.push_back("grandparent goes on " + std::to_string(driver.frame));
}

}  // namespace

TEST(Routine, AwaitedChildStartsAtOnceAndResumesItsParentWhenItEnds) {
    struct Case {
        int childFrames;
        Trace expected;
    } cases[] = {
        {2, {"parent begins 0", "child begins 0", "child ends 2", "parent goes on 2", "parent ends 3"}},
        {0, {"parent begins 0", "child begins 0", "child ends 0", "parent goes on 0", "parent ends 1"}},
    };
    for (const Case& c : cases) {
        FrameDriver driver;
        Trace trace;
        driver.routines.Start(Parent(trace, driver, c.childFrames), nullptr);
        // With two child frames both routines are waiting after Start. With none the child is
        // already over, and only the parent is left, waiting in its own NextFrame.
        EXPECT_EQ(driver.routines.Count(), c.childFrames > 0 ? 2u : 1u) << "the child counts as a routine";
        driver.Frames(5, 0.02f);
        EXPECT_EQ(trace, c.expected) << c.childFrames << " child frames";
        EXPECT_EQ(driver.routines.Count(), 0u);
    }
}

TEST(Routine, NestedChildrenUnwindInOneFrame) {
    FrameDriver driver;
    Trace trace;
    driver.routines.Start(GrandParent(trace, driver), nullptr);
    driver.Frames(3, 0.02f);
    // The end of a child passes control to its parent in the same frame. The child ends in frame 1
    // and the parent goes on there; the parent's own wait takes it to frame 2, where its end lets
    // the grandparent go on too.
    EXPECT_EQ(trace, (Trace{"parent begins 0", "child begins 0", "child ends 1", "parent goes on 1",
                            "parent ends 2", "grandparent goes on 2"}));
}

namespace {

// Awaits a routine that was started separately, through its handle, so that several waiters can
// share one target.
Routine WaitFor(RoutineHandle target, Trace& trace, FrameDriver& driver) {
    co_await target;
    trace.push_back("waiter goes on " + std::to_string(driver.frame));
}

// Given 0 frames it writes its line and ends inside Start, which makes a handle to a routine that
// is already over.
Routine Frames(int frames, Trace& trace, FrameDriver& driver) {
    for (int i = 0; i < frames; ++i) co_await NextFrame();
    trace.push_back("target ends " + std::to_string(driver.frame));
}

}  // namespace

TEST(Routine, AwaitingAHandleWaitsForThatRoutineToEnd) {
    FrameDriver driver;
    Trace trace;
    RoutineHandle target = driver.routines.Start(Frames(3, trace, driver), nullptr);
    driver.routines.Start(WaitFor(target, trace, driver), nullptr);
    // A second waiter on the same handle: both must be released by the one ending, in frame 3 and
    // after the target's own line.
    driver.routines.Start(WaitFor(target, trace, driver), nullptr);
    driver.Frames(5, 0.02f);
    EXPECT_EQ(trace, (Trace{"target ends 3", "waiter goes on 3", "waiter goes on 3"}));
}

TEST(Routine, AwaitingAnEndedOrEmptyHandleGoesOnAtOnce) {
    FrameDriver driver;
    Trace trace;
    RoutineHandle ended = driver.routines.Start(Frames(0, trace, driver), nullptr);
    driver.routines.Start(WaitFor(ended, trace, driver), nullptr);
    driver.routines.Start(WaitFor(RoutineHandle(), trace, driver), nullptr);
    // No frame is driven in this test, so these lines can only have been written inside the Start
    // calls, in frame 0.
    EXPECT_EQ(trace, (Trace{"target ends 0", "waiter goes on 0", "waiter goes on 0"}));
}

TEST(Routine, AwaitingAStoppedRoutineGoesOnInTheNextPhase) {
    FrameDriver driver;
    Trace trace;
    RoutineHandle target = driver.routines.Start(Frames(100, trace, driver), nullptr);
    driver.routines.Start(WaitFor(target, trace, driver), nullptr);
    driver.Frames(2, 0.02f);
    // Stopping does not run the waiter from inside the call: the trace is still empty after it,
    // and the waiter goes on in the routine phase of frame 3. The target's own last line is not
    // written.
    driver.routines.Stop(target);
    EXPECT_TRUE(trace.empty());
    driver.Frame(0.02f);
    EXPECT_EQ(trace, (Trace{"waiter goes on 3"}));
}

namespace {

Routine Loop(Trace& trace, std::string name, int rounds, float seconds) {
    for (int i = 0; i < rounds; ++i) {
        co_await WaitForSeconds(seconds);
        trace.push_back(name);
    }
}

Routine LoopOnFrames(Trace& trace, std::string name, int rounds) {
    for (int i = 0; i < rounds; ++i) {
        co_await NextFrame();
        trace.push_back(name);
    }
}

Routine LoopOnRealtime(Trace& trace, std::string name, int rounds, float seconds) {
    for (int i = 0; i < rounds; ++i) {
        co_await WaitForSecondsRealtime(seconds);
        trace.push_back(name);
    }
}

// The condition holds at the first check, so each round costs exactly one frame, like the rounds
// of the other loops in the test below.
Routine LoopOnCondition(Trace& trace, std::string name, int rounds) {
    for (int i = 0; i < rounds; ++i) {
        co_await WaitUntil([] { return true; });
        trace.push_back(name);
    }
}

}  // namespace

TEST(Routine, RoutinesDueTogetherResumeInTheOrderTheyWereStarted) {
    // Later starters wake earlier and wait in other lists; the order is still a to f.
    FrameDriver driver;
    Trace trace;
    // Each wait is shorter than the 0.02 s frame, so all six routines fall due in both frames.
    // Ordered by due time, f (0.005 s) would come before c (0.011 s) and a (0.019 s); the expected
    // order follows the Start calls instead.
    driver.routines.Start(Loop(trace, "a", 2, 0.019f), nullptr);
    driver.routines.Start(LoopOnCondition(trace, "b", 2), nullptr);
    driver.routines.Start(Loop(trace, "c", 2, 0.011f), nullptr);
    driver.routines.Start(LoopOnFrames(trace, "d", 2), nullptr);
    driver.routines.Start(LoopOnRealtime(trace, "e", 2, 0.001f), nullptr);
    driver.routines.Start(Loop(trace, "f", 2, 0.005f), nullptr);
    driver.Frames(2, 0.02f);
    EXPECT_EQ(trace, (Trace{"a", "b", "c", "d", "e", "f", "a", "b", "c", "d", "e", "f"}));
}

namespace {

enum class Phase { FixedStep, Update, LateUpdate };

// The number is also the index into the test's table of names, so the two must be kept in step. A
// number without a case would wait for nothing and note the current frame.
Routine WaitsOnce(int kind, FrameDriver& driver, long long* resumedAt) {
    switch (kind) {
        case 0: co_await NextFrame(); break;
        case 1: co_await WaitUntil([] { return true; }); break;
        case 2: co_await WaitForSeconds(0); break;
        case 3: co_await WaitForSeconds(1e-6f); break;
        case 4: co_await WaitForSecondsRealtime(1e-6f); break;
    }
    *resumedAt = driver.frame;
}

}  // namespace

TEST(Routine, WaitsForTheNextFrameGoOnInTheFrameAfterTheOneTheyBeganIn) {
    const char* kinds[] = {"NextFrame", "WaitUntil(true)", "WaitForSeconds(0)", "WaitForSeconds(1e-6)",
                           "WaitForSecondsRealtime(1e-6)"};
    for (Phase phase : {Phase::FixedStep, Phase::Update, Phase::LateUpdate}) {
        for (int kind = 0; kind < 5; ++kind) {
            FrameDriver driver;
            long long resumedAt = -1;
            auto start = [&] {
                // The frame test alone would start a second routine if the hook ran twice in frame
                // 3, as fixed steps may. While the first one waits resumedAt is still -1, so the
                // count is needed as well.
                if (driver.frame == 3 && resumedAt == -1 && driver.routines.Count() == 0)
                    driver.routines.Start(WaitsOnce(kind, driver, &resumedAt), nullptr);
            };
            if (phase == Phase::FixedStep) driver.onFixedStep = start;
            if (phase == Phase::Update) driver.onUpdate = start;
            if (phase == Phase::LateUpdate) driver.onLateUpdate = start;
            driver.Frames(6, 0.02f);
            // The fixed step and the update come before the routine phase of their own frame, so a
            // wait begun there could end too soon, in frame 3. Late update comes after that phase,
            // yet the answer has to be 4 for all three.
            EXPECT_EQ(resumedAt, 4) << kinds[kind] << " begun in the "
                                    << (phase == Phase::FixedStep ? "fixed step"
                                        : phase == Phase::Update  ? "update"
                                                                  : "late update")
                                    << " of frame 3";
        }
    }
}
