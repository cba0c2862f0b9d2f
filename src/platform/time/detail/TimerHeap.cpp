/*
 * Keeps timers ordered by wake time and counts the dead ones. Pop needs a heap that is not empty.
 */
#include "platform/time/detail/TimerHeap.h"

namespace detail {

namespace {
constexpr size_t MinStaleToCompact = 256;
}

void TimerHeap::Push(const TimerItem& item) {
    _items.push_back(item);
    std::push_heap(_items.begin(), _items.end(), Later);
}

TimerItem TimerHeap::Pop() {
    std::pop_heap(_items.begin(), _items.end(), Later);
    TimerItem item = _items.back();
    _items.pop_back();
    return item;
}

bool TimerHeap::NoteStale() {
    ++_stale;
    // With 600 items, 256 dead are too few; 301 are enough.
    return _stale >= MinStaleToCompact && _stale * 2 > _items.size();
}

}  // namespace detail
