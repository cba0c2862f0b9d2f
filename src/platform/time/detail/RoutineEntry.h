#pragma once
#include <coroutine>
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/time/detail/RoutinePromise.h"
#include "platform/time/detail/WaitList.h"

namespace detail {

enum class RoutineWaitKind : uint8_t {
    None,  // running, or just made
    NextFrame,
    GameTime,
    RealTime,
    Condition,
    EndOfFrame,
    FixedStep,
    Child,    // a child routine it started
    Routine,  // another routine's handle
};

// One slot of the runner: a started routine and what it waits for.
struct RoutineEntry {
    static constexpr uint32_t NoSlot = UINT32_MAX;

    std::coroutine_handle<RoutinePromise> handle;
    const void* owner = nullptr;
    uint64_t sequence = 0;    // creation order, the order of resuming within one phase
    uint64_t waitToken = 0;   // unique per wait; 0 while not waiting
    long long waitFrame = 0;  // the frame the wait began in: "next frame" means a later one
    const std::function<bool()>* condition = nullptr;  // lives in the routine's frame
    std::vector<WaitItem> waiters;                     // routines waiting for this one to end
    uint32_t generation = 1;
    uint32_t parent = NoSlot;  // the routine waiting for this one as its child
    uint32_t child = NoSlot;
    RoutineWaitKind wait = RoutineWaitKind::None;
    bool conditionWanted = true;  // WaitUntil goes on at true, WaitWhile at false
    bool alive = false;
    bool running = false;   // its code is on the stack: destruction must wait
    bool stopping = false;  // stopped, destroyed once nothing of it runs
    bool dying = false;     // its frame is being destroyed
    bool childEndedInline = false;
};

}  // namespace detail
