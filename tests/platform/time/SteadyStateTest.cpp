#include <gtest/gtest.h>

#include <vector>

#include "TimeFixture.h"
#include "platform/CountingAllocator.h"
#include "platform/host/HostCallRecord.h"

namespace {

Routine Timed(float seconds, bool realtime) {
    for (;;) {
        if (realtime)
            co_await WaitForSecondsRealtime(seconds);
        else
            co_await WaitForSeconds(seconds);
    }
}

Routine Framed(const bool& flag) {
    for (;;) {
        co_await NextFrame();
        co_await WaitUntil([&flag] { return !flag; });
        co_await WaitForEndOfFrame();
        co_await WaitForFixedUpdate();
    }
}

}  // namespace

TEST(RoutineRunner, SteadyFramesAllocateNothing) {
    if (!CountingAllocator::counts) GTEST_SKIP() << "allocations are not counted under AddressSanitizer";
    FrameDriver driver;
    std::vector<char> owners(3000);
    bool flag = false;
    const float waits[] = {0.5f, 1, 2};
    for (int i = 0; i < 1000; ++i) {
        driver.routines.Start(Timed(waits[i % 3], i % 2 == 0), &owners[i]);
        driver.routines.Start(Framed(flag), &owners[1000 + i]);
    }
    int calls = 0;
    for (int i = 0; i < 300; ++i)
        driver.invokes.InvokeRepeating(
            &owners[2000 + i], "Pulse", [&calls] { ++calls; }, 0, waits[i % 3]);

    // The pattern of wake-ups repeats every 2 s (100 frames): two rounds fill every buffer.
    driver.Frames(200, 0.02f);
    long long before = CountingAllocator::count;
    driver.Frames(300, 0.02f);
    EXPECT_EQ(CountingAllocator::count - before, 0);
    EXPECT_EQ(driver.routines.Count(), 2000u);
    EXPECT_GT(calls, 300 * 3);
}

// Pooled objects ask for one delayed call at a time: each use schedules one, which either
// runs or is cancelled when the object is taken back early. Neither may allocate once
// the queue has seen as many calls at once as it will, whatever the length of the name
// (one past the small-string buffer would be copied to the heap at every call).
TEST(InvokeQueue, OneOffCallsAndCancelsAllocateNothingOnceWarm) {
    if (!CountingAllocator::counts) GTEST_SKIP() << "allocations are not counted under AddressSanitizer";
    for (const char* name : {"DeleteSelf", "InvokeTurnAround", "ACallWhoseNameIsFarLongerThanAnyBuffer"}) {
        SCOPED_TRACE(name);
        FrameDriver driver;
        std::vector<char> owners(400);
        int calls = 0;
        int frame = 0;
        bool asked = false;
        // Every frame each of a few owners schedules its next call; every third one is
        // cancelled before it is due, and cancelled again when it has none, as a parked
        // object is.
        driver.onUpdate = [&] {
            for (int i = 0; i < 4; ++i) {
                const char* owner = &owners[size_t((frame * 4 + i) % 400)];
                driver.invokes.Invoke(
                    owner, name, [&calls] { ++calls; }, 0.5f + 0.25f * float(i));
                if ((frame + i) % 3 == 0) driver.invokes.CancelInvoke(owner, name);
                const char* parked = &owners[size_t((frame * 4 + i + 200) % 400)];
                asked |= driver.invokes.IsInvoking(parked, name);
                driver.invokes.CancelInvoke(parked, name);
            }
            ++frame;
        };
        driver.Frames(600, 0.02f);
        long long before = CountingAllocator::count;
        driver.Frames(600, 0.02f);
        EXPECT_EQ(CountingAllocator::count - before, 0);
        EXPECT_GT(calls, 600);
        EXPECT_TRUE(asked);
    }
}

// A pooled object's first delayed call comes mid-run, when the object is first used: its
// owner's list must be one made before, whether with the queue or by an owner that went.
TEST(InvokeQueue, ANewOwnersFirstCallAllocatesNothingOnceWarm) {
    if (!CountingAllocator::counts) GTEST_SKIP() << "allocations are not counted under AddressSanitizer";
    struct Case {
        const char* what;
        int warmOwners;  // owners that call once and then go (CancelInvoke)
        int newOwners;
    } cases[] = {
        {"lists made with the queue", 1, 100},
        {"lists of owners that went", 300, 300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FrameDriver driver;
        std::vector<char> owners(size_t(c.warmOwners + c.newOwners));
        int calls = 0;
        // Warm: as many calls at once as the new owners will make, and the name seen.
        for (int i = 0; i < c.newOwners; ++i)
            driver.invokes.Invoke(
                &owners[size_t(i % c.warmOwners)], "Fade", [&calls] { ++calls; }, 0.1f);
        driver.Frames(10, 0.02f);
        for (int i = 0; i < c.warmOwners; ++i) driver.invokes.CancelInvoke(&owners[size_t(i)]);
        calls = 0;

        long long before = CountingAllocator::count;
        for (int i = 0; i < c.newOwners; ++i)
            driver.invokes.Invoke(
                &owners[size_t(c.warmOwners + i)], "Fade", [&calls] { ++calls; }, 0.1f);
        EXPECT_EQ(CountingAllocator::count - before, 0);
        for (int i = 0; i < c.warmOwners + c.newOwners; ++i)
            ASSERT_EQ(driver.invokes.IsInvoking(&owners[size_t(i)]), i >= c.warmOwners) << i;
        driver.Frames(10, 0.02f);
        EXPECT_EQ(calls, c.newOwners);
        EXPECT_FALSE(driver.invokes.IsInvoking(&owners.back()));
    }
}

// A vibration on every hit for a whole session: the host's record neither grows nor
// allocates once its slots have held such calls.
TEST(HostCallRecord, RepeatedCallsAllocateNothingOnceWarm) {
    if (!CountingAllocator::counts) GTEST_SKIP() << "allocations are not counted under AddressSanitizer";
    HostCallRecord record(8);
    const std::string method = "createVibrator";
    const std::vector<std::string> args = {"30"};
    const std::vector<std::string> statistics = {"level_10_gate_boards_shot", "count", "12"};
    // 24 calls: every slot has held both kinds.
    for (int i = 0; i < 24; ++i) record.Add(method, i % 3 ? args : statistics, i);
    long long before = CountingAllocator::count;
    for (int i = 0; i < 1000; ++i) record.Add(method, i % 3 ? args : statistics, i);
    EXPECT_EQ(CountingAllocator::count - before, 0);
    EXPECT_EQ(record.size(), 8u);
    EXPECT_EQ(record.Total(), 1024u);
}
