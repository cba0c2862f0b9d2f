/*
 * Forwards each wait to the runner stored in the routine's promise, naming the routine by its slot
 * there. Both fields must be set before the routine first awaits, as the runner pointer is
 * followed unchecked. The bool results go back through await_suspend, where false resumes the
 * routine at once.
 */
#include "platform/time/detail/RoutineAccess.h"

#include "platform/log/Log.h"
#include "platform/time/RoutineRunner.h"

namespace detail {

void RoutineAccess::WaitNextFrame(Handle routine) {
    routine.promise().runner->WaitNextFrame(routine.promise().slot);
}

void RoutineAccess::WaitSeconds(Handle routine, float seconds, bool realtime) {
    routine.promise().runner->WaitSeconds(routine.promise().slot, seconds, realtime);
}

bool RoutineAccess::WaitCondition(Handle routine, const std::function<bool()>& condition, bool wanted) {
    // Calling an empty std::function throws, so it is turned away before the runner stores it.
    if (!condition) {
        Log::Error("WaitUntil or WaitWhile was given an empty condition; the routine goes on at once");
        return false;
    }
    // Only the address is passed on, so the condition must outlive the wait.
    routine.promise().runner->WaitCondition(routine.promise().slot, &condition, wanted);
    return true;
}

void RoutineAccess::WaitEndOfFrame(Handle routine) {
    routine.promise().runner->WaitEndOfFrame(routine.promise().slot);
}

void RoutineAccess::WaitFixedStep(Handle routine) {
    routine.promise().runner->WaitFixedStep(routine.promise().slot);
}

bool RoutineAccess::StartChild(Handle parent, Handle& child) {
    return parent.promise().runner->StartChild(parent.promise().slot, child);
}

bool RoutineAccess::WaitForRoutine(Handle waiter, RoutineHandle target) {
    return waiter.promise().runner->WaitForRoutine(waiter.promise().slot, target);
}

}  // namespace detail
