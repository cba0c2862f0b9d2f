#pragma once
#include <cstdint>

// Names one started routine, for stopping it or waiting for it. A handle never comes to
// name another routine, even after its own has ended; ask the runner whether it runs.
class RoutineHandle {
public:
    RoutineHandle() = default;

    // True for a handle that Start gave out, whether or not the routine still runs.
    explicit operator bool() const { return _generation != 0; }
    friend bool operator==(const RoutineHandle&, const RoutineHandle&) = default;

private:
    friend class RoutineRunner;
    RoutineHandle(uint32_t slot, uint32_t generation) : _slot(slot), _generation(generation) {}

    uint32_t _slot = 0;
    uint32_t _generation = 0;
};
