/*
 * Moves a coroutine frame between Routine objects by emptying the source handle, so the destructor
 * and move assignment destroy only a frame that was never handed over.
 */
#include "platform/time/Routine.h"

#include <utility>

Routine::Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (_handle) _handle.destroy();
        _handle = std::exchange(other._handle, {});
    }
    return *this;
}

Routine::~Routine() {
    if (_handle) _handle.destroy();
}

std::coroutine_handle<Routine::promise_type> Routine::Release() noexcept {
    return std::exchange(_handle, {});
}
