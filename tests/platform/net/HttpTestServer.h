#pragma once
#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <thread>

// A real HTTP server on 127.0.0.1 (a free port) in its own thread, with the answers the
// HTTP tests need, good and bad. Handlers that wait give up when the server shuts down, so
// a test never waits for them.
//   /plan      "0-1-2-3-0-1-2-2-2-2-1"          /empty     200 with no body
//   /garbage   every byte value, four times     /missing   404 "not here"   /broken  500
//   /slow      answers after 1.5 s              /big       100 KiB with a Content-Length
//   /chunked   endless 4 KiB chunks, no length  /stall     100 of 1000 bytes, then silence
//   /dribble   one byte every 50 ms, chunked    /hold      answers once Release() is called
class HttpTestServer {
public:
    static constexpr const char* PlanBody = "0-1-2-3-0-1-2-2-2-2-1";
    static constexpr auto HoldLimit = std::chrono::seconds(3);

    HttpTestServer();
    ~HttpTestServer();
    HttpTestServer(const HttpTestServer&) = delete;
    HttpTestServer& operator=(const HttpTestServer&) = delete;

    std::string Url(const std::string& path) const;
    int Port() const { return _port; }
    static std::string GarbageBody();

    // Requests that reached the handler of `path` so far.
    int Hits(const std::string& path) const;
    // Waits (bounded) until `path` has been reached `count` times.
    bool WaitForHits(const std::string& path, int count,
                     std::chrono::milliseconds limit = std::chrono::seconds(5));
    // /hold requests waiting for Release, and those that gave up waiting after HoldLimit.
    int Holding() const;
    int HoldsTimedOut() const;
    void Release();

private:
    void AddRoutes();
    void Count(const std::string& path);
    // Sleeps up to `duration`; false when the server began shutting down meanwhile.
    bool Pause(std::chrono::milliseconds duration);

    httplib::Server _server;
    std::thread _thread;
    int _port = 0;
    mutable std::mutex _mutex;
    std::condition_variable _changed;
    std::map<std::string, int> _hits;
    int _holding = 0;
    int _holdsTimedOut = 0;
    bool _released = false;
    bool _stopping = false;
};
