#pragma once
#include <coroutine>
#include <cstdint>
#include <utility>

#include "platform/time/RoutineHandle.h"
#include "platform/time/detail/ChildAwaiter.h"
#include "platform/time/detail/HandleAwaiter.h"
#include "platform/time/detail/RoutineWait.h"

class Routine;
class RoutineRunner;

namespace detail {

// Other modules make their own things awaitable (a tween, a web request) with a free
// function `AsRoutineWait(thing)` that returns one of the waits, usually a WaitUntil.
template <typename T>
concept HasRoutineWait = requires(T&& thing) {
    { AsRoutineWait(std::forward<T>(thing)) } -> IsRoutineWait;
};

template <typename>
inline constexpr bool AlwaysFalse = false;

// The promise of a Routine. It starts suspended, so nothing runs until a runner starts
// it, and stays suspended at the end, so the runner alone destroys the frame.
struct RoutinePromise {
    RoutineRunner* runner = nullptr;
    uint32_t slot = 0;

    Routine get_return_object() noexcept;
    std::suspend_always initial_suspend() const noexcept { return {}; }
    std::suspend_always final_suspend() const noexcept { return {}; }
    void return_void() const noexcept {}
    void unhandled_exception() const noexcept { ReportException(); }

    // Logs the exception being handled as one line; call only inside a catch.
    static void ReportException() noexcept;

    template <IsRoutineWait Wait>
    Wait&& await_transform(Wait&& wait) const noexcept {
        return std::forward<Wait>(wait);
    }
    ChildAwaiter await_transform(Routine&& child) const noexcept;
    ChildAwaiter await_transform(Routine& child) const noexcept;
    HandleAwaiter await_transform(RoutineHandle target) const noexcept { return HandleAwaiter(target); }

    template <typename Thing>
    requires(!IsRoutineWait<Thing> && HasRoutineWait<Thing>) auto await_transform(Thing&& thing) const {
        return AsRoutineWait(std::forward<Thing>(thing));
    }

    template <typename Thing>
    requires(!IsRoutineWait<Thing> && !HasRoutineWait<Thing>) void await_transform(Thing&&) const {
        static_assert(AlwaysFalse<Thing>,
                      "a routine can co_await only a wait (WaitForSeconds, NextFrame, WaitUntil, ...), a "
                      "Routine (not const), a RoutineHandle, or a thing that has an AsRoutineWait(thing)");
    }
};

}  // namespace detail
