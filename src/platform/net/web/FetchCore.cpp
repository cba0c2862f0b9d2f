/*
 * Runs GETs through the page's fetch and collects their ends by polling. Submit queues a job, and
 * StartQueued passes jobs to the page while fewer than `_parallel` are out. The page's promises
 * and timers never call into C++; they leave each end in the core's `done` list. TakeFinished
 * copies those ends into wasm memory, frees their places and starts more, so the queue relies on
 * it being called regularly. `_page` is the key of the core's table entry, and 0 means the core is
 * shut down.
 */
#include "platform/net/web/FetchCore.h"

#include <emscripten.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/net/detail/HttpWords.h"

// The page's side. Each core has a table entry: the requests out (their AbortController and
// timers) and the ends not yet taken. Numbers cross as doubles (ids stay far below 2^53).
// The words of every failure come from the C++ side, so both transports say the same; as on
// the desktop, only an answer (or a body over the cap) keeps its status.
// clang-format off
EM_JS(int, velkarn_fetch_open, (), {
    var all = Module.velkarnFetch || (Module.velkarnFetch = {next: 1, cores: {}});
    var page = all.next++;
    all.cores[page] = {out: new Map(), done: []};
    return page;
});

// Each stop removes its own flight from `out` during the walk, which a Map allows. Callbacks that
// fire later find their flight ended and add nothing.
EM_JS(void, velkarn_fetch_close, (int page), {
    var all = Module.velkarnFetch;
    var core = all && all.cores[page];
    if (!core) return;
    core.out.forEach(function(flight) { flight.stop(); });
    delete all.cores[page];
});

EM_JS(void, velkarn_fetch_abort, (int page, double id), {
    var core = Module.velkarnFetch.cores[page];
    var flight = core && core.out.get(id);
    if (flight) flight.stop();
});

// Starts one request and returns at once. Timers, fetch and reads race to finish it, and `ended`
// lets only the first outcome count. Both strings are copied before the return, so the caller may
// free them straight after.
EM_JS(void, velkarn_fetch_start, (int page, double id, const char* urlText, double connectMs, double readMs,
                                  double totalMs, double cap, const char* wordsText), {
    var core = Module.velkarnFetch.cores[page];
    var url = UTF8ToString(urlText);
    var words = JSON.parse(UTF8ToString(wordsText));
    var controller = new AbortController();
    var silence = 0;
    var whole = 0;
    var status = 0;
    var ended = false;
    var flight = {};
    function clear() {
        clearTimeout(silence);
        clearTimeout(whole);
        core.out.delete(id);
    }
    flight.stop = function() {
        // Set before the abort, because aborting rejects the pending fetch or read and its handler
        // calls fail. With the flag up that call does nothing, so a stopped request leaves no
        // entry in `done`.
        ended = true;
        clear();
        controller.abort();
    };
    function end(error, body) {
        if (ended) return;
        ended = true;
        clear();
        // Cuts off the rest of the transfer when the end came early, from a timer or the cap;
        // after a whole body there is nothing left to cut.
        controller.abort();
        core.done.push({id: id, status: status, error: error, body: body || new Uint8Array(0)});
    }
    function fail(error) {
        status = 0;
        end(error);
    }
    function quietFor(ms, error) {
        clearTimeout(silence);
        // One timer serves both waits, and each call replaces the last, so it measures silence and
        // not total time. With 3 s to connect and 5 s to read, the headers have 8 s, then every
        // piece of the body has a fresh 5 s.
        silence = setTimeout(function() { fail(error); }, ms);
    }
    whole = setTimeout(function() { fail(words.whole); }, totalMs);
    quietFor(connectMs + readMs, words.noAnswer);
    core.out.set(id, flight);
    fetch(url, {signal: controller.signal, redirect: "manual", cache: "no-store", credentials: "omit"})
        .then(function(response) {
            if (ended) return;
            if (response.type === "opaqueredirect") return fail(words.redirect);
            status = response.status;
            var announced = response.headers.get("Content-Length");
            // A missing length skips this test, and one that is not a number becomes NaN, which is
            // never greater than the cap. The running count in `next` decides for both.
            if (announced !== null && Number(announced) > cap) return end(words.overCap);
            if (!response.body) return end("", new Uint8Array(0));
            var reader = response.body.getReader();
            var parts = [];
            var length = 0;
            function next() {
                quietFor(readMs, words.silentBody);
                return reader.read().then(function(piece) {
                    if (ended) return;
                    if (piece.done) {
                        // The pieces are joined once the total is known: pieces of 3 and 4 bytes
                        // make an array of 7, with the second placed at offset 3.
                        var body = new Uint8Array(length);
                        var at = 0;
                        parts.forEach(function(part) { body.set(part, at); at += part.length; });
                        return end("", body);
                    }
                    length += piece.value.length;
                    if (length > cap) return end(words.overCap);
                    parts.push(piece.value);
                    return next();
                }, function() { fail(words.closedBody); });
            }
            return next();
        }, function() { fail(words.noConnection); });
});

// Reports the oldest end and its sizes without removing it, so that C++ can allocate the buffers
// before velkarn_fetch_pop fills them. The shifts turn byte addresses into element indexes of the
// heap views. The error size includes its terminating zero.
EM_JS(int, velkarn_fetch_peek, (int page, double* id, int* status, int* bodyBytes, int* errorBytes), {
    var core = Module.velkarnFetch.cores[page];
    if (!core || core.done.length === 0) return 0;
    var first = core.done[0];
    HEAPF64[id >> 3] = first.id;
    HEAP32[status >> 2] = first.status;
    HEAP32[bodyBytes >> 2] = first.body.length;
    HEAP32[errorBytes >> 2] = lengthBytesUTF8(first.error) + 1;
    return 1;
});

// Needs a peek that returned 1 just before it, with buffers of the sizes that peek gave. No page
// callback can run between the two calls, so both see the same entry.
EM_JS(void, velkarn_fetch_pop, (int page, char* body, char* error, int errorBytes), {
    var first = Module.velkarnFetch.cores[page].done.shift();
    HEAPU8.set(first.body, body);
    stringToUTF8(first.error, error, errorBytes);
});
// clang-format on

namespace detail {

namespace {

// Every way a fetch can end badly, worded here for the page to pick from.
std::string FailureWords(const HttpRequest& request, const HttpUrl& url) {
    std::string noAnswer = "timed out after " + FormatSeconds(request.connectTimeout + request.readTimeout) +
                           " waiting for the answer";
    // The keys must match the `words` fields that velkarn_fetch_start reads. The status given to
    // BodyOverCap is unused, since only its text is taken.
    nlohmann::json words = {
        {"whole", WholeRequestTimedOut(request).error},
        {"noAnswer", noAnswer},
        {"silentBody",
         "timed out after " + FormatSeconds(request.readTimeout) + " in the middle of the body"},
        {"closedBody", "connection closed in the middle of the body"},
        {"overCap", BodyOverCap(request.maxBodyBytes, 0).error},
        {"redirect", "HTTP redirect not followed"},
        {"noConnection", "could not connect to " + Endpoint(url)},
    };
    return words.dump();
}

// An empty error marks an answer that arrived whole, so a 404 keeps its body and gets its "HTTP
// 404" from AnsweredResult.
HttpResult Ended(int status, std::string body, std::string error) {
    return error.empty() ? AnsweredResult(status, std::move(body)) : HttpFailure(std::move(error), status);
}

}  // namespace

// At least one place is kept, since with 0 the loop in StartQueued would never start a job.
FetchCore::FetchCore(int parallel) : _parallel(size_t(std::max(parallel, 1))), _page(velkarn_fetch_open()) {}

FetchCore::~FetchCore() {
    Shutdown(std::chrono::milliseconds(0));
}

void FetchCore::Submit(Job job) {
    if (_page == 0) return;
    _queue.push_back(std::move(job));
    StartQueued();
}

void FetchCore::StartQueued() {
    while (_page != 0 && _out.size() < _parallel && !_queue.empty()) {
        Job job = std::move(_queue.front());
        _queue.pop_front();
        const HttpRequest& request = job.request;
        std::string url = "http://" + Endpoint(job.url) + job.url.target;
        // The temporary from FailureWords lives until this call ends, which is long enough because
        // the page copies it during the call.
        velkarn_fetch_start(_page, double(job.id), url.c_str(), double(request.connectTimeout.count()),
                            double(request.readTimeout.count()), double(request.TotalTimeout().count()),
                            double(request.maxBodyBytes), FailureWords(request, job.url).c_str());
        _out.push_back(job.id);
    }
}

void FetchCore::Abort(uint64_t id) {
    auto queued = std::find_if(_queue.begin(), _queue.end(), [id](const Job& job) { return job.id == id; });
    if (queued != _queue.end()) {
        _queue.erase(queued);
        return;
    }
    auto out = std::find(_out.begin(), _out.end(), id);
    if (out == _out.end()) return;
    // Frees the place at once, so the StartQueued below can give it to the next job in the queue.
    _out.erase(out);
    velkarn_fetch_abort(_page, double(id));
    StartQueued();
}

std::vector<FetchCore::Done> FetchCore::TakeFinished() {
    std::vector<Done> taken;
    double id = 0;
    int status = 0, bodyBytes = 0, errorBytes = 0;
    while (_page != 0 && velkarn_fetch_peek(_page, &id, &status, &bodyBytes, &errorBytes)) {
        std::string body(size_t(bodyBytes), '\0');
        std::string error(size_t(errorBytes), '\0');
        velkarn_fetch_pop(_page, body.data(), error.data(), errorBytes);
        error.resize(error.size() - 1);  // the page wrote a terminating zero
        uint64_t done = uint64_t(id);
        // The place is freed only here, so an end still waiting on the page counts against
        // `_parallel` and in InFlight.
        _out.erase(std::remove(_out.begin(), _out.end(), done), _out.end());
        taken.push_back({done, Ended(status, std::move(body), std::move(error))});
    }
    StartQueued();
    return taken;
}

size_t FetchCore::Shutdown(std::chrono::milliseconds) {
    if (_page == 0) return 0;
    _queue.clear();
    _out.clear();
    // Ends not yet taken go with the entry. Zeroing `_page` afterwards turns later calls to
    // Submit, TakeFinished and Shutdown into no-ops, including the one from the destructor.
    velkarn_fetch_close(_page);
    _page = 0;
    return 0;
}

}  // namespace detail
