#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace detail {

struct WaitItem {
    uint32_t slot = 0;
    uint64_t token = 0;  // matches the slot's current wait while the item is live
};

// Waiters released together at one point of the frame (next routine phase, end of frame,
// after a fixed step, condition checks). Taking the list hands its items over whole, so
// whatever is added while they are handled waits for the next pass.
class WaitList {
public:
    void Add(const WaitItem& item) { _items.push_back(item); }
    bool Empty() const { return _items.empty(); }
    size_t Size() const { return _items.size(); }

    // Swaps buffers rather than copying, so steady frames allocate nothing.
    void TakeAll(std::vector<WaitItem>& out) {
        out.clear();
        out.swap(_items);
        _stale = 0;
    }

    // Lists drained every frame never need this; the fixed-step list may sit for long
    // while the time scale is 0, so it is swept once dead items outnumber live ones.
    template <typename IsLive>
    void NoteStale(IsLive isLive) {
        if (++_stale < 256 || _stale * 2 <= _items.size()) return;
        std::erase_if(_items, [&](const WaitItem& item) { return !isLive(item); });
        _stale = 0;
    }

private:
    std::vector<WaitItem> _items;
    size_t _stale = 0;
};

}  // namespace detail
