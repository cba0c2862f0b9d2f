/*
 * Hands out and takes back the slots that weak handles resolve through, reusing the most recently
 * freed slot first.
 */
#include "platform/core/ObjectTable.h"

void ObjectTable::Register(Object& object) {
    uint32_t index;
    if (!_free.empty()) {
        index = _free.back();
        _free.pop_back();
    } else {
        index = static_cast<uint32_t>(_slots.size());
        _slots.push_back({});
    }
    _slots[index].object = &object;
    // The slot keeps its generation between objects: after {3, 1} is freed, slot 3 next gives {3,
    // 2}.
    object._id = {index, _slots[index].generation};
    ++_live;
}

void ObjectTable::Unregister(Object& object) {
    ObjectId id = object._id;
    if (id.generation == 0 || Resolve(id) != &object) return;
    Slot& slot = _slots[id.index];
    slot.object = nullptr;
    // Skip 0 on wrap-around: a default handle must never resolve.
    if (++slot.generation == 0) slot.generation = 1;
    _free.push_back(id.index);
    object._id = {};
    --_live;
}
