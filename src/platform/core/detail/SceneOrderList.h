#pragma once
#include <algorithm>
#include <cstddef>
#include <vector>

namespace detail {

// Items of the scene (objects of one tag, components of one type) in the scene's order:
// the index of their object, then the order they joined in. The scene keeps such lists up
// to date as objects come, change and go, so a look-up walks the few it asks for and not
// every object. Leaving makes a hole (the order stays, so searches by it still work);
// the scene compacts the list when it compacts its objects.
template <typename T>
class SceneOrderList {
public:
    // `order` is the item's object's place in the scene; an item joining an older object
    // goes after that object's others.
    void Insert(T* item, size_t order) {
        auto at = _entries.end();
        if (!_entries.empty() && _entries.back().order > order)
            at = std::upper_bound(_entries.begin(), _entries.end(), order,
                                  [](size_t o, const Entry& e) { return o < e.order; });
        _entries.insert(at, {item, order});
    }

    void Remove(const T* item, size_t order) {
        auto at = std::lower_bound(_entries.begin(), _entries.end(), order,
                                   [](const Entry& e, size_t o) { return e.order < o; });
        for (; at != _entries.end() && at->order == order; ++at)
            if (at->item == item) {
                at->item = nullptr;
                _holes = true;
                return;
            }
    }

    // Drops the holes and takes each item's order anew (the scene renumbers its objects
    // keeping their order, so the list stays sorted).
    template <typename OrderOf>
    void Compact(OrderOf orderOf) {
        if (_holes) std::erase_if(_entries, [](const Entry& e) { return e.item == nullptr; });
        _holes = false;
        for (Entry& e : _entries) e.order = orderOf(*e.item);
    }

    // Calls `visit(item)` for each item in order; it may not change the list.
    template <typename F>
    void ForEach(F&& visit) const {
        for (const Entry& e : _entries)
            if (e.item) visit(*e.item);
    }

    bool Empty() const { return _entries.empty(); }

private:
    struct Entry {
        T* item;
        size_t order;
    };
    std::vector<Entry> _entries;
    bool _holes = false;
};

}  // namespace detail
