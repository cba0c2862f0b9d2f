#pragma once
#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// A real HTTP server on 127.0.0.1 for the plan tests: each path answers what the test
// set (status, body, a silence before answering), and every request's target is kept as
// sent (not decoded).
// A silent answer gives up when the server stops, so no test waits on it.
class PlanServer {
public:
    PlanServer();
    ~PlanServer();
    PlanServer(const PlanServer&) = delete;
    PlanServer& operator=(const PlanServer&) = delete;

    void Answer(const std::string& path, int status, std::string body,
                std::chrono::milliseconds silence = std::chrono::milliseconds(0));
    std::string Host() const { return "http://127.0.0.1:" + std::to_string(_port); }
    std::vector<std::string> Requests() const;

private:
    struct Reply {
        int status = 200;
        std::string body;
        std::chrono::milliseconds silence{0};
    };
    void Handle(const httplib::Request& request, httplib::Response& response);

    httplib::Server _server;
    std::thread _thread;
    int _port = 0;
    mutable std::mutex _mutex;
    std::condition_variable _stopped;
    bool _stopping = false;
    std::map<std::string, Reply> _replies;
    std::vector<std::string> _requests;
};
