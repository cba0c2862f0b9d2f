#include <gtest/gtest.h>

#include <cstdlib>
#include <new>
#include <vector>

#include "TimeFixture.h"

// Counts every allocation in this test binary, so a test can prove a stretch of frames
// made none. Replacing the global operators is the only way to see allocations made deep
// inside the runner; it changes nothing else.
// GCC takes the malloc/free pair inside replacement operators for a mismatch once it
// inlines them; the pair is exactly what the replaced operators promise.
// Under AddressSanitizer the runtime owns the allocation operators (and shared libraries
// may reach its own), so there the count is not kept and the test is skipped.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

namespace {
long long allocations = 0;
}

#if defined(__SANITIZE_ADDRESS__)
#define VELKARN_COUNTS_ALLOCATIONS 0
#else
#define VELKARN_COUNTS_ALLOCATIONS 1
void* operator new(std::size_t size) {
    ++allocations;
    if (void* memory = std::malloc(size ? size : 1)) return memory;
    throw std::bad_alloc();
}
void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
#endif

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
    if (!VELKARN_COUNTS_ALLOCATIONS) GTEST_SKIP() << "allocations are not counted under AddressSanitizer";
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
    long long before = allocations;
    driver.Frames(300, 0.02f);
    EXPECT_EQ(allocations - before, 0);
    EXPECT_EQ(driver.routines.Count(), 2000u);
    EXPECT_GT(calls, 300 * 3);
}

// Pooled objects ask for one delayed call at a time: each use schedules one, which either
// runs or is cancelled when the object is taken back early. Neither may allocate once
// the queue has seen as many calls at once as it will.
TEST(InvokeQueue, OneOffCallsAndCancelsAllocateNothingOnceWarm) {
    if (!VELKARN_COUNTS_ALLOCATIONS) GTEST_SKIP() << "allocations are not counted under AddressSanitizer";
    FrameDriver driver;
    std::vector<char> owners(400);
    int calls = 0;
    int frame = 0;
    // Every frame each of a few owners schedules its next call; every third one is cancelled
    // before it is due, and cancelled again when it has none, as a parked object is.
    driver.onUpdate = [&] {
        for (int i = 0; i < 4; ++i) {
            const char* owner = &owners[size_t((frame * 4 + i) % 400)];
            driver.invokes.Invoke(
                owner, "DeleteSelf", [&calls] { ++calls; }, 0.5f + 0.25f * float(i));
            if ((frame + i) % 3 == 0) driver.invokes.CancelInvoke(owner, "DeleteSelf");
            driver.invokes.CancelInvoke(&owners[size_t((frame * 4 + i + 200) % 400)], "DeleteSelf");
        }
        ++frame;
    };
    driver.Frames(600, 0.02f);
    long long before = allocations;
    driver.Frames(600, 0.02f);
    EXPECT_EQ(allocations - before, 0);
    EXPECT_GT(calls, 600);
}
