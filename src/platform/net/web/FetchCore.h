#pragma once
#include <chrono>
#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include "platform/net/detail/HttpJob.h"

namespace detail {

// The web build's transport: the page's fetch, with an AbortController per request and
// the page's timers for the three timeouts. The browser runs the requests; their ends
// are kept on the page until the main loop takes them (TakeFinished, from the client's
// input phase), so answers reach the game exactly as the desktop's workers hand theirs
// over, and no wasm code runs inside a browser callback. At most `parallel` requests are
// out at once, like the desktop's workers; the rest wait in order.
//
// What the browser cannot tell apart is worded as what it is: a connection it could not
// make ("could not connect to host:port"), refused, unknown host or a page rule alike, and
// no answer within the connect and read timeouts together ("timed out after 10 s waiting
// for the answer"). A redirect is not followed and its status is hidden from the page
// (status 0, "HTTP redirect not followed"); the desktop says "HTTP 302".
class FetchCore {
public:
    using Job = HttpJob;
    using Done = HttpDone;

    explicit FetchCore(int parallel);
    ~FetchCore();
    FetchCore(const FetchCore&) = delete;
    FetchCore& operator=(const FetchCore&) = delete;

    void Submit(Job job);
    // A queued request is dropped; one out is aborted and never reported.
    void Abort(uint64_t id);
    std::vector<Done> TakeFinished();
    // Aborts everything; a page keeps no thread, so nothing is ever left behind (0).
    size_t Shutdown(std::chrono::milliseconds grace);
    size_t InFlight() const { return _queue.size() + _out.size(); }

private:
    void StartQueued();

    const size_t _parallel;
    int _page = 0;  // this core's entry in the page's table of requests
    std::deque<Job> _queue;
    std::vector<uint64_t> _out;
};

}  // namespace detail
