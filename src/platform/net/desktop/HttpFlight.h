#pragma once
#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>

namespace httplib {
class Client;
}

namespace detail {

// Why a request in flight was told to stop.
enum class HttpStop { None, Cancelled, Deadline, Shutdown };

// A request a worker is running, as the worker and the watchdog share it. The watchdog
// stops the connection from outside, since a worker blocked in a read cannot look up.
struct HttpFlight {
    using Clock = std::chrono::steady_clock;

    uint64_t id = 0;
    Clock::time_point deadline;
    std::atomic<HttpStop> stop{HttpStop::None};
    std::shared_ptr<httplib::Client> client;  // under the core's lock; set once connecting
};

}  // namespace detail
