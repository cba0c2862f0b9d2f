#include "platform/tween/detail/TweenStore.h"

#include <algorithm>

#include "platform/core/ObjectTable.h"

namespace detail {

uint32_t TweenStore::Allocate(TweenKind kind, long long frame) {
    uint32_t slot = TakeFree();
    if (slot == NoSlot) {
        slot = static_cast<uint32_t>(_slots.size());
        _slots.emplace_back();
        _hooks.emplace_back();
        ReserveForSlots();
    }
    TweenSlot& s = _slots[slot];
    s.kind = kind;
    s.alive = true;
    s.createdFrame = frame;
    s.serial = _nextSerial++;
    _order.push_back(slot);
    ++_live;
    return slot;
}

TweenSlot* TweenStore::Live(uint32_t slot, uint32_t generation) {
    if (slot >= _slots.size()) return nullptr;
    TweenSlot& s = _slots[slot];
    return s.alive && s.generation == generation ? &s : nullptr;
}

const TweenSlot* TweenStore::Live(uint32_t slot, uint32_t generation) const {
    return const_cast<TweenStore*>(this)->Live(slot, generation);
}

bool TweenStore::EndedComplete(uint32_t slot, uint32_t generation) const {
    if (slot >= _slots.size() || generation == 0) return false;
    const TweenSlot& s = _slots[slot];
    if (s.generation == generation) return !s.alive && s.completed;
    return s.endedGeneration == generation && s.endedComplete;
}

bool TweenStore::TargetsAlive(const TweenSlot& s) const {
    ObjectTable* table = ObjectTable::Current();
    if (s.subject.generation && !(table && table->Resolve(s.subject))) return false;
    if (s.lifetime.generation && !(s.lifetime == s.subject) && !(table && table->Resolve(s.lifetime)))
        return false;
    return true;
}

void TweenStore::End(uint32_t slot, bool completed) {
    TweenSlot& s = _slots[slot];
    if (!s.alive) return;
    s.alive = false;
    s.completed = completed;
    --_live;
    _ended.push_back(slot);
    _orderDirty = true;
}

void TweenStore::Nest(uint32_t slot, uint32_t owner) {
    _slots[slot].owner = owner;
    _orderDirty = true;
}

void TweenStore::Flush() {
    if (_orderDirty) {
        auto gone = [this](uint32_t slot) { return !_slots[slot].alive || _slots[slot].owner != NoSlot; };
        _order.erase(std::remove_if(_order.begin(), _order.end(), gone), _order.end());
        _orderDirty = false;
    }
    // By index: clearing a tween's functions runs destructors of whatever they captured.
    for (size_t i = 0; i < _ended.size(); ++i) Release(_ended[i]);
    _ended.clear();
}

// The lists that name slots grow only with the slots, so that a new peak of tweens ending
// at once, or waiting to be reused, never allocates in the middle of a frame. Each slot is
// in the order once and ended once; the free list also keeps up to half its length of
// used entries, and 256 more, before it drops them (TakeFree).
void TweenStore::ReserveForSlots() {
    size_t slots = _slots.capacity();
    _order.reserve(slots);
    _ended.reserve(slots);
    _free.reserve(2 * slots + FreeFrontKept);
}

void TweenStore::Release(uint32_t slot) {
    TweenSlot& s = _slots[slot];
    uint32_t ended = s.generation;
    bool completed = s.completed;
    s = TweenSlot{};
    s.endedGeneration = ended;
    s.endedComplete = completed;
    s.generation = ended + 1 == 0 ? 1 : ended + 1;
    _hooks[slot].Clear();
    _free.push_back(slot);
}

uint32_t TweenStore::TakeFree() {
    if (_freeHead >= _free.size()) return NoSlot;
    uint32_t slot = _free[_freeHead++];
    // Drop the used front now and then; erasing moves the rest down without allocating.
    if (_freeHead > FreeFrontKept && _freeHead * 2 > _free.size()) {
        _free.erase(_free.begin(), _free.begin() + static_cast<std::ptrdiff_t>(_freeHead));
        _freeHead = 0;
    }
    return slot;
}

}  // namespace detail
