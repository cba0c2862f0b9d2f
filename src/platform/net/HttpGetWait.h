#pragma once
#include <coroutine>
#include <memory>

#include "platform/net/HttpRequest.h"
#include "platform/net/HttpResult.h"
#include "platform/net/HttpTicket.h"
#include "platform/time/RoutineWaits.h"

class HttpClient;

namespace detail {
struct HttpGetState {
    bool done = false;
    HttpResult result;
};
}  // namespace detail

// A GET a routine waits for: `HttpResult r = co_await HttpGet(url);`. The request
// starts when the wait is made, on the current engine's HttpClient; the routine goes on in
// the routine phase of the frame whose input phase delivered the answer. A routine stopped
// while it waits cancels its request.
class HttpGetWait : public detail::RoutineWait {
public:
    explicit HttpGetWait(const HttpRequest& request);
    ~HttpGetWait();
    // The compiler may move the wait into the routine's frame before it suspends; a wait
    // is never moved once waiting.
    HttpGetWait(HttpGetWait&& other) noexcept;
    HttpGetWait(const HttpGetWait&) = delete;
    HttpGetWait& operator=(const HttpGetWait&) = delete;
    HttpGetWait& operator=(HttpGetWait&&) = delete;

    bool await_suspend(std::coroutine_handle<detail::RoutinePromise> routine) const {
        return _wait.await_suspend(routine);
    }
    HttpResult await_resume() { return std::move(_state->result); }

private:
    std::shared_ptr<detail::HttpGetState> _state = std::make_shared<detail::HttpGetState>();
    HttpClient* _client = nullptr;
    HttpTicket _ticket;
    WaitUntil _wait;
};

inline HttpGetWait HttpGet(const HttpRequest& request) {
    return HttpGetWait(request);
}
