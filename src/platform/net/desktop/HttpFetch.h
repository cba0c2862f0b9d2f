#pragma once
#include <functional>
#include <memory>

#include "platform/net/HttpRequest.h"
#include "platform/net/HttpResult.h"
#include "platform/net/desktop/HttpFlight.h"
#include "platform/net/detail/HttpUrl.h"

namespace detail {

// Runs one GET to the end on the calling thread (a worker): resolves the host, connects,
// reads the answer with the body cap enforced as it streams in. `attach` hands the
// connection to whoever may have to stop it; `flight.stop` turns the outcome into the
// matching failure. Never throws.
HttpResult Fetch(const HttpRequest& request, const HttpUrl& url, HttpFlight& flight,
                 const std::function<void(std::shared_ptr<httplib::Client>)>& attach);

}  // namespace detail
