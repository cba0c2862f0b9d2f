#include "platform/host/HostCallRecord.h"

#include <algorithm>

namespace {
// Room for the longest argument list the game sends (statistics: id, type, count), so a
// slot's first call does not grow it mid-run.
constexpr size_t ArgsPerSlot = 3;
}  // namespace

HostCallRecord::HostCallRecord(size_t capacity) : _slots(std::max<size_t>(capacity, 1)) {
    for (HostCall& slot : _slots) slot.args.reserve(ArgsPerSlot);
}

void HostCallRecord::Add(const std::string& method, const std::vector<std::string>& args, long long frame) {
    HostCall& slot = _slots[_total % _slots.size()];
    // Assigning into the slot's strings keeps their buffers; a fresh copy would not.
    slot.method.assign(method);
    slot.args.resize(args.size());
    for (size_t i = 0; i < args.size(); ++i) slot.args[i].assign(args[i]);
    slot.frame = frame;
    ++_total;
    if (_total - _first > _slots.size()) _first = _total - _slots.size();
}
