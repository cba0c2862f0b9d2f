/*
 * Runs engine frames from a test so that a request can be answered, either until a condition holds
 * or as one call returning the result.
 */
#include "platform/net/HttpFrames.h"

#include <thread>

bool RunFramesUntil(Engine& engine, const std::function<bool()>& done, std::chrono::milliseconds limit) {
    auto giveUp = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > giveUp) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        engine.Frame(1 / 60.f);
    }
    return true;
}

std::optional<HttpResult> FetchThroughFrames(Engine& engine, HttpRequest request) {
    std::optional<HttpResult> answer;
    HttpClient& http = engine.GetSystem<HttpClient>();
    HttpTicket ticket = http.Get(std::move(request), [&](const HttpResult& r) { answer = r; });
    // The callback writes to the local answer, so an unanswered request must be cancelled before
    // this returns.
    if (!RunFramesUntil(engine, [&] { return answer.has_value(); })) http.Cancel(ticket);
    return answer;
}
