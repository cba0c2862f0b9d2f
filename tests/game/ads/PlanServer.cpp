/*
 * Runs an HTTP server on its own thread and answers from a table that the test fills through
 * Answer(). One mutex guards the table, the request log and the stop flag, which the test and the
 * server's handlers share. A path must be set before it is asked for, or it gets 404.
 */
#include "game/ads/PlanServer.h"

#include <stdexcept>

PlanServer::PlanServer() {
    _server.Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
        Handle(request, response);
    });
    _port = _server.bind_to_any_port("127.0.0.1");
    if (_port <= 0) throw std::runtime_error("the plan test server could not bind a port on 127.0.0.1");
    _thread = std::thread([this] { _server.listen_after_bind(); });
    auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // The destructor relies on this wait: httplib's stop() acts only on a running server, and
    // join() needs the listener to end.
    while (!_server.is_running() && std::chrono::steady_clock::now() < giveUp)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

PlanServer::~PlanServer() {
    {
        // Set under the lock, so a handler about to sleep in its silence cannot miss the wake and
        // hold up join().
        std::lock_guard lock(_mutex);
        _stopping = true;
    }
    _stopped.notify_all();
    _server.stop();
    _thread.join();
}

void PlanServer::Answer(const std::string& path, int status, std::string body,
                        std::chrono::milliseconds silence) {
    std::lock_guard lock(_mutex);
    _replies[path] = {status, std::move(body), silence};
}

std::vector<std::string> PlanServer::Requests() const {
    std::lock_guard lock(_mutex);
    return _requests;
}

void PlanServer::Handle(const httplib::Request& request, httplib::Response& response) {
    Reply reply{404, "no answer set for this path", {}};
    {
        std::unique_lock lock(_mutex);
        // The target as sent, not decoded, so a test sees how the game encoded it.
        _requests.push_back(request.target);
        if (auto it = _replies.find(request.target); it != _replies.end()) reply = it->second;
        // The mutex is released during the silence, so Answer() and other requests go on; the
        // reply was copied, so later changes do not reach it.
        if (_stopped.wait_for(lock, reply.silence, [this] { return _stopping; })) return;
    }
    response.status = reply.status;
    response.set_content(reply.body, "text/plain");
}
