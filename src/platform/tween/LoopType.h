#pragma once
#include <cstdint>

// What a looping tween does at the end of each loop.
enum class LoopType : uint8_t {
    Restart,      // jumps back to its start value and plays again
    Yoyo,         // plays backwards, then forwards again; each leg is one loop
    Incremental,  // plays again from where it ended, moving on by the same change each loop
};
