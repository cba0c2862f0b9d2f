#pragma once
// Plain HTTP GET for the game, at a glance.
//
//   auto& http = Engine::Current().GetSystem<HttpClient>();
//   HttpTicket t = http.Get("http://127.0.0.1:8080/flag.php", [](const HttpResult& r) {
//       if (r.ok) Use(r.body); else Log::Info(" error: " + r.error);
//   });
//   http.Cancel(t);                                  // the callback never runs
//
//   Routine FetchPlan() {                            // or from a routine
//       HttpResult r = co_await HttpGet(planUrl);
//   }
//
// HttpRequest   url (http://host[:port]/path?query only), connectTimeout 5 s, readTimeout 5 s
//               (longest silence), totalTimeout (0: connect + 2 x read), maxBodyBytes 64 KiB.
// HttpResult    ok (2xx and the body arrived whole; an empty body is ok), status (0 when no
//               answer came), body, error in words: "connection refused by host:port",
//               "timed out after 5 s ...", "body over 65536 bytes", "HTTP 404",
//               "https is not supported", "bad URL ...", "network unreachable", "cancelled".
// HttpClient    the engine system: Get / Cancel / IsPending, SetReachable(false) pins it
//               offline. Workers run the requests (in a page: the browser's fetch);
//               callbacks run on the main thread in the input phase (BeforeUpdate) of a
//               later frame, never inside Get.
//
// UrlPathSegment(text)  text as one percent-encoded path segment (unreserved bytes kept).
//
// The body cap holds while the body streams in, whether or not a length was announced.
// Nothing here throws; every failure is a result.
#include "platform/net/HttpClient.h"
#include "platform/net/HttpGetWait.h"
#include "platform/net/HttpRequest.h"
#include "platform/net/HttpResult.h"
#include "platform/net/HttpTicket.h"
#include "platform/net/UrlPathSegment.h"
