#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <unordered_map>

#include "platform/core/EngineSystem.h"
#include "platform/net/HttpRequest.h"
#include "platform/net/HttpResult.h"
#include "platform/net/HttpTicket.h"

// The transport is chosen when the engine is built: worker threads with sockets on the
// desktop, the browser's fetch in the web build. Both hand finished requests to the main
// thread the same way, so the client's rules are one code for both.
namespace detail {
#ifdef __EMSCRIPTEN__
class FetchCore;
using HttpTransport = FetchCore;
#else
class HttpCore;
using HttpTransport = HttpCore;
#endif
}  // namespace detail

// Plain GET requests for the game, as an engine system:
//   Engine::Current().GetSystem<HttpClient>().Get(url, [](const HttpResult& r) { ... });
// Requests run on worker threads (in a browser: the page's fetch); the callback runs on the main thread, in
// the input phase (BeforeUpdate) of a frame later than the one that asked, failures found at once included.
// The main thread never waits on the network. Callbacks still pending when the client (or its engine) goes
// away are dropped, and the requests in flight are stopped.
class HttpClient : public EngineSystem {
public:
    using Callback = std::function<void(const HttpResult&)>;
    static constexpr int WorkerCount = 2;

    HttpClient();
    ~HttpClient() override;
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    HttpTicket Get(HttpRequest request, Callback done);
    // The callback will not run; a request in flight is stopped. A ticket already answered,
    // or of another client, is ignored.
    void Cancel(const HttpTicket& ticket);
    // True until the callback has run or the ticket was cancelled.
    bool IsPending(const HttpTicket& ticket) const;
    size_t PendingCount() const { return _pending.size(); }

    // Off: every new request fails at once with "network unreachable", so an offline device
    // (or a test that pins it offline) never waits for a connect. The application wires
    // this to the device's reachability.
    void SetReachable(bool reachable) { _reachable = reachable; }
    bool Reachable() const { return _reachable; }

    void BeforeUpdate() override;

private:
    struct Pending {
        Callback callback;
        long long frame = 0;  // asked in this frame; answered only in a later one
    };
    struct Ready {
        uint64_t id = 0;
        HttpResult result;
    };
    bool Owns(const HttpTicket& ticket) const;
    void FailNow(uint64_t id, std::string error);

    std::shared_ptr<detail::HttpTransport> _core;
    std::shared_ptr<const char> _lifetime;  // tickets watch it to know their client is gone
    std::unordered_map<uint64_t, Pending> _pending;
    std::deque<Ready> _ready;
    uint64_t _nextId = 0;
    bool _reachable = true;
};
