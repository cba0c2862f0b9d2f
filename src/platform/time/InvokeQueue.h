#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/time/detail/InvokeEntry.h"
#include "platform/time/detail/InvokeNames.h"
#include "platform/time/detail/OwnerIndex.h"
#include "platform/time/detail/TimerHeap.h"

class Clock;

// Delayed and repeating calls, by name, on scaled game time: they stall at time scale 0.
// Each Tick runs every call due, earliest due time first and, at equal times, in the
// order they were added. A call may cancel itself or others, or add new ones, while it
// runs; calls added during a Tick run in a later one, even with delay 0.
//
// A repeating call that fell behind (its rate shorter than a frame) runs once for each
// due time it missed, up to MaxCatchUpRuns in one Tick; any further due times it missed
// are skipped. Its next due time is the previous one plus the rate, so it never drifts.
class InvokeQueue {
public:
    static constexpr int MaxCatchUpRuns = 10;

    // Delays measure game time on `clock`; the default reads Clock::Current() when a
    // call is added. Tick should be given the same clock.
    InvokeQueue();
    explicit InvokeQueue(const Clock& clock);
    ~InvokeQueue();
    InvokeQueue(const InvokeQueue&) = delete;
    InvokeQueue& operator=(const InvokeQueue&) = delete;

    // A delay of 0 or less runs in the next Tick. A name is copied the first time the
    // queue sees it only.
    void Invoke(const void* owner, std::string_view name, std::function<void()> call, float delaySeconds);
    // A repeat rate of 0 or less runs once, as Invoke.
    void InvokeRepeating(const void* owner, std::string_view name, std::function<void()> call,
                         float delaySeconds, float repeatRate);
    void CancelInvoke(const void* owner);
    void CancelInvoke(const void* owner, std::string_view name);
    // A one-off call counts until it starts running; a repeating one until cancelled.
    bool IsInvoking(const void* owner) const;
    bool IsInvoking(const void* owner, std::string_view name) const;
    size_t Count() const { return _live; }

    void Tick(const Clock& clock);

    static InvokeQueue* Current();
    static void SetCurrent(InvokeQueue* queue);

private:
    using Entry = detail::InvokeEntry;

    uint32_t Allocate();
    void Release(uint32_t slot);
    void Queue(uint32_t slot);
    void Cancel(uint32_t slot);
    void RunDue(uint32_t slot, double now);
    void Reschedule(uint32_t slot, double now);
    bool IsQueued(const detail::TimerItem& item) const;
    void CancelWhere(const void* owner, const std::function<bool(const Entry&)>& match);
    std::vector<std::pair<uint32_t, uint32_t>>& PinScratch();

    const Clock* _clock = nullptr;
    std::vector<Entry> _entries;
    std::vector<uint32_t> _free;
    detail::InvokeNames _names;
    detail::OwnerIndex _owners;  // calls that still count for IsInvoking
    detail::TimerHeap _timers;
    std::vector<detail::TimerItem> _added;  // added during a Tick, queued after it
    // Slots a cancel works through, one list per nested cancel, kept for the next one.
    std::vector<std::vector<std::pair<uint32_t, uint32_t>>> _pinned;
    size_t _cancelDepth = 0;
    uint64_t _nextOrder = 0;
    uint64_t _nextToken = 0;
    uint64_t _tick = 0;
    size_t _live = 0;
    bool _ticking = false;
};
