#pragma once
// What a routine can co_await besides another routine: small values made on the spot,
// `co_await WaitForSeconds(0.5f);`. All of them resume in the routine phase of a later
// frame than the one they began in, except where said.
#include <coroutine>
#include <functional>

#include "platform/time/detail/RoutineWait.h"

// Scaled game time from the moment of waiting: stalls while the time scale is 0. Zero or
// less (or too little to measure) waits one frame.
class WaitForSeconds : public detail::RoutineWait {
public:
    explicit WaitForSeconds(float seconds) : _seconds(seconds) {}
    void await_suspend(std::coroutine_handle<detail::RoutinePromise> routine) const;

private:
    float _seconds;
};

// Unscaled time: goes on while the game is paused by a time scale of 0.
class WaitForSecondsRealtime : public detail::RoutineWait {
public:
    explicit WaitForSecondsRealtime(float seconds) : _seconds(seconds) {}
    void await_suspend(std::coroutine_handle<detail::RoutinePromise> routine) const;

private:
    float _seconds;
};

// The routine phase of the next frame, whatever the time scale, even when the routine
// began waiting before this frame's routine phase.
class NextFrame : public detail::RoutineWait {
public:
    void await_suspend(std::coroutine_handle<detail::RoutinePromise> routine) const;
};

// Checked once in each routine phase, starting in the next frame: a condition that
// already holds still costs one frame. The condition lives as long as the wait, so it may
// capture locals of the routine by reference.
class WaitUntil : public detail::RoutineWait {
public:
    explicit WaitUntil(std::function<bool()> condition) : _condition(std::move(condition)) {}
    bool await_suspend(std::coroutine_handle<detail::RoutinePromise> routine) const;

private:
    std::function<bool()> _condition;
};

// The same as WaitUntil with the condition turned round: goes on once it no longer holds.
class WaitWhile : public detail::RoutineWait {
public:
    explicit WaitWhile(std::function<bool()> condition) : _condition(std::move(condition)) {}
    bool await_suspend(std::coroutine_handle<detail::RoutinePromise> routine) const;

private:
    std::function<bool()> _condition;
};

// The end-of-frame phase of this frame (after rendering): for screen captures.
class WaitForEndOfFrame : public detail::RoutineWait {
public:
    void await_suspend(std::coroutine_handle<detail::RoutinePromise> routine) const;
};

// Right after the fixed step in progress, or else the next one; stalls while the time
// scale is 0, as fixed steps do.
class WaitForFixedUpdate : public detail::RoutineWait {
public:
    void await_suspend(std::coroutine_handle<detail::RoutinePromise> routine) const;
};
