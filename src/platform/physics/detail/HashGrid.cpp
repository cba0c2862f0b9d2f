/*
 * Fills the hash table that ForEachPair and Query read, as a counting sort in three passes. The
 * first finds each item's slots and counts entries per slot, the second turns the counts into
 * start offsets, and the third writes the item indices into place. Items over too many cells go to
 * the oversize list instead.
 */
#include "platform/physics/detail/HashGrid.h"

#include <algorithm>

namespace detail {

void HashGrid::Clear() {
    // Resets just the slots the last build touched, so a large table costs nothing extra when few
    // items use it.
    for (uint32_t slot : _usedSlots) _slots[slot] = Slot{};
    _usedSlots.clear();
    _entries.clear();
    _entryBits.clear();
    _itemSlots.clear();
    _itemSlotsEnd.clear();
    _oversize.clear();
    _oversizeFlag.clear();
    _activeItems.clear();
    _items = nullptr;
}

void HashGrid::Reserve(size_t cellsNeeded) {
    // The size stays a power of two so that `_slotMask` can replace a modulo: 1000 items ask for
    // 2000 cells, giving 4096 slots and mask 4095.
    size_t size = 1024;
    while (size < cellsNeeded * 2) size *= 2;
    if (size <= _slots.size()) return;
    _slots.assign(size, Slot{});
    _slotMask = uint32_t(size - 1);
}

void HashGrid::Build(const std::vector<GridItem>& items) {
    Clear();
    _items = &items;
    Reserve(items.size() * 2);
    // Room for an item over a cell corner (8 cells) each, so bodies drifting across cells do
    // not grow the lists to a new peak now and then in the middle of a run.
    _itemSlots.reserve(items.size() * 8);
    _usedSlots.reserve(items.size() * 8);
    _activeItems.reserve(items.size());
    _itemSlotsEnd.resize(items.size());
    _oversizeFlag.assign(items.size(), 0);
    for (uint32_t i = 0; i < items.size(); ++i) {
        const GridItem& item = items[i];
        if (item.active) _activeItems.push_back(i);
        CellRange range = RangeOf(item.box);
        if (range.Count() > MaxCellsPerItem) {
            _oversize.push_back(i);
            _oversizeFlag[i] = 1;
            // An oversize item still records an end, equal to the previous one, so its slot range
            // is empty and its neighbours' ranges stay right.
            _itemSlotsEnd[i] = uint32_t(_itemSlots.size());
            continue;
        }
        size_t first = _itemSlots.size();
        if (range.Count() == 1) {
            uint32_t slot = SlotOf(range.lo[0], range.lo[1], range.lo[2]);
            _itemSlots.push_back(slot);
            Slot& s = _slots[slot];
            if (s.count++ == 0) _usedSlots.push_back(slot);
            s.active += item.active;
            _itemSlotsEnd[i] = uint32_t(_itemSlots.size());
            continue;
        }
        for (int x = range.lo[0]; x <= range.hi[0]; ++x)
            for (int y = range.lo[1]; y <= range.hi[1]; ++y)
                for (int z = range.lo[2]; z <= range.hi[2]; ++z) {
                    uint32_t slot = SlotOf(x, y, z);
                    // Two cells of one item may share a slot; the item goes in once.
                    if (std::find(_itemSlots.begin() + first, _itemSlots.end(), slot) != _itemSlots.end())
                        continue;
                    _itemSlots.push_back(slot);
                    Slot& s = _slots[slot];
                    if (s.count++ == 0) _usedSlots.push_back(slot);
                    s.active += item.active;
                }
        _itemSlotsEnd[i] = uint32_t(_itemSlots.size());
    }
    uint32_t running = 0;
    for (uint32_t slot : _usedSlots) {
        Slot& s = _slots[slot];
        // Slots with 3 entries (1 active) and then 2 (both active) start at 0 and 3, and their
        // passive entries at 1 and 5.
        s.start = s.fillActive = running;
        s.fillPassive = running + s.active;
        running += s.count;
    }
    _entries.resize(running);
    _entryBits.resize(running);
    uint32_t from = 0;
    for (uint32_t i = 0; i < items.size(); ++i) {
        bool active = items[i].active;
        uint32_t bit = items[i].layerBit;
        for (uint32_t k = from; k < _itemSlotsEnd[i]; ++k) {
            Slot& s = _slots[_itemSlots[k]];
            // Active entries fill the front of the slot, so ForEachPair can stop its outer loop
            // there and never visit a passive pair.
            uint32_t at = active ? s.fillActive++ : s.fillPassive++;
            _entries[at] = i;
            _entryBits[at] = bit;
        }
        from = _itemSlotsEnd[i];
    }
}

}  // namespace detail
