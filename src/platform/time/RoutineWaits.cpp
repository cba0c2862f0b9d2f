/*
 * Each awaiter here passes the suspended coroutine and its settings to detail::RoutineAccess,
 * which files the wait. The void versions leave the routine suspended until something resumes it.
 */
#include "platform/time/RoutineWaits.h"

#include "platform/time/detail/RoutineAccess.h"

void WaitForSeconds::await_suspend(std::coroutine_handle<detail::RoutinePromise> routine) const {
    detail::RoutineAccess::WaitSeconds(routine, _seconds, false);
}

void WaitForSecondsRealtime::await_suspend(std::coroutine_handle<detail::RoutinePromise> routine) const {
    detail::RoutineAccess::WaitSeconds(routine, _seconds, true);
}

void NextFrame::await_suspend(std::coroutine_handle<detail::RoutinePromise> routine) const {
    detail::RoutineAccess::WaitNextFrame(routine);
}

// The bool follows the coroutine rules: true stays suspended, false goes on at once without a
// wait. The last argument is the result that ends the wait, so WaitWhile differs only in passing
// false.
bool WaitUntil::await_suspend(std::coroutine_handle<detail::RoutinePromise> routine) const {
    return detail::RoutineAccess::WaitCondition(routine, _condition, true);
}

bool WaitWhile::await_suspend(std::coroutine_handle<detail::RoutinePromise> routine) const {
    return detail::RoutineAccess::WaitCondition(routine, _condition, false);
}

void WaitForEndOfFrame::await_suspend(std::coroutine_handle<detail::RoutinePromise> routine) const {
    detail::RoutineAccess::WaitEndOfFrame(routine);
}

void WaitForFixedUpdate::await_suspend(std::coroutine_handle<detail::RoutinePromise> routine) const {
    detail::RoutineAccess::WaitFixedStep(routine);
}
