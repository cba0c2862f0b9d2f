#pragma once
#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/time/Routine.h"
#include "platform/time/RoutineHandle.h"
#include "platform/time/detail/OwnerIndex.h"
#include "platform/time/detail/RoutineEntry.h"
#include "platform/time/detail/TimerHeap.h"
#include "platform/time/detail/WaitList.h"

class Clock;
namespace detail {
class RoutineAccess;
}

// Runs routines for one engine. Each phase resumes the routines due in it in the order
// they were started. "Next frame" is the frame after the one the wait began in, wherever
// in the frame that was: a routine started in Start or Update of frame N that waits for
// the next frame, or for a condition, resumes (or is first checked) in frame N + 1.
// A routine may start, stop (itself included) or wait on others while it runs; a routine
// it stops is destroyed as soon as none of its code is on the stack.
class RoutineRunner {
public:
    // Waits measure time and frames on `clock`; the default reads Clock::Current() when a
    // routine starts waiting. Tick should be given the same clock.
    RoutineRunner() = default;
    explicit RoutineRunner(const Clock& clock) : _clock(&clock) {}
    ~RoutineRunner();
    RoutineRunner(const RoutineRunner&) = delete;
    RoutineRunner& operator=(const RoutineRunner&) = delete;

    // Runs the routine now up to its first wait, like a call. A routine that ends there
    // still gets a handle; IsRunning says false for it.
    RoutineHandle Start(Routine routine, const void* owner);
    void Stop(RoutineHandle handle);
    void StopAll(const void* owner);
    void StopEverything();

    bool IsRunning(RoutineHandle handle) const;
    // Child routines count, under their parent's owner.
    size_t Count() const { return _live; }
    size_t CountFor(const void* owner) const { return _owners.CountFor(owner); }

    void Tick(const Clock& clock);                // routine phase: next frame, seconds, conditions
    void TickGameTimers(const Clock& clock);      // game-time waits only (Engine's 60 Hz replay)
    void TickEndOfFrame(const Clock& clock);      // after rendering
    void TickAfterFixedStep(const Clock& clock);  // after each fixed step

    static RoutineRunner* Current();
    static void SetCurrent(RoutineRunner* runner);

private:
    friend class detail::RoutineAccess;
    using Entry = detail::RoutineEntry;
    using Kind = detail::RoutineWaitKind;
    using Handle = std::coroutine_handle<detail::RoutinePromise>;
    struct Due {
        uint64_t sequence;
        detail::WaitItem item;
    };

    // What the waits ask for.
    void WaitNextFrame(uint32_t slot);
    void WaitSeconds(uint32_t slot, float seconds, bool realtime);
    void WaitCondition(uint32_t slot, const std::function<bool()>* condition, bool wanted);
    void WaitEndOfFrame(uint32_t slot);
    void WaitFixedStep(uint32_t slot);
    bool StartChild(uint32_t parent, Handle& child);
    bool WaitForRoutine(uint32_t waiter, RoutineHandle target);

    uint64_t BeginWait(uint32_t slot, Kind kind);
    bool IsWaiting(const detail::WaitItem& item) const;
    bool IsLive(uint32_t slot) const;

    uint32_t Allocate(Handle handle, const void* owner);
    void Release(uint32_t slot);
    void Resume(uint32_t slot);
    void AfterRun(uint32_t slot);
    void Finish(uint32_t slot);
    void ResumeParent(uint32_t parent, uint32_t generation, uint32_t child);
    void ResumeWaiters(std::vector<detail::WaitItem>& waiters);

    void StopTree(uint32_t slot);
    void MarkStopping(uint32_t slot);
    uint32_t TopStopping(uint32_t slot) const;
    bool TreeRunning(uint32_t slot) const;
    void DestroyTree(uint32_t slot);
    void DestroyNode(uint32_t slot);
    void AbandonWait(uint32_t slot);

    const Clock* TimeSource() const;
    bool BeginTick(const char* phase);
    void CollectList(detail::WaitList& list);
    void CollectNextFrame(long long frame);
    void CollectTimers(detail::TimerHeap& timers, double now);
    void CollectConditions(long long frame);
    bool ConditionMet(uint32_t slot);
    void ResumeDue();
    void StopSlots(std::vector<uint32_t>& slots);

    const Clock* _clock = nullptr;
    std::vector<Entry> _entries;
    std::vector<uint32_t> _free;
    detail::OwnerIndex _owners;
    detail::TimerHeap _gameTimers;
    detail::TimerHeap _realTimers;
    detail::WaitList _nextFrame;
    detail::WaitList _conditions;
    detail::WaitList _endOfFrame;
    detail::WaitList _fixedStep;
    std::vector<detail::WaitItem> _work;  // reused buffers: steady frames allocate nothing
    std::vector<Due> _due;
    uint64_t _nextSequence = 0;
    uint64_t _nextToken = 0;
    size_t _live = 0;
    bool _ticking = false;
};
