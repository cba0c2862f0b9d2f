#pragma once
#include <cstddef>
#include <vector>

namespace detail {

// Where a component sits in its system's list while it is enabled; -1 when it is not listed.
struct ListSlot {
    int listIndex = -1;
};

// The enabled components of one kind, unordered: adding and removing are O(1) (the last
// one moves into the hole), so pooled objects switching on and off cost nothing.
template <typename T>
class RegisteredList {
public:
    void Add(T& item) {
        ListSlot& slot = item;
        if (slot.listIndex >= 0) return;
        slot.listIndex = static_cast<int>(_items.size());
        _items.push_back(&item);
    }
    void Remove(T& item) {
        ListSlot& slot = item;
        if (slot.listIndex < 0) return;
        size_t at = static_cast<size_t>(slot.listIndex);
        T* last = _items.back();
        _items[at] = last;
        static_cast<ListSlot&>(*last).listIndex = static_cast<int>(at);
        _items.pop_back();
        slot.listIndex = -1;
    }
    void Reserve(size_t count) { _items.reserve(count); }
    const std::vector<T*>& Items() const { return _items; }
    size_t Size() const { return _items.size(); }

private:
    std::vector<T*> _items;
};

}  // namespace detail
