/*
 * Checks when an InvokeQueue runs its delayed and repeating calls: on which frame, in what order,
 * how often, and what happens when a running call cancels, adds or throws. A test queues calls,
 * steps a FrameDriver by frames of a chosen length, then compares what a CallLog or a counter
 * recorded with a worked-out result; the last test drives a queue and clock of its own. Calls are
 * keyed by owner address and name, so local ints serve as owners. Frames count from 1.
 */
#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "TimeFixture.h"
#include "platform/log/Log.h"

namespace {

// Records on which frames each named call ran.
struct CallLog {
    FrameDriver& driver;
    std::map<std::string, std::vector<long long>> frames;
    Trace order;

    // The returned call keeps a pointer to this log, so the log must stay in place for as long as
    // the queue may run the call. The frame number is read when the call runs, not when it is
    // queued.
    std::function<void()> Call(const std::string& name) {
        return [this, name] {
            frames[name].push_back(driver.frame);
            order.push_back(name);
        };
    }
};

}  // namespace

// A call runs in the first frame whose game time reaches its delay. At scale 0.5 and dt 0.02 a
// frame gains 0.01 s, so a delay of 1 falls in frame 100; with dt 0.5 clamped to 0.2 s it falls in
// frame 5.
TEST(InvokeQueue, DelayedCallRunsOnceWhenItsGameTimeIsReached) {
    struct Case {
        float delay;
        float scale;
        float dt;
        std::vector<long long> frames;
    } cases[] = {
        {1, 1, 0.02f, {50}},       {1, 0.5f, 0.02f, {100}},
        {1, 0, 0.02f, {}},                             // game time stalls
        {0.3f, 1, 1 / 60.f, {18}}, {1, 1, 0.5f, {5}},  // frames clamped to 0.2 s
        {0, 1, 0.02f, {1}},        {-2, 1, 0.02f, {1}},
        {0, 0, 0.02f, {1}},  // no time needs to pass for a delay of 0
    };
    for (const Case& c : cases) {
        FrameDriver driver;
        CallLog log{driver};
        driver.clock.SetTimeScale(c.scale);
        int owner = 0;
        driver.invokes.Invoke(&owner, "Fire", log.Call("Fire"), c.delay);
        driver.Frames(200, c.dt);
        EXPECT_EQ(log.frames["Fire"], c.frames)
            << "delay " << c.delay << " at scale " << c.scale << ", dt " << c.dt;
        // Only the stalled case still has its call waiting; the others left the queue when they
        // ran.
        EXPECT_EQ(driver.invokes.IsInvoking(&owner), c.frames.empty());
    }
}

TEST(InvokeQueue, RepeatingCallRunsEveryRateFromItsDelay) {
    struct Case {
        float delay;
        float rate;
        std::vector<long long> frames;  // over 100 frames of 0.02 s
    } cases[] = {
        {0.1f, 0.5f, {5, 30, 55, 80}},
        {0, 1, {1, 50, 100}},
        {0.5f, 0, {25}},  // a rate of 0 or less runs once
        {0.5f, -1, {25}},
        {0, 0.02f, {1}},  // due at 0 and 0.02 in frame 1, then every frame: filled in below
    };
    for (Case& c : cases) {
        // Due times 0, 0.02 up to 2.0 make 101 runs in 100 frames. The {1} in the table is the run
        // due at 0 and this loop adds one for each frame, so the list begins 1, 1, 2.
        if (c.rate == 0.02f)
            for (long long f = 1; f <= 100; ++f) c.frames.push_back(f);  // after the extra run in frame 1
        FrameDriver driver;
        CallLog log{driver};
        int owner = 0;
        LogCapture quiet;
        driver.invokes.InvokeRepeating(&owner, "Spawn", log.Call("Spawn"), c.delay, c.rate);
        driver.Frames(100, 0.02f);
        EXPECT_EQ(quiet.Text(), "") << "nothing is logged, even for a rate of 0 or less";
        EXPECT_EQ(log.frames["Spawn"], c.frames) << "delay " << c.delay << ", rate " << c.rate;
        EXPECT_EQ(driver.invokes.IsInvoking(&owner, "Spawn"), c.rate > 0);
    }
}

TEST(InvokeQueue, RepeatingCallCatchesUpInLongFramesUpToABound) {
    struct Case {
        float rate;
        float dt;
        int frames;
        std::vector<int> runsPerFrame;
    } cases[] = {
        {0.05f, 0.2f, 3, {4, 4, 4}},
        {0.05f, 0.02f, 10, {0, 0, 1, 0, 1, 0, 0, 1, 0, 1}},  // due at 0.05, 0.10, 0.15, 0.20
        {0.01f, 0.2f, 3, {10, 10, 10}},    // 20 due per frame: the excess is skipped, not owed
        {0.3f, 0.2f, 5, {0, 1, 1, 0, 1}},  // due at 0.3, 0.6, 0.9
    };
    for (const Case& c : cases) {
        FrameDriver driver;
        int runs = 0;
        int owner = 0;
        driver.invokes.InvokeRepeating(
            &owner, "Tick", [&] { ++runs; }, c.rate, c.rate);
        std::vector<int> perFrame;
        for (int i = 0; i < c.frames; ++i) {
            int before = runs;
            driver.Frame(c.dt);
            perFrame.push_back(runs - before);
        }
        EXPECT_EQ(perFrame, c.runsPerFrame) << "rate " << c.rate << ", dt " << c.dt;
    }
}

// A repeating call takes its place again within the same tick: its run due at 0.15 comes after
// both calls due at 0.1 and before the one due at 0.2. The tie at 0.1 goes by order of adding,
// although the owners differ.
TEST(InvokeQueue, CallsRunInDueTimeOrderThenInTheOrderTheyWereAdded) {
    FrameDriver driver;
    CallLog log{driver};
    int a = 0, b = 0;
    driver.invokes.Invoke(&a, "late", log.Call("late"), 0.3f);
    driver.invokes.Invoke(&b, "first", log.Call("first"), 0.1f);
    driver.invokes.Invoke(&a, "second", log.Call("second"), 0.1f);
    driver.invokes.InvokeRepeating(&b, "repeat", log.Call("repeat"), 0.05f, 0.1f);
    driver.invokes.Invoke(&a, "middle", log.Call("middle"), 0.2f);
    driver.Frame(0.2f);
    driver.Frame(0.2f);
    // Due at 0.05 0.1 0.1 0.15 0.2 | 0.25 0.3 0.35.
    EXPECT_EQ(log.order,
              (Trace{"repeat", "first", "second", "repeat", "middle", "repeat", "late", "repeat"}));
}

// Both owners have a call named Fire, so cancelling by name must match the owner too. The label
// b.Fire only tells them apart in the trace.
TEST(InvokeQueue, CancelByNameOrByOwner) {
    struct Case {
        const char* cancelName;  // nullptr: cancel all of owner a
        std::vector<std::string> ran;
    } cases[] = {
        {"Fire", {"Reload", "b.Fire"}},
        {"Reload", {"Fire", "b.Fire"}},
        {"Nothing", {"Fire", "Reload", "b.Fire"}},
        {nullptr, {"b.Fire"}},
    };
    for (const Case& c : cases) {
        FrameDriver driver;
        CallLog log{driver};
        int a = 0, b = 0;
        driver.invokes.Invoke(&a, "Fire", log.Call("Fire"), 0.1f);
        // A rate of 10 s allows a single run in the 0.2 s driven below.
        driver.invokes.InvokeRepeating(&a, "Reload", log.Call("Reload"), 0.1f, 10);
        driver.invokes.Invoke(&b, "Fire", log.Call("b.Fire"), 0.1f);
        if (c.cancelName)
            driver.invokes.CancelInvoke(&a, c.cancelName);
        else
            driver.invokes.CancelInvoke(&a);
        bool fireLeft = c.cancelName && std::string(c.cancelName) != "Fire";
        bool reloadLeft = c.cancelName && std::string(c.cancelName) != "Reload";
        EXPECT_EQ(driver.invokes.IsInvoking(&a, "Fire"), fireLeft);
        EXPECT_EQ(driver.invokes.IsInvoking(&a, "Reload"), reloadLeft);
        EXPECT_EQ(driver.invokes.IsInvoking(&a), fireLeft || reloadLeft);
        EXPECT_TRUE(driver.invokes.IsInvoking(&b, "Fire"));
        driver.Frames(10, 0.02f);
        EXPECT_EQ(log.order, c.ran) << (c.cancelName ? c.cancelName : "all");
    }
}

TEST(InvokeQueue, IsInvokingWhileRunning) {
    // A one-off call no longer counts once it runs; a repeating one goes on counting.
    FrameDriver driver;
    int owner = 0;
    // Both flags start at the opposite of the expected value, so a call that never ran would also
    // fail the test.
    bool onceSeesItself = true, repeatSeesItself = false;
    driver.invokes.Invoke(
        &owner, "Once", [&] { onceSeesItself = driver.invokes.IsInvoking(&owner, "Once"); }, 0);
    driver.invokes.InvokeRepeating(
        &owner, "Again", [&] { repeatSeesItself = driver.invokes.IsInvoking(&owner, "Again"); }, 0, 1);
    driver.Frame(0.02f);
    EXPECT_FALSE(onceSeesItself);
    EXPECT_TRUE(repeatSeesItself);
    EXPECT_FALSE(driver.invokes.IsInvoking(&owner, "Once"));
    EXPECT_EQ(driver.invokes.Count(), 1u);
}

// Many runs are due in the first 0.2 s frame, so the third one cancels in the middle of the
// catch-up. A queue that put the call back after its run without noticing the cancel would go past
// 3.
TEST(InvokeQueue, RepeatingCallThatCancelsItselfDoesNotRunAgain) {
    for (bool byName : {true, false}) {
        FrameDriver driver;
        int owner = 0;
        int runs = 0;
        driver.invokes.InvokeRepeating(
            &owner, "Pulse",
            [&] {
                if (++runs < 3) return;
                if (byName)
                    driver.invokes.CancelInvoke(&owner, "Pulse");
                else
                    driver.invokes.CancelInvoke(&owner);
            },
            0, 0.01f);  // catches up within a frame: cancelling must stop that too
        driver.Frames(5, 0.2f);
        EXPECT_EQ(runs, 3) << (byName ? "by name" : "by owner");
        EXPECT_FALSE(driver.invokes.IsInvoking(&owner));
        EXPECT_EQ(driver.invokes.Count(), 0u);
    }
}

TEST(InvokeQueue, CallMayCancelOthersDueInTheSameTick) {
    FrameDriver driver;
    CallLog log{driver};
    int owner = 0;
    // Added first, so it wins the tie at 0.1. One cancel by name must remove both Victims, the one
    // due at the same moment and the one due at 0.15 in the same frame.
    driver.invokes.Invoke(
        &owner, "Canceller", [&] { driver.invokes.CancelInvoke(&owner, "Victim"); }, 0.1f);
    driver.invokes.Invoke(&owner, "Victim", log.Call("Victim"), 0.1f);
    driver.invokes.InvokeRepeating(&owner, "Victim", log.Call("Victim"), 0.15f, 0.1f);
    driver.Frames(20, 0.2f);
    EXPECT_TRUE(log.order.empty());
}

// If a call without delay could run in the tick that added it, one that keeps adding itself would
// never let the tick end. A negative delay gains no priority: Adder2 still runs last.
TEST(InvokeQueue, CallsAddedWhileRunningWaitForALaterTick) {
    FrameDriver driver;
    CallLog log{driver};
    int owner = 0;
    driver.invokes.Invoke(
        &owner, "Adder",
        [&] {
            driver.invokes.Invoke(&owner, "Now", log.Call("Now"), 0);
            driver.invokes.InvokeRepeating(&owner, "Soon", log.Call("Soon"), 0, 0.05f);
            driver.invokes.Invoke(&owner, "Adder2", log.Call("Adder2"), -1);
        },
        0);
    driver.Frame(0.02f);
    EXPECT_TRUE(log.order.empty());
    driver.Frame(0.02f);
    EXPECT_EQ(log.order, (Trace{"Now", "Soon", "Adder2"}));
}

namespace {

// A call whose captured state cancels its owner's calls when it is destroyed, as a
// component's cleanup might.
struct CancelsOnDestruction {
    InvokeQueue* queue;
    const void* owner;
    CancelsOnDestruction(InvokeQueue* q, const void* o) : queue(q), owner(o) {}
    // A user-written copy constructor suppresses the implicit move, so moving a call copies this
    // state, and each temporary that has a queue cancels when it dies.
    CancelsOnDestruction(const CancelsOnDestruction& other) : queue(other.queue), owner(other.owner) {}
    ~CancelsOnDestruction() {
        if (queue) queue->CancelInvoke(owner);
    }
};

}  // namespace

TEST(InvokeQueue, CancellingSurvivesCallsWhoseStateCancelsMore) {
    FrameDriver driver;
    int a = 0, b = 0;
    int ran = 0;
    CancelsOnDestruction cleanup(&driver.invokes, &b);
    // Queued before Other, because copies destroyed on the way into the queue cancel the calls of
    // b.
    driver.invokes.Invoke(
        &a, "Cleanup", [cleanup] {}, 1);
    cleanup.queue = nullptr;
    driver.invokes.Invoke(
        &b, "Other", [&] { ++ran; }, 1);
    driver.invokes.Invoke(
        &a, "Second", [&] { ++ran; }, 1);
    // Destroying the state of Cleanup cancels the calls of b while this cancel for a is still
    // under way, with Second yet to be removed. The queue changes under the outer call, which must
    // not rely on old positions in it.
    driver.invokes.CancelInvoke(&a);
    EXPECT_EQ(driver.invokes.Count(), 0u);
    driver.Frames(60, 0.02f);
    EXPECT_EQ(ran, 0);
}

TEST(InvokeQueue, ThrowingCallIsLoggedAndTheRestRun) {
    FrameDriver driver;
    CallLog log{driver};
    int owner = 0;
    driver.invokes.Invoke(
        &owner, "Bad", [] { throw std::runtime_error("jammed"); }, 0);
    driver.invokes.Invoke(&owner, "Good", log.Call("Good"), 0);
    LogCapture capture;
    driver.Frame(0.02f);
    EXPECT_NE(capture.Text().find("[error] the delayed call Bad threw: jammed"), std::string::npos);
    EXPECT_EQ(log.order, (Trace{"Good"}));
}

// Without a clock there is nothing to measure the 5 s from, so one tick of 0.02 s is enough to run
// the call.
TEST(InvokeQueue, WithoutAClockTheCallRunsInTheNextTick) {
    Clock* previous = Clock::Current();
    Clock::SetCurrent(nullptr);
    Clock clock;
    InvokeQueue queue;
    int owner = 0, ran = 0;
    {
        LogCapture log;
        queue.Invoke(
            &owner, "Orphan", [&] { ++ran; }, 5);
        EXPECT_NE(log.Text().find("Invoke of Orphan on a queue with no clock"), std::string::npos);
    }
    clock.BeginFrame(0.02f);
    queue.Tick(clock);
    EXPECT_EQ(ran, 1);
    // The current clock is shared between tests, so the earlier one is put back.
    Clock::SetCurrent(previous);
}
