/*
 * Numbers each distinct name by its place in the deque.
 */
#include "platform/time/detail/InvokeNames.h"

namespace detail {

uint32_t InvokeNames::Intern(std::string_view name) {
    if (uint32_t id = Find(name); id != None) return id;
    uint32_t id = uint32_t(_names.size());
    _names.emplace_back(name);
    // Keyed on the stored copy, since the caller's text may be gone after the call.
    _ids.emplace(_names.back(), id);
    return id;
}

uint32_t InvokeNames::Find(std::string_view name) const {
    auto found = _ids.find(name);
    return found == _ids.end() ? None : found->second;
}

}  // namespace detail
