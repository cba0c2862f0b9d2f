#pragma once
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace detail {

struct TimerItem {
    double wake = 0;
    uint64_t order = 0;  // breaks ties between equal wake times
    uint32_t slot = 0;
    uint64_t token = 0;  // matches the slot's current wait while the timer is live
};

// Wake times in a min-heap, so a frame costs only the timers that are due, however many
// wait. A timer whose waiter went away stays in until it surfaces; Compact sweeps them
// out once they outnumber the live ones, so stopping long waits cannot grow it for ever.
class TimerHeap {
public:
    // Frame times are floats summed in doubles: fifty frames of 0.02f fall a hair short of
    // one second. Anything this close to its wake time counts as due.
    static constexpr double Tolerance = 1e-5;

    void Push(const TimerItem& item);
    bool HasDue(double now) const { return !_items.empty() && _items.front().wake <= now + Tolerance; }
    TimerItem Pop();
    size_t Size() const { return _items.size(); }

    // Counts one dead timer; true when enough have piled up to be worth a Compact.
    bool NoteStale();

    template <typename IsLive>
    void Compact(IsLive isLive) {
        std::erase_if(_items, [&](const TimerItem& item) { return !isLive(item); });
        std::make_heap(_items.begin(), _items.end(), Later);
        _stale = 0;
    }

private:
    static bool Later(const TimerItem& a, const TimerItem& b) {
        return a.wake != b.wake ? a.wake > b.wake : a.order > b.order;
    }

    std::vector<TimerItem> _items;
    size_t _stale = 0;
};

}  // namespace detail
