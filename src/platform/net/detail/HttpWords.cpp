/*
 * Builds the results and error texts shared by the transports. Failures go through HttpFailure,
 * which never sets `ok`; AnsweredResult alone does, from the status.
 */
#include "platform/net/detail/HttpWords.h"

#include <cstdio>

namespace detail {

std::string FormatSeconds(std::chrono::milliseconds duration) {
    char text[32];
    // %g drops trailing zeros, so 1500 ms gives "1.5 s" and 5000 ms gives "5 s".
    std::snprintf(text, sizeof text, "%g s", static_cast<double>(duration.count()) / 1000.0);
    return text;
}

std::string Endpoint(const HttpUrl& url) {
    // The port is kept apart from the host, so a colon here means IPv6: "::1" with port 80 becomes
    // "[::1]:80".
    bool v6 = url.host.find(':') != std::string::npos;
    return (v6 ? "[" + url.host + "]" : url.host) + ":" + std::to_string(url.port);
}

HttpResult HttpFailure(std::string error, int status) {
    HttpResult result;
    result.status = status;
    result.error = std::move(error);
    return result;
}

HttpResult WholeRequestTimedOut(const HttpRequest& request) {
    return HttpFailure("timed out after " + FormatSeconds(request.TotalTimeout()) + " for the whole request");
}

HttpResult BodyOverCap(size_t cap, int status) {
    return HttpFailure("body over " + std::to_string(cap) + " bytes", status);
}

HttpResult ShutDownResult() {
    return HttpFailure("cancelled: the HTTP client shut down");
}

HttpResult AnsweredResult(int status, std::string body) {
    HttpResult result;
    result.status = status;
    result.ok = status >= 200 && status < 300;
    result.body = std::move(body);
    if (!result.ok) result.error = "HTTP " + std::to_string(status);
    return result;
}

}  // namespace detail
