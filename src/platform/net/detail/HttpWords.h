#pragma once
#include <chrono>
#include <cstddef>
#include <string>

#include "platform/net/HttpRequest.h"
#include "platform/net/HttpResult.h"
#include "platform/net/detail/HttpUrl.h"

// What every transport says the same way, so a log reads alike whichever one ran the
// request, and the rule for an answer that arrived whole.
namespace detail {

// "5 s", "0.2 s": how the errors quote a timeout.
std::string FormatSeconds(std::chrono::milliseconds duration);
// "host:port", "[v6]:port".
std::string Endpoint(const HttpUrl& url);

HttpResult HttpFailure(std::string error, int status = 0);
HttpResult WholeRequestTimedOut(const HttpRequest& request);
HttpResult BodyOverCap(size_t cap, int status);
HttpResult ShutDownResult();
// An answer whose body arrived whole: ok for 2xx, else "HTTP <status>" with the body kept.
HttpResult AnsweredResult(int status, std::string body);

}  // namespace detail
