#pragma once
#include <csignal>

namespace detail {

// While one lives, SIGINT and SIGTERM only ask the run to stop: the frame under way
// finishes, the dump is written and the process exits 0. The old handlers come back when
// it goes.
class StopSignals {
public:
    StopSignals();
    ~StopSignals();
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

    static bool Requested();

private:
    struct sigaction _oldInterrupt {};
    struct sigaction _oldTerminate {};
};

}  // namespace detail
