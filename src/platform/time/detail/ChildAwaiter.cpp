/*
 * Hands a co_awaited child routine to the parent's runner, and destroys the child's frame if the
 * runner never took it.
 */
#include "platform/time/detail/ChildAwaiter.h"

#include <utility>

#include "platform/log/Log.h"
#include "platform/time/detail/RoutineAccess.h"
#include "platform/time/detail/RoutinePromise.h"

namespace detail {

// Emptying the source leaves a single awaiter owning the frame, so it is not destroyed twice.
ChildAwaiter::ChildAwaiter(ChildAwaiter&& other) noexcept : _child(std::exchange(other._child, {})) {}

ChildAwaiter::~ChildAwaiter() {
    if (_child) _child.destroy();
}

bool ChildAwaiter::await_suspend(std::coroutine_handle<RoutinePromise> parent) {
    if (!_child) {
        Log::Error(
            "a routine awaited an empty Routine (one already started or moved from); it goes on at once");
        return false;
    }
    return RoutineAccess::StartChild(parent, _child);
}

}  // namespace detail
