#pragma once
#include <chrono>
#include <cstddef>
#include <string>
#include <utility>

// One plain GET. Made from its URL (`Get(host + "/flag.php", ...)`); set the other fields
// on a named request. Not an aggregate on purpose: GCC 12 destroys an aggregate temporary
// twice when it sits in a co_await expression, so designated initialisers
// (`co_await HttpGet({.url = u})`) must not compile.
struct HttpRequest {
    HttpRequest() = default;
    HttpRequest(std::string url) : url(std::move(url)) {}  // implicit: a URL alone is a whole request

    std::string url;  // http://host[:port]/path?query; nothing else is fetched
    std::chrono::milliseconds connectTimeout{5000};
    // Longest silence while waiting for the answer or between two pieces of the body.
    std::chrono::milliseconds readTimeout{5000};
    // The whole request from the moment a worker takes it; zero means connect + 2 x read,
    // so a server that dribbles a byte at a time cannot keep a request alive for ever.
    std::chrono::milliseconds totalTimeout{0};
    size_t maxBodyBytes = 64 * 1024;

    std::chrono::milliseconds TotalTimeout() const {
        return totalTimeout.count() > 0 ? totalTimeout : connectTimeout + 2 * readTimeout;
    }
};
