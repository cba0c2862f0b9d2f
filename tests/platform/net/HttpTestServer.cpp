/*
 * Serves canned, slow, broken and endless answers on a loopback port from a background thread, so
 * that client tests meet real sockets. Each handler first counts its hit, then answers or waits.
 * One mutex guards the hit counts, the hold counters and the two flags, and one condition variable
 * announces their changes to tests and waiting handlers alike. Shutdown relies on this: it raises
 * a flag, wakes the waiters and only then stops the server and joins its thread.
 */
#include "platform/net/HttpTestServer.h"

#include <stdexcept>

HttpTestServer::HttpTestServer() {
    AddRoutes();
    // Binding before the thread starts makes the port known to Url at once, and lets a failure
    // throw while there is no thread to join.
    _port = _server.bind_to_any_port("127.0.0.1");
    if (_port <= 0) throw std::runtime_error("the test server could not bind a port on 127.0.0.1");
    _thread = std::thread([this] { _server.listen_after_bind(); });
    auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!_server.is_running() && std::chrono::steady_clock::now() < giveUp)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

HttpTestServer::~HttpTestServer() {
    {
        // The flag and the wake-up come before stop and join; otherwise a handler inside Pause or
        // /hold would keep the join waiting until its time ran out.
        std::lock_guard lock(_mutex);
        _stopping = true;
    }
    _changed.notify_all();
    _server.stop();
    _thread.join();
}

std::string HttpTestServer::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(_port) + path;
}

// Four rounds of 256 values give 1024 bytes, zero bytes included, so the body cannot be treated as
// a C string.
std::string HttpTestServer::GarbageBody() {
    std::string bytes;
    for (int round = 0; round < 4; ++round)
        for (int b = 0; b < 256; ++b) bytes.push_back(static_cast<char>(b));
    return bytes;
}

int HttpTestServer::Hits(const std::string& path) const {
    std::lock_guard lock(_mutex);
    auto it = _hits.find(path);
    return it == _hits.end() ? 0 : it->second;
}

bool HttpTestServer::WaitForHits(const std::string& path, int count, std::chrono::milliseconds limit) {
    std::unique_lock lock(_mutex);
    // The wait gives up the mutex while it sleeps, which lets Count add hits. A path not reached
    // yet gets an entry of 0 here.
    return _changed.wait_for(lock, limit, [&] { return _hits[path] >= count; });
}

int HttpTestServer::Holding() const {
    std::lock_guard lock(_mutex);
    return _holding;
}

int HttpTestServer::HoldsTimedOut() const {
    std::lock_guard lock(_mutex);
    return _holdsTimedOut;
}

void HttpTestServer::Release() {
    {
        std::lock_guard lock(_mutex);
        _released = true;
    }
    _changed.notify_all();
}

void HttpTestServer::Count(const std::string& path) {
    {
        std::lock_guard lock(_mutex);
        ++_hits[path];
    }
    _changed.notify_all();
}

bool HttpTestServer::Pause(std::chrono::milliseconds duration) {
    std::unique_lock lock(_mutex);
    // Waits on the condition instead of sleeping, so shutdown ends it early. Hits and Release wake
    // it too, but the predicate sends it back to wait.
    return !_changed.wait_for(lock, duration, [this] { return _stopping; });
}

void HttpTestServer::AddRoutes() {
    auto text = [this](std::string path, int status, std::string body) {
        // Path, status and body are captured by value because the handler runs long after this
        // call has returned.
        _server.Get(path, [this, path, status, body](const httplib::Request&, httplib::Response& res) {
            Count(path);
            res.status = status;
            res.set_content(body, "text/plain");
        });
    };
    text("/plan", 200, PlanBody);
    text("/empty", 200, "");
    text("/garbage", 200, GarbageBody());
    text("/missing", 404, "not here");
    text("/broken", 500, "boom");
    text("/big", 200, std::string(100 * 1024, 'x'));

    _server.Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
        Count("/slow");
        Pause(std::chrono::milliseconds(1500));
        res.set_content("late", "text/plain");
    });
    _server.Get("/chunked", [this](const httplib::Request&, httplib::Response& res) {
        Count("/chunked");
        res.set_chunked_content_provider("text/plain", [](size_t offset, httplib::DataSink& sink) {
            if (offset >= 4 * 1024 * 1024) return false;  // a bound for the test, far past any cap
            std::string chunk(4096, 'c');
            return sink.write(chunk.data(), chunk.size());
        });
    });
    _server.Get("/stall", [this](const httplib::Request&, httplib::Response& res) {
        Count("/stall");
        // Promises 1000 bytes and sends 100. The next call has offset 100, waits up to 3 s and
        // gives up, leaving the body 900 bytes short.
        res.set_content_provider(1000, "text/plain", [this](size_t offset, size_t, httplib::DataSink& sink) {
            if (offset == 0) {
                std::string head(100, 's');
                return sink.write(head.data(), head.size());
            }
            Pause(std::chrono::seconds(3));
            return false;
        });
    });
    _server.Get("/dribble", [this](const httplib::Request&, httplib::Response& res) {
        Count("/dribble");
        res.set_chunked_content_provider("text/plain", [this](size_t offset, httplib::DataSink& sink) {
            // 200 bytes at 50 ms each keep the answer trickling for about 10 s, though no single
            // gap is long.
            if (offset >= 200 || !Pause(std::chrono::milliseconds(50))) return false;
            return sink.write("d", 1);
        });
    });
    _server.Get("/hold", [this](const httplib::Request&, httplib::Response& res) {
        Count("/hold");
        std::unique_lock lock(_mutex);
        ++_holding;
        // Release is never undone, so later holds pass straight through. The result is false only
        // when the limit ran out, so a shutdown is not counted as a timeout.
        bool released = _changed.wait_for(lock, HoldLimit, [this] { return _released || _stopping; });
        --_holding;
        if (!released) ++_holdsTimedOut;
        lock.unlock();
        res.set_content("held", "text/plain");
    });
}
