#include "platform/net/detail/HttpCore.h"

// The browser build's core until its requests go through the page's fetch: no sockets or
// threads here, so every request ends at once with a failure that says so, and the game
// plays on with what it has (the remote plan keeps the scene's caps).
namespace detail {

HttpCore::~HttpCore() = default;

void HttpCore::Submit(Job job) {
    HttpResult result;
    result.error = "no HTTP in this browser build yet: " + job.request.url + " was not fetched";
    _finished.push_back({job.id, std::move(result)});
}

void HttpCore::Abort(uint64_t id) {
    (void)id;  // nothing is in flight
}

std::vector<HttpCore::Done> HttpCore::TakeFinished() {
    std::vector<Done> done;
    done.swap(_finished);
    return done;
}

size_t HttpCore::Shutdown(std::chrono::milliseconds grace) {
    (void)grace;
    _finished.clear();
    return 0;
}

size_t HttpCore::InFlight() const {
    return 0;
}

}  // namespace detail
