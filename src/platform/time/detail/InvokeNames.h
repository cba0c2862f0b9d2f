#pragma once
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <unordered_map>

namespace detail {

// The names delayed calls were given, each kept once: a slot holds a number, so that
// adding, cancelling or asking after a call by a name seen before copies no string.
// A game has a few dozen such names; they are kept for the queue's life.
class InvokeNames {
public:
    static constexpr uint32_t None = UINT32_MAX;

    uint32_t Intern(std::string_view name);
    // None if the name was never given to a call.
    uint32_t Find(std::string_view name) const;
    const std::string& Name(uint32_t id) const { return _names[id]; }

private:
    std::deque<std::string> _names;  // a deque: the views the map keys on stay put as it grows
    std::unordered_map<std::string_view, uint32_t> _ids;
};

}  // namespace detail
