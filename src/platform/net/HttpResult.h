#pragma once
#include <string>

// What became of a request. `ok` means an answer with a 2xx status arrived whole; an empty
// or odd body is still ok, since only the caller knows what the text should be.
// Otherwise `error` says in words what went wrong ("connection refused by 127.0.0.1:8080",
// "timed out after 5 s", "body over 65536 bytes", "HTTP 404", "https is not supported",
// "bad URL ...", "network unreachable", "cancelled").
struct HttpResult {
    bool ok = false;
    int status = 0;    // the HTTP status when an answer arrived, else 0
    std::string body;  // the body of any answer that arrived whole (error pages too)
    std::string error;
};
