#pragma once
#include <coroutine>
#include <functional>

#include "platform/time/RoutineHandle.h"

namespace detail {

struct RoutinePromise;

// The waits' way into the runner of the routine they suspend; nothing else calls these.
class RoutineAccess {
public:
    using Handle = std::coroutine_handle<RoutinePromise>;

    static void WaitNextFrame(Handle routine);
    static void WaitSeconds(Handle routine, float seconds, bool realtime);
    // False when the routine should go on at once.
    static bool WaitCondition(Handle routine, const std::function<bool()>& condition, bool wanted);
    static void WaitEndOfFrame(Handle routine);
    static void WaitFixedStep(Handle routine);
    // Takes `child` when it starts it; false when the parent should go on at once.
    static bool StartChild(Handle parent, Handle& child);
    static bool WaitForRoutine(Handle waiter, RoutineHandle target);
};

}  // namespace detail
