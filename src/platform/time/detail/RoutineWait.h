#pragma once
#include <concepts>
#include <type_traits>

namespace detail {

struct RoutinePromise;

// Base of every wait a routine may co_await. The runner, never the wait itself, decides
// when the routine goes on, so a wait always suspends and resumes with nothing.
class RoutineWait {
public:
    bool await_ready() const noexcept { return false; }
    void await_resume() const noexcept {}
};

template <typename T>
concept IsRoutineWait = std::derived_from<std::remove_cvref_t<T>, RoutineWait>;

}  // namespace detail
