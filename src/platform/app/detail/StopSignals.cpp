#include "platform/app/detail/StopSignals.h"

namespace detail {

namespace {

// A signal handler can only set a flag of this type; it has to be a global.
volatile std::sig_atomic_t stopRequested = 0;

void OnStopSignal(int) {
    stopRequested = 1;
}

}  // namespace

StopSignals::StopSignals() {
    stopRequested = 0;
    struct sigaction action {};
    action.sa_handler = OnStopSignal;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, &_oldInterrupt);
    sigaction(SIGTERM, &action, &_oldTerminate);
}

StopSignals::~StopSignals() {
    sigaction(SIGINT, &_oldInterrupt, nullptr);
    sigaction(SIGTERM, &_oldTerminate, nullptr);
}

bool StopSignals::Requested() {
    return stopRequested != 0;
}

}  // namespace detail
