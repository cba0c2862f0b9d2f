#pragma once
#include <cstdint>

#include "platform/tween/detail/TweenSlot.h"

namespace detail {

class TweenStore;

// Where a tween stands at a moment of its play: the eased progress through the current
// loop, and how many whole loops an Incremental tween has moved on by.
struct TweenProgress {
    float eased = 0;
    float shift = 0;
};

// The length of all its loops, delay excluded; infinite for an endless tween.
double TotalLength(const TweenSlot& slot);
// `t` is seconds since the delay ended; past the end it stays on the last loop's end.
TweenProgress ProgressAt(const TweenSlot& slot, double t);

// Reads the value as it is now into `from` and works out the end value into `to`. It may
// run the caller's getter, which may create tweens: hold no slot reference across it.
void Capture(TweenStore& store, uint32_t slot);
// Writes the value for `t` seconds after the delay. The caller's setter runs last and may
// do anything, destroying the tween's target included.
void ApplyAt(TweenStore& store, uint32_t slot, double t);

}  // namespace detail
