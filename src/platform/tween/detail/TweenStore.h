#pragma once
#include <cstddef>
#include <cstdint>
#include <deque>
#include <vector>

#include "platform/tween/detail/TweenHooks.h"
#include "platform/tween/detail/TweenSlot.h"

namespace detail {

// Where every tween of one engine lives: hot state in a flat array, cold state in a
// deque (stable addresses), and the order the tween phase plays the top-level ones in.
// An ended tween keeps its slot until Flush, at the end of the tween phase, so nothing a
// callback does can pull a running tween's storage out from under it.
class TweenStore {
public:
    uint32_t Allocate(TweenKind kind, long long frame);

    TweenSlot& Slot(uint32_t slot) { return _slots[slot]; }
    const TweenSlot& Slot(uint32_t slot) const { return _slots[slot]; }
    TweenHooks& Hooks(uint32_t slot) { return _hooks[slot]; }
    size_t SlotCount() const { return _slots.size(); }

    // The slot of a tween still playing, or null for a handle that names none.
    TweenSlot* Live(uint32_t slot, uint32_t generation);
    const TweenSlot* Live(uint32_t slot, uint32_t generation) const;
    // Whether the tween a handle named ended by completing; false once unknown.
    bool EndedComplete(uint32_t slot, uint32_t generation) const;

    // Both the transform it writes and its lifetime target still exist.
    bool TargetsAlive(const TweenSlot& slot) const;

    // No more play from here; the slot is freed at the next Flush.
    void End(uint32_t slot, bool completed);
    // From now on `slot` is driven by the sequence in `owner`, not by the tween phase.
    void Nest(uint32_t slot, uint32_t owner);

    // Top-level tweens and sequences, in creation order. Ended entries and tweens moved
    // into a sequence are skipped by the player and dropped at Flush.
    std::vector<uint32_t>& Order() { return _order; }
    size_t LiveCount() const { return _live; }
    uint64_t NextSerial() const { return _nextSerial; }

    void Flush();

private:
    static constexpr size_t FreeFrontKept = 256;

    void ReserveForSlots();
    void Release(uint32_t slot);
    uint32_t TakeFree();

    std::vector<TweenSlot> _slots;
    std::deque<TweenHooks> _hooks;
    std::vector<uint32_t> _order;
    std::vector<uint32_t> _ended;
    // Freed slots are reused oldest first, so an old handle can tell completion from a
    // kill for as long as possible.
    std::vector<uint32_t> _free;
    size_t _freeHead = 0;
    size_t _live = 0;
    uint64_t _nextSerial = 0;
    bool _orderDirty = false;
};

}  // namespace detail
