// A page that runs the engine's HTTP client in the browser: the cases come from the page
// (`Module.velkarnHttpCases`, JSON), the client runs in frames of the page's main loop as
// in the game, and the outcomes go back to the page (`Module.velkarnHttpResults`) for the
// browser test to judge.
#include <emscripten.h>

#include <chrono>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/net/HttpClient.h"
#include "platform/time/Clock.h"

namespace {

// clang-format off
EM_JS(int, page_cases_length, (), {
    return lengthBytesUTF8(JSON.stringify(Module.velkarnHttpCases || [])) + 1;
});
EM_JS(void, page_cases, (char* text, int bytes), {
    stringToUTF8(JSON.stringify(Module.velkarnHttpCases || []), text, bytes);
});
EM_JS(void, page_results, (const char* text), {
    Module.velkarnHttpResults = JSON.parse(UTF8ToString(text));
});
// clang-format on

struct Case {
    nlohmann::json spec;
    HttpTicket ticket;
    nlohmann::json outcome;
    bool answered = false;
};

struct Page {
    Clock clock;
    std::unique_ptr<HttpClient> client;
    std::vector<Case> cases;
    long long quietSince = -1;  // the frame from which nothing was left to answer
};

Page& ThePage() {
    static Page page;
    return page;
}

long long Frame() {
    return ThePage().clock.FrameCount();
}

void Ask(Case& c) {
    const nlohmann::json& spec = c.spec;
    HttpRequest request(spec.value("url", std::string()));
    request.connectTimeout = std::chrono::milliseconds(spec.value("connectMs", 5000));
    request.readTimeout = std::chrono::milliseconds(spec.value("readMs", 5000));
    request.totalTimeout = std::chrono::milliseconds(spec.value("totalMs", 0));
    request.maxBodyBytes = spec.value("cap", size_t(64 * 1024));
    HttpClient& client = *ThePage().client;
    client.SetReachable(!spec.value("offline", false));
    c.outcome = {{"name", spec.value("name", std::string())}, {"askedFrame", Frame()}};
    c.ticket = client.Get(request, [&c](const HttpResult& r) {
        c.answered = true;
        c.outcome["answeredFrame"] = Frame();
        c.outcome["ok"] = r.ok;
        c.outcome["status"] = r.status;
        c.outcome["bodyBytes"] = r.body.size();
        c.outcome["body"] = r.body.substr(0, 200);
        c.outcome["error"] = r.error;
    });
    client.SetReachable(true);
}

bool Settled(const Case& c) {
    return c.answered ||
           (c.spec.contains("cancelAtFrame") && Frame() > c.spec["cancelAtFrame"].get<long long>());
}

void RunFrame() {
    Page& page = ThePage();
    page.clock.BeginFrame(1.0f / 60);
    page.client->BeforeUpdate();
    bool allSettled = true;
    for (Case& c : page.cases) {
        long long start = c.spec.value("startFrame", 1LL);
        if (Frame() == start) Ask(c);
        if (c.spec.contains("cancelAtFrame") && Frame() == c.spec["cancelAtFrame"].get<long long>()) {
            page.client->Cancel(c.ticket);
            c.outcome["cancelled"] = true;
        }
        allSettled = allSettled && Frame() >= start && Settled(c);
    }
    if (!allSettled) return;
    if (page.quietSince < 0) page.quietSince = Frame();
    // A cancelled request must stay silent: look a while longer before reporting.
    if (Frame() - page.quietSince < 90) return;
    nlohmann::json results = nlohmann::json::array();
    for (Case& c : page.cases) results.push_back(c.outcome);
    results.push_back({{"name", "pendingAtEnd"}, {"count", page.client->PendingCount()}});
    page_results(results.dump().c_str());
    emscripten_cancel_main_loop();
}

}  // namespace

int main() {
    Page& page = ThePage();
    Clock::SetCurrent(&page.clock);
    page.client = std::make_unique<HttpClient>();
    std::string text(size_t(page_cases_length()), '\0');
    page_cases(text.data(), int(text.size()));
    text.resize(text.size() - 1);
    for (const nlohmann::json& spec : nlohmann::json::parse(text))
        page.cases.push_back({spec, {}, {}, false});
    emscripten_set_main_loop(RunFrame, 0, false);
}
