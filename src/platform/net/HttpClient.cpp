#include "platform/net/HttpClient.h"

#include "platform/log/Log.h"
#ifdef __EMSCRIPTEN__
#include "platform/net/web/FetchCore.h"
#else
#include "platform/net/desktop/HttpCore.h"
#endif
#include "platform/net/detail/HttpUrl.h"
#include "platform/time/Clock.h"

namespace {

// How long shutting down may hold the main thread. Reads stop at once; only a connect or
// a name look-up in progress can outlast this, and those are left to end by themselves.
constexpr auto ShutdownGrace = std::chrono::milliseconds(300);

long long CurrentFrame() {
    const Clock* clock = Clock::Current();
    return clock ? clock->FrameCount() : 0;
}

}  // namespace

HttpClient::HttpClient()
    : _core(std::make_shared<detail::HttpTransport>(WorkerCount)),
      _lifetime(std::make_shared<const char>('\0')) {}

HttpClient::~HttpClient() {
    // Expiring the tickets first means that Cancel or IsPending, if reached while the callbacks
    // are destroyed, no longer recognises them.
    _lifetime.reset();
    _pending.clear();
    size_t leftBehind = _core->Shutdown(ShutdownGrace);
    if (leftBehind > 0)
        Log::Warning(Log::Str("HTTP client shut down with ", leftBehind,
                              " thread(s) still busy resolving or connecting; they end on their own"));
}

HttpTicket HttpClient::Get(HttpRequest request, Callback done) {
    uint64_t id = ++_nextId;
    // Filed before the outcome is known, because immediate failures are also delivered through
    // this entry.
    _pending.emplace(id, Pending{std::move(done), CurrentFrame()});
    std::string error;
    if (!_reachable) {
        FailNow(id, "network unreachable");
    } else if (auto url = detail::ParseHttpUrl(request.url, error)) {
        _core->Submit({id, std::move(request), std::move(*url)});
    } else {
        FailNow(id, std::move(error));
    }
    return HttpTicket(id, _lifetime);
}

void HttpClient::FailNow(uint64_t id, std::string error) {
    HttpResult result;
    result.error = std::move(error);
    // Only queued, so the caller holds its ticket before the callback can run.
    _ready.push_back({id, std::move(result)});
}

bool HttpClient::Owns(const HttpTicket& ticket) const {
    auto owner = ticket._owner.lock();
    // Ids count from 1 in each client, so an id alone could match another client's request.
    return owner && owner == _lifetime;
}

void HttpClient::Cancel(const HttpTicket& ticket) {
    if (!Owns(ticket) || _pending.erase(ticket._id) == 0) return;
    _core->Abort(ticket._id);
}

bool HttpClient::IsPending(const HttpTicket& ticket) const {
    return Owns(ticket) && _pending.count(ticket._id) > 0;
}

void HttpClient::BeforeUpdate() {
    for (auto& done : _core->TakeFinished()) _ready.push_back({done.id, std::move(done.result)});
    if (_ready.empty()) return;
    long long frame = CurrentFrame();
    std::deque<Ready> due, later;
    for (Ready& ready : _ready) {
        auto it = _pending.find(ready.id);
        // An answer may already be queued when its request is cancelled; it is dropped here.
        if (it == _pending.end()) continue;  // cancelled
        (it->second.frame < frame ? due : later).push_back(std::move(ready));
    }
    // Done before any callback runs, so a Get inside one can append to _ready without disturbing
    // the loop over due.
    _ready.swap(later);
    // A callback may ask again or cancel others; each looks its entry up afresh.
    for (Ready& ready : due) {
        auto it = _pending.find(ready.id);
        if (it == _pending.end()) continue;
        // Moved out and erased before the call, since the callback may change _pending and
        // invalidate the iterator. Inside the callback its own ticket is no longer pending.
        Callback callback = std::move(it->second.callback);
        _pending.erase(it);
        if (callback) callback(ready.result);
    }
}
