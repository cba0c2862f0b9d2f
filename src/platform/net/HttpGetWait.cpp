/*
 * Links a coroutine wait to an HTTP request through one shared state block: the client's callback
 * fills it and the wait polls its done flag. The callback holds its own reference, so the block
 * outlives the wait if need be.
 */
#include "platform/net/HttpGetWait.h"

#include <utility>

#include "platform/core/Engine.h"
#include "platform/net/HttpClient.h"

// _state is declared before _wait, so it already exists when the lambda copies it.
HttpGetWait::HttpGetWait(const HttpRequest& request) : _wait([state = _state] { return state->done; }) {
    Engine* engine = Engine::CurrentOrNull();
    if (!engine) {
        _state->done = true;
        _state->result.error = "HttpGet needs a running engine: make an Engine before awaiting a request";
        return;
    }
    _client = &engine->GetSystem<HttpClient>();
    _ticket = _client->Get(request, [state = _state](const HttpResult& result) {
        state->result = result;
        state->done = true;
    });
}

// The old wait is left with a null client, so its destructor cannot cancel the request that now
// belongs to this one.
HttpGetWait::HttpGetWait(HttpGetWait&& other) noexcept
    : _state(std::move(other._state)),
      _client(std::exchange(other._client, nullptr)),
      _ticket(std::move(other._ticket)),
      _wait(std::move(other._wait)) {}

HttpGetWait::~HttpGetWait() {
    // The ticket knows whether its client still lives without touching it.
    if (_client && _state && !_state->done && _ticket.ClientAlive()) _client->Cancel(_ticket);
}
