#pragma once
#include <cstdint>

#include "platform/net/HttpRequest.h"
#include "platform/net/HttpResult.h"
#include "platform/net/detail/HttpUrl.h"

namespace detail {

// What the client hands a transport (a request checked and split), and what it takes back.
struct HttpJob {
    uint64_t id = 0;
    HttpRequest request;
    HttpUrl url;
};
struct HttpDone {
    uint64_t id = 0;
    HttpResult result;
};

}  // namespace detail
