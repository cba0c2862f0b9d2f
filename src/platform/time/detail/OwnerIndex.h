#pragma once
#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace detail {

// Which slots belong to which owner, as one linked list per owner threaded through the
// slots, so stopping or counting one owner's work never scans everyone else's.
// Slots keep the order they were added in. An owner's list outlives its last slot, so
// that an owner which comes back (a pooled object's next delayed call) allocates
// nothing, until Forget (the owner is going); lists left empty by owners that were never
// forgotten are swept out once there are thousands. The lists of forgotten owners are
// kept for new ones, and Reserve makes lists up front, so an owner's first slot mid-run
// allocates nothing either.
class OwnerIndex {
public:
    // Room for `owners` lists at once, made now.
    void Reserve(size_t owners);
    void Add(const void* owner, uint32_t slot);
    void Remove(const void* owner, uint32_t slot);
    // Drops the owner's list if it holds no slot.
    void Forget(const void* owner);
    size_t CountFor(const void* owner) const;

    // Appends the owner's slots, oldest first, to `out`.
    void Collect(const void* owner, std::vector<uint32_t>& out) const;

    template <typename Test>
    bool Any(const void* owner, Test test) const {
        auto list = _lists.find(owner);
        if (list == _lists.end()) return false;
        for (uint32_t slot = list->second.first; slot != None; slot = _links[slot].next)
            if (test(slot)) return true;
        return false;
    }

private:
    static constexpr uint32_t None = UINT32_MAX;
    struct Link {
        uint32_t prev = None;
        uint32_t next = None;
    };
    struct List {
        uint32_t first = None;
        uint32_t last = None;
        size_t count = 0;
    };

    using Lists = std::unordered_map<const void*, List>;

    void SweepEmptyLists();
    Lists::iterator NewList(const void* owner);

    std::vector<Link> _links;
    Lists _lists;
    std::vector<Lists::node_type> _spareLists;  // forgotten owners' lists, for new owners
    size_t _emptyLists = 0;
};

}  // namespace detail
