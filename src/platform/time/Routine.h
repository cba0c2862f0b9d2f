#pragma once
// Routines: functions that run across frames.
//
//   Routine Flash(Renderer& r) {
//       r.SetColor(White);
//       co_await WaitForSeconds(0.1f);      // game time; see RoutineWaits.h for the rest
//       co_await FadeOut(r);                // a child routine: starts now, resumes us when it ends
//       r.SetColor(Base);
//   }
//   RoutineHandle h = RoutineRunner::Current()->Start(Flash(renderer), this);
//
// A routine runs at once up to its first wait, like a call. Stopping it destroys its frame
// (its locals' destructors run once), and a child it waits for stops with it. An exception
// that leaves a routine is logged and ends that routine only.
#include <coroutine>

#include "platform/time/RoutineHandle.h"
#include "platform/time/RoutineWaits.h"
#include "platform/time/detail/RoutinePromise.h"

// The return type of a routine: owns the frame of a routine not started yet. Start (or
// co_await) hands it over; dropping it unstarted destroys the frame without running it.
class Routine {
public:
    using promise_type = detail::RoutinePromise;

    Routine() = default;
    explicit Routine(std::coroutine_handle<promise_type> handle) : _handle(handle) {}
    Routine(Routine&& other) noexcept;
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    // False once handed over (or for a default-made one).
    explicit operator bool() const { return bool(_handle); }
    // Gives up the frame to whoever will run it.
    std::coroutine_handle<promise_type> Release() noexcept;

private:
    std::coroutine_handle<promise_type> _handle;
};

#include "platform/time/RoutineRunner.h"
