#pragma once
#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/physics/Bounds.h"

namespace detail {

struct GridItem {
    Bounds box;
    uint32_t layerBit = 1;     // 1 << the item's layer
    uint32_t layerMask = ~0u;  // the layers it meets
    bool active = false;       // two items that are both not active never pair
};

// The contact layer's broadphase: a uniform grid of cubes hashed into a table and
// rebuilt from scratch every step by counting sort, so nothing is allocated once the
// tables have grown and the cost follows the number of items, not how far they moved.
// Items that span too many cells wait in a list of their own and are tested against all.
// A pair is reported only from the cell that holds the lowest corner of the two boxes'
// overlap, so each overlapping pair comes out once however many cells they share.
class HashGrid {
public:
    static constexpr int MaxCellsPerItem = 64;

    explicit HashGrid(float cellSize = 2.0f) { SetCellSize(cellSize); }
    void SetCellSize(float cellSize) {
        _cell = cellSize;
        _inverse = 1.0f / cellSize;
    }

    // Items are read again by ForEachPair and Query, so `items` must outlive them.
    void Build(const std::vector<GridItem>& items);
    void Clear();
    size_t ItemCount() const { return _items ? _items->size() : 0; }
    size_t OversizeCount() const { return _oversize.size(); }

    // pair(i, j) once for each two items whose boxes overlap, whose layers meet and of
    // which at least one is active.
    template <typename F>
    void ForEachPair(F&& pair) const;
    // visit(i) once for each item whose box overlaps `box`.
    template <typename F>
    void Query(const Bounds& box, F&& visit) const;

private:
    struct CellRange {
        int lo[3];
        int hi[3];
        long long Count() const {
            return (long long)(hi[0] - lo[0] + 1) * (hi[1] - lo[1] + 1) * (hi[2] - lo[2] + 1);
        }
    };

    // Floor without a library call, in floats (six of these per item are much of the
    // build): truncation, one down for negatives. Monotonic, which is all the pairs' owner
    // cells need. Far-off and invalid coordinates land in the outermost cells.
    int CellOf(float v) const {
        float scaled = v * _inverse;
        if (!(scaled > -CellLimit)) scaled = -CellLimit;  // also catches NaN
        if (scaled > CellLimit) scaled = CellLimit;
        int cell = int(scaled);
        return cell - (scaled < float(cell));
    }
    CellRange RangeOf(const Bounds& box) const {
        return {{CellOf(box.min.x), CellOf(box.min.y), CellOf(box.min.z)},
                {CellOf(box.max.x), CellOf(box.max.y), CellOf(box.max.z)}};
    }
    uint32_t SlotOf(int x, int y, int z) const {
        return ((uint32_t(x) * 73856093u) ^ (uint32_t(y) * 19349663u) ^ (uint32_t(z) * 83492791u)) &
               _slotMask;
    }
    static bool Overlap(const Bounds& a, const Bounds& b) {
        return a.min.x <= b.max.x && a.max.x >= b.min.x && a.min.y <= b.max.y && a.max.y >= b.min.y &&
               a.min.z <= b.max.z && a.max.z >= b.min.z;
    }
    uint32_t OwnerSlot(const Bounds& a, const Bounds& b) const {
        return SlotOf(CellOf(std::max(a.min.x, b.min.x)), CellOf(std::max(a.min.y, b.min.y)),
                      CellOf(std::max(a.min.z, b.min.z)));
    }
    void Reserve(size_t cellsNeeded);

    static constexpr float CellLimit = 1e6f;  // cells; a range's count stays within a long long
    float _cell = 2;
    float _inverse = 0.5f;
    const std::vector<GridItem>* _items = nullptr;
    uint32_t _slotMask = 0;
    struct Slot {
        uint32_t count = 0;   // entries in the slot
        uint32_t active = 0;  // of which active; they come first
        uint32_t start = 0;
        uint32_t fillActive = 0;
        uint32_t fillPassive = 0;
    };
    std::vector<Slot> _slots;
    std::vector<uint32_t> _usedSlots;
    std::vector<uint32_t> _entries;    // item indices, grouped by slot
    std::vector<uint32_t> _entryBits;  // each entry's item's layerBit
    std::vector<uint32_t> _itemSlots;  // each item's distinct slots, item after item
    std::vector<uint32_t> _itemSlotsEnd;
    std::vector<uint32_t> _oversize;
    std::vector<uint8_t> _oversizeFlag;
    std::vector<uint32_t> _activeItems;
    mutable std::vector<uint32_t> _stamp;
    mutable uint32_t _query = 0;
};

template <typename F>
void HashGrid::ForEachPair(F&& pair) const {
    if (!_items) return;
    const std::vector<GridItem>& items = *_items;
    for (uint32_t slot : _usedSlots) {
        const Slot& s = _slots[slot];
        uint32_t begin = s.start;
        uint32_t activeEnd = begin + s.active;
        uint32_t end = begin + s.count;
        for (uint32_t a = begin; a < activeEnd; ++a) {
            uint32_t ia = _entries[a];
            const GridItem& A = items[ia];
            bool aSingle = _itemSlotsEnd[ia] - (ia ? _itemSlotsEnd[ia - 1] : 0) == 1;
            for (uint32_t b = a + 1; b < end; ++b) {
                // The layer test reads the entries' own copy of the bit: most pairs in a
                // crowded cell fail it, and then the item itself is never fetched.
                if (!(A.layerMask & _entryBits[b])) continue;
                uint32_t ib = _entries[b];
                const GridItem& B = items[ib];
                if (!Overlap(A.box, B.box)) continue;
                bool bSingle = _itemSlotsEnd[ib] - (ib ? _itemSlotsEnd[ib - 1] : 0) == 1;
                if (!(aSingle && bSingle) && OwnerSlot(A.box, B.box) != slot) continue;
                pair(ia, ib);
            }
        }
    }
    for (size_t k = 0; k < _oversize.size(); ++k) {
        uint32_t o = _oversize[k];
        const GridItem& O = items[o];
        auto consider = [&](uint32_t j) {
            if (j == o) return;
            const GridItem& J = items[j];
            if (_oversizeFlag[j] && j < o) return;  // that pair was reported from j's turn
            if (!(O.active || J.active) || !(O.layerMask & J.layerBit) || !Overlap(O.box, J.box)) return;
            pair(o, j);
        };
        if (O.active)
            for (uint32_t j = 0; j < items.size(); ++j) consider(j);
        else
            for (uint32_t j : _activeItems) consider(j);
    }
}

template <typename F>
void HashGrid::Query(const Bounds& box, F&& visit) const {
    if (!_items) return;
    const std::vector<GridItem>& items = *_items;
    if (_stamp.size() < items.size()) _stamp.resize(items.size(), 0);
    if (++_query == 0) {
        std::fill(_stamp.begin(), _stamp.end(), 0);
        _query = 1;
    }
    CellRange range = RangeOf(box);
    if (range.Count() > MaxCellsPerItem * 8) {
        for (uint32_t i = 0; i < items.size(); ++i)
            if (Overlap(items[i].box, box)) visit(i);
        return;
    }
    for (int x = range.lo[0]; x <= range.hi[0]; ++x)
        for (int y = range.lo[1]; y <= range.hi[1]; ++y)
            for (int z = range.lo[2]; z <= range.hi[2]; ++z) {
                uint32_t slot = SlotOf(x, y, z);
                if (slot >= _slots.size()) continue;
                for (uint32_t e = _slots[slot].start, end = e + _slots[slot].count; e < end; ++e) {
                    uint32_t i = _entries[e];
                    if (_stamp[i] == _query) continue;
                    _stamp[i] = _query;
                    if (Overlap(items[i].box, box)) visit(i);
                }
            }
    for (uint32_t o : _oversize)
        if (_stamp[o] != _query && Overlap(items[o].box, box)) {
            _stamp[o] = _query;
            visit(o);
        }
}

}  // namespace detail
