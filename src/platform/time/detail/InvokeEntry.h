#pragma once
#include <cstdint>
#include <functional>

namespace detail {

// One slot of the invoke queue: a named call of an owner and when it next runs.
struct InvokeEntry {
    const void* owner = nullptr;
    uint32_t name = UINT32_MAX;  // its number in the queue's InvokeNames
    std::function<void()> call;
    double due = 0;
    float repeatRate = 0;  // 0: runs once
    uint64_t order = 0;    // insertion order, the tie-break between equal due times
    uint64_t token = 0;    // matches its queued timer; 0 while not queued
    uint64_t tick = 0;     // the tick its catch-up count belongs to
    uint32_t generation = 1;
    int runsThisTick = 0;
    bool alive = false;
    bool running = false;    // its call is on the stack: release must wait
    bool cancelled = false;  // cancelled while running
};

}  // namespace detail
