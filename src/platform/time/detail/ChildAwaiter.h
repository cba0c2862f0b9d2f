#pragma once
#include <coroutine>

namespace detail {

struct RoutinePromise;

// `co_await Child();`: the child starts at once under the parent's runner and owner, and
// the parent goes on when it ends. Until the runner takes the child, the awaiter owns its
// frame, so a child that never got to start dies with the parent.
class ChildAwaiter {
public:
    explicit ChildAwaiter(std::coroutine_handle<RoutinePromise> child) : _child(child) {}
    ChildAwaiter(ChildAwaiter&& other) noexcept;
    ChildAwaiter(const ChildAwaiter&) = delete;
    ChildAwaiter& operator=(const ChildAwaiter&) = delete;
    ~ChildAwaiter();

    bool await_ready() const noexcept { return false; }
    bool await_suspend(std::coroutine_handle<RoutinePromise> parent);
    void await_resume() const noexcept {}

private:
    std::coroutine_handle<RoutinePromise> _child;
};

}  // namespace detail
