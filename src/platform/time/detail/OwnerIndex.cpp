/*
 * Keeps one doubly linked list of slots per owner, with the links in a single array indexed by
 * slot, so a slot can be on just one list at a time. Add appends and Remove unlinks in constant
 * time on average. Emptied lists stay in the map, counted by _emptyLists, until Forget moves them
 * to the spares or a sweep erases them.
 */
#include "platform/time/detail/OwnerIndex.h"

namespace detail {

namespace {
constexpr size_t MinEmptyListsToSweep = 4096;
}

void OwnerIndex::Reserve(size_t owners) {
    _lists.reserve(owners);
    _spareLists.reserve(owners);
    // The index's own address is never an owner: each list is made under it and taken out.
    while (_lists.size() + _spareLists.size() < owners)
        _spareLists.push_back(_lists.extract(_lists.try_emplace(this).first));
}

OwnerIndex::Lists::iterator OwnerIndex::NewList(const void* owner) {
    if (_spareLists.empty()) return _lists.try_emplace(owner).first;
    Lists::node_type node = std::move(_spareLists.back());
    _spareLists.pop_back();
    // An extracted node's key may be changed, so the old node serves the new owner without an
    // allocation.
    node.key() = owner;
    node.mapped() = {};
    return _lists.insert(std::move(node)).position;
}

void OwnerIndex::Add(const void* owner, uint32_t slot) {
    if (_links.size() <= slot) _links.resize(slot + 1);
    auto found = _lists.find(owner);
    if (found == _lists.end()) {
        // Must come before NewList: the new list still has count 0, and a sweep would erase it.
        SweepEmptyLists();
        found = NewList(owner);
    } else if (found->second.count == 0) {
        --_emptyLists;
    }
    List& list = found->second;
    _links[slot] = {list.last, None};
    if (list.last != None)
        _links[list.last].next = slot;
    else
        list.first = slot;
    list.last = slot;
    ++list.count;
}

// The slot must be on this owner's list. Removing 5 from 3, 5, 8 links 3 to 8 both ways.
void OwnerIndex::Remove(const void* owner, uint32_t slot) {
    auto found = _lists.find(owner);
    if (found == _lists.end()) return;
    List& list = found->second;
    Link link = _links[slot];
    if (link.prev != None)
        _links[link.prev].next = link.next;
    else
        list.first = link.next;
    if (link.next != None)
        _links[link.next].prev = link.prev;
    else
        list.last = link.prev;
    _links[slot] = {};
    if (--list.count == 0) ++_emptyLists;
}

void OwnerIndex::Forget(const void* owner) {
    auto found = _lists.find(owner);
    if (found == _lists.end() || found->second.count != 0) return;
    _spareLists.push_back(_lists.extract(found));
    --_emptyLists;
}

void OwnerIndex::SweepEmptyLists() {
    // With 4096 empty lists, 1024 in use lets the sweep run (4 * 1024 = 4096), but 1025 does not
    // (4100).
    if (_emptyLists < MinEmptyListsToSweep || _emptyLists < 4 * (_lists.size() - _emptyLists)) return;
    std::erase_if(_lists, [](const auto& entry) { return entry.second.count == 0; });
    _emptyLists = 0;
}

size_t OwnerIndex::CountFor(const void* owner) const {
    auto found = _lists.find(owner);
    return found == _lists.end() ? 0 : found->second.count;
}

void OwnerIndex::Collect(const void* owner, std::vector<uint32_t>& out) const {
    Any(owner, [&](uint32_t slot) {
        out.push_back(slot);
        // False keeps Any walking to the end of the list.
        return false;
    });
}

}  // namespace detail
