/*
 * Passes a co_awaited handle to the waiter's runner, whose answer decides whether the waiter stays
 * suspended.
 */
#include "platform/time/detail/HandleAwaiter.h"

#include "platform/time/detail/RoutineAccess.h"

namespace detail {

bool HandleAwaiter::await_suspend(std::coroutine_handle<RoutinePromise> waiter) const {
    return RoutineAccess::WaitForRoutine(waiter, _target);
}

}  // namespace detail
