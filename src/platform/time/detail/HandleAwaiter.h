#pragma once
#include <coroutine>

#include "platform/time/RoutineHandle.h"

namespace detail {

struct RoutinePromise;

// `co_await handle;`: waits for a routine started elsewhere without owning it. One that
// has already ended (or never was) lets the waiter go on at once.
class HandleAwaiter {
public:
    explicit HandleAwaiter(RoutineHandle target) : _target(target) {}

    bool await_ready() const noexcept { return !_target; }
    bool await_suspend(std::coroutine_handle<RoutinePromise> waiter) const;
    void await_resume() const noexcept {}

private:
    RoutineHandle _target;
};

}  // namespace detail
