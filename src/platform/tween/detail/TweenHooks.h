#pragma once
#include <functional>
#include <glm/vec4.hpp>
#include <vector>

#include "platform/tween/detail/SequenceItem.h"
#include "platform/tween/detail/TweenAccess.h"

namespace detail {

// The cold part of a tween: the caller's functions and a sequence's timeline. These sit
// apart from TweenSlot, at addresses that never move, so a callback may run in place
// while it creates more tweens.
struct TweenHooks {
    std::function<void()> onComplete;
    std::function<void()> onUpdate;
    TweenAccess access;  // a generic tween's getter and setter
    std::vector<SequenceItem> items;
    double joinAt = 0;  // where the next Join places its tween: the start of the last Append

    void Clear() {
        onComplete = nullptr;
        onUpdate = nullptr;
        access.Clear();
        items.clear();
        joinAt = 0;
    }
};

}  // namespace detail
