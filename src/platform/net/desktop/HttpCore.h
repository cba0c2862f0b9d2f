#pragma once
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/net/desktop/HttpFlight.h"
#include "platform/net/detail/HttpJob.h"

namespace detail {

// The threaded half of the HTTP client: a queue, a few workers that each run one request
// at a time, and a watchdog that stops connections past their deadline or told to stop.
// Results wait here until the main thread takes them; no callback runs on these threads.
// The threads hold the core alive, so a thread left behind at shutdown touches nothing
// that has gone.
class HttpCore : public std::enable_shared_from_this<HttpCore> {
public:
    using Job = HttpJob;
    using Done = HttpDone;

    explicit HttpCore(int workers) : _workerCount(workers) {}
    ~HttpCore();
    HttpCore(const HttpCore&) = delete;
    HttpCore& operator=(const HttpCore&) = delete;

    // Starts the threads on first use.
    void Submit(Job job);
    // A queued request is dropped; one in flight is stopped and its result still comes,
    // for the caller to ignore.
    void Abort(uint64_t id);
    std::vector<Done> TakeFinished();
    // Drops the queue, stops what is in flight and waits up to `grace` for the threads; any
    // still stuck (resolving a name, connecting) is left to end by itself. Returns how many were.
    size_t Shutdown(std::chrono::milliseconds grace);

    size_t InFlight() const;

private:
    using SteadyClock = std::chrono::steady_clock;
    void StartThreads();
    void WorkerLoop(size_t index);
    void WatchdogLoop(size_t index);
    std::vector<std::shared_ptr<httplib::Client>> CollectStops(SteadyClock::time_point now,
                                                               SteadyClock::time_point& wake);
    void ThreadExited(size_t index);

    const int _workerCount;
    mutable std::mutex _mutex;
    std::condition_variable _workAvailable;
    std::condition_variable _watchdogWake;
    std::condition_variable _threadExited;
    std::deque<Job> _queue;
    std::vector<std::shared_ptr<HttpFlight>> _inFlight;
    std::vector<Done> _finished;
    std::vector<std::thread> _threads;
    std::vector<bool> _exited;
    bool _watchdogPoked = false;
    bool _closing = false;
};

}  // namespace detail
