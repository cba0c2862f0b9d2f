/*
 * Connects a coroutine to its Routine object, logs what escapes its body, and turns an awaited
 * Routine into a ChildAwaiter.
 */
#include "platform/time/detail/RoutinePromise.h"

#include <exception>
#include <string>

#include "platform/log/Log.h"
#include "platform/time/Routine.h"

namespace detail {

Routine RoutinePromise::get_return_object() noexcept {
    return Routine(std::coroutine_handle<RoutinePromise>::from_promise(*this));
}

void RoutinePromise::ReportException() noexcept {
    try {
        // Rethrows the exception in flight to sort it by type; with none in flight this would
        // terminate the program.
        throw;
    } catch (const std::exception& error) {
        Log::Error(std::string("a routine threw: ") + error.what());
    } catch (...) {
        Log::Error("a routine threw something that is not a std::exception");
    }
}

ChildAwaiter RoutinePromise::await_transform(Routine&& child) const noexcept {
    return ChildAwaiter(child.Release());
}

// A named Routine gives up its frame just as a temporary does.
ChildAwaiter RoutinePromise::await_transform(Routine& child) const noexcept {
    return ChildAwaiter(child.Release());
}

}  // namespace detail
