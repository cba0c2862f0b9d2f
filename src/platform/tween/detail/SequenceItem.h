#pragma once
#include <cstdint>
#include <functional>

#include "platform/tween/detail/TweenSlot.h"

namespace detail {

// One entry on a sequence's timeline: a tween, or a callback when `slot` is NoSlot.
struct SequenceItem {
    double at = 0;    // seconds from the start of the timeline
    double span = 0;  // the tween's delay plus all its loops; 0 for a callback
    uint32_t slot = NoSlot;
    uint32_t generation = 0;
    std::function<void()> callback;
    bool done = false;  // finished with in the current loop (fired, ended, or rewound)
};

}  // namespace detail
