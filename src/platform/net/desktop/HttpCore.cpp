#include "platform/net/desktop/HttpCore.h"

#include <httplib.h>

#include <algorithm>

#include "platform/net/desktop/HttpFetch.h"

namespace detail {

namespace {
// How often the watchdog repeats a stop that has not taken yet (a worker may have been just
// about to connect when the first one came).
constexpr auto RepeatStop = std::chrono::milliseconds(20);
}  // namespace

HttpCore::~HttpCore() {
    // Only reached once every thread has let go of the core: joined, or detached and ended.
    for (std::thread& thread : _threads)
        if (thread.joinable()) thread.detach();
}

void HttpCore::Submit(Job job) {
    std::lock_guard lock(_mutex);
    if (_closing) return;
    if (_threads.empty()) StartThreads();
    _queue.push_back(std::move(job));
    _workAvailable.notify_one();
}

void HttpCore::StartThreads() {
    auto self = shared_from_this();
    for (int i = 0; i < _workerCount; ++i) {
        size_t index = _threads.size();
        _exited.push_back(false);
        _threads.emplace_back([self, index] { self->WorkerLoop(index); });
    }
    size_t index = _threads.size();
    _exited.push_back(false);
    _threads.emplace_back([self, index] { self->WatchdogLoop(index); });
}

void HttpCore::Abort(uint64_t id) {
    std::lock_guard lock(_mutex);
    auto queued = std::find_if(_queue.begin(), _queue.end(), [id](const Job& job) { return job.id == id; });
    if (queued != _queue.end()) {
        _queue.erase(queued);
        return;
    }
    for (auto& flight : _inFlight) {
        HttpStop none = HttpStop::None;
        if (flight->id == id && flight->stop.compare_exchange_strong(none, HttpStop::Cancelled)) {
            _watchdogPoked = true;
            _watchdogWake.notify_one();
        }
    }
}

std::vector<HttpCore::Done> HttpCore::TakeFinished() {
    std::lock_guard lock(_mutex);
    std::vector<Done> taken;
    taken.swap(_finished);
    return taken;
}

size_t HttpCore::InFlight() const {
    std::lock_guard lock(_mutex);
    return _inFlight.size() + _queue.size();
}

void HttpCore::WorkerLoop(size_t index) {
    std::unique_lock lock(_mutex);
    for (;;) {
        _workAvailable.wait(lock, [this] { return _closing || !_queue.empty(); });
        if (_closing) break;
        Job job = std::move(_queue.front());
        _queue.pop_front();
        auto flight = std::make_shared<HttpFlight>();
        flight->id = job.id;
        flight->deadline = SteadyClock::now() + job.request.TotalTimeout();
        _inFlight.push_back(flight);
        _watchdogPoked = true;
        _watchdogWake.notify_one();
        lock.unlock();

        HttpResult result =
            Fetch(job.request, job.url, *flight, [this, &flight](std::shared_ptr<httplib::Client> c) {
                std::lock_guard attachLock(_mutex);
                flight->client = std::move(c);
            });

        lock.lock();
        _inFlight.erase(std::find(_inFlight.begin(), _inFlight.end(), flight));
        flight->client.reset();
        _finished.push_back({job.id, std::move(result)});
    }
    lock.unlock();
    ThreadExited(index);
}

// Marks overdue flights and returns the connections to stop now; `wake` becomes the next
// moment worth looking again.
std::vector<std::shared_ptr<httplib::Client>> HttpCore::CollectStops(SteadyClock::time_point now,
                                                                     SteadyClock::time_point& wake) {
    std::vector<std::shared_ptr<httplib::Client>> stops;
    wake = now + std::chrono::hours(1);
    for (auto& flight : _inFlight) {
        HttpStop none = HttpStop::None;
        if (now >= flight->deadline) flight->stop.compare_exchange_strong(none, HttpStop::Deadline);
        if (flight->stop == HttpStop::None) {
            wake = std::min(wake, flight->deadline);
            continue;
        }
        wake = std::min(wake, now + RepeatStop);
        if (flight->client) stops.push_back(flight->client);
    }
    return stops;
}

void HttpCore::WatchdogLoop(size_t index) {
    std::unique_lock lock(_mutex);
    while (!_closing || !_inFlight.empty()) {
        _watchdogPoked = false;
        SteadyClock::time_point wake;
        auto stops = CollectStops(SteadyClock::now(), wake);
        if (!stops.empty()) {
            // Stopping may wait for a connect in progress: never while holding the lock.
            lock.unlock();
            for (auto& client : stops) client->stop();
            stops.clear();
            lock.lock();
        }
        _watchdogWake.wait_until(lock, wake, [this] { return _watchdogPoked; });
    }
    lock.unlock();
    ThreadExited(index);
}

void HttpCore::ThreadExited(size_t index) {
    std::lock_guard lock(_mutex);
    _exited[index] = true;
    _threadExited.notify_all();
}

size_t HttpCore::Shutdown(std::chrono::milliseconds grace) {
    std::unique_lock lock(_mutex);
    _closing = true;
    _queue.clear();
    for (auto& flight : _inFlight) {
        HttpStop none = HttpStop::None;
        flight->stop.compare_exchange_strong(none, HttpStop::Shutdown);
    }
    _watchdogPoked = true;
    _watchdogWake.notify_all();
    _workAvailable.notify_all();
    _threadExited.wait_for(lock, grace, [this] {
        return std::all_of(_exited.begin(), _exited.end(), [](bool e) { return e; });
    });
    std::vector<std::thread> threads;
    threads.swap(_threads);
    std::vector<bool> exited = _exited;
    lock.unlock();
    size_t leftBehind = 0;
    for (size_t i = 0; i < threads.size(); ++i) {
        if (exited[i]) {
            threads[i].join();
        } else {
            threads[i].detach();
            ++leftBehind;
        }
    }
    return leftBehind;
}

}  // namespace detail
