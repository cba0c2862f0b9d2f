#include <benchmark/benchmark.h>
#include <httplib.h>

#include <string>
#include <thread>

#include "platform/core/Engine.h"
#include "platform/net/Http.h"
#include "platform/net/detail/HttpUrl.h"

namespace {

// A loopback server answering /plan, for as long as one benchmark runs.
class LoopbackServer {
public:
    LoopbackServer() {
        _server.Get("/plan", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("0-1-2-3-0-1-2-2-2-2-1", "text/plain");
        });
        _port = _server.bind_to_any_port("127.0.0.1");
        _thread = std::thread([this] { _server.listen_after_bind(); });
        while (!_server.is_running()) std::this_thread::yield();
    }
    ~LoopbackServer() {
        _server.stop();
        _thread.join();
    }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(_port) + "/plan"; }

private:
    httplib::Server _server;
    std::thread _thread;
    int _port = 0;
};

}  // namespace

static void BM_ParseHttpUrl(benchmark::State& state) {
    std::string error;
    for (auto _ : state) {
        auto url = detail::ParseHttpUrl("http://127.0.0.1:8080/Byte/class/app/OpenInfo.php?x=1", error);
        benchmark::DoNotOptimize(url);
    }
}
BENCHMARK(BM_ParseHttpUrl);

// From Get to the callback on the main thread, frames running flat out: the worker hand-off,
// a fresh loopback connection and the delivery in the next input phase.
static void BM_LoopbackGetToCallback(benchmark::State& state) {
    LoopbackServer server;
    Engine engine;
    HttpClient& http = engine.GetSystem<HttpClient>();
    std::string url = server.Url();
    for (auto _ : state) {
        bool answered = false;
        http.Get(url, [&](const HttpResult& r) { answered = r.ok; });
        while (!answered) engine.Frame(0);
    }
}
BENCHMARK(BM_LoopbackGetToCallback)->Unit(benchmark::kMicrosecond);
