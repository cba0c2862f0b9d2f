#pragma once
#include <cstddef>
#include <vector>

#include "platform/core/Object.h"

// Slot table behind Ref<T>: resolving a handle is an index and a compare.
class ObjectTable {
public:
    void Register(Object& object);
    void Unregister(Object& object);

    Object* Resolve(ObjectId id) const {
        if (id.index >= _slots.size()) return nullptr;
        const Slot& slot = _slots[id.index];
        return slot.generation == id.generation ? slot.object : nullptr;
    }
    size_t LiveCount() const { return _live; }

    // The table that Ref<T> resolves against: the running engine's.
    static ObjectTable* Current() { return _current; }
    static void SetCurrent(ObjectTable* table) { _current = table; }

private:
    struct Slot {
        Object* object = nullptr;
        uint32_t generation = 1;
    };
    std::vector<Slot> _slots;
    std::vector<uint32_t> _free;
    size_t _live = 0;
    static inline ObjectTable* _current = nullptr;
};
