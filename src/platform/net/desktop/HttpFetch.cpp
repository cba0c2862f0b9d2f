/*
 * Runs one blocking GET through httplib and turns whatever happens into an HttpResult. Fetch
 * resolves the name first, builds a client around that address and hands it to `attach`, so that
 * another thread can stop it while Get blocks here. The header and body callbacks record what they
 * see in a Progress on the stack, and break off the transfer once the cap is passed or
 * `flight.stop` is set. The outcome is then judged in a fixed order: cap, stop, transport error,
 * answer.
 */
#include "platform/net/desktop/HttpFetch.h"

#include <httplib.h>
#include <netdb.h>
#include <sys/socket.h>

#include <cstdlib>

#include "platform/net/detail/HttpWords.h"

namespace detail {

namespace {

using SteadyClock = std::chrono::steady_clock;

// The address the connection goes to, resolved here so that a name that does not resolve
// says so instead of looking like a refused connection.
bool Resolve(const std::string& host, std::string& address, std::string& error) {
    // AF_UNSPEC takes IPv4 and IPv6 alike. No service is given to the lookup because the port goes
    // to the client separately.
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    int code = getaddrinfo(host.c_str(), nullptr, &hints, &found);
    if (code != 0 || !found) {
        error = "could not resolve the host " + host + " (" + gai_strerror(code) + ")";
        return false;
    }
    char text[NI_MAXHOST] = {};
    // NI_NUMERICHOST only prints the address, with no reverse lookup. The text is a copy, so the
    // list can be freed before the check and neither path leaks it.
    code = getnameinfo(found->ai_addr, found->ai_addrlen, text, sizeof text, nullptr, 0, NI_NUMERICHOST);
    freeaddrinfo(found);
    if (code != 0) {
        error = "could not resolve the host " + host + " (" + gai_strerror(code) + ")";
        return false;
    }
    address = text;
    return true;
}

// What one fetch saw while it ran, read once it is over to word the outcome.
struct Progress {
    // Stays 0 until the headers arrive, which is how TransportFailure knows that no answer had
    // begun.
    int status = 0;
    bool overCap = false;
    SteadyClock::time_point lastActivity = SteadyClock::now();
    std::string body;
};

HttpResult StoppedResult(HttpStop stop, const HttpRequest& request) {
    switch (stop) {
        case HttpStop::Deadline: return WholeRequestTimedOut(request);
        case HttpStop::Shutdown: return ShutDownResult();
        // Cancelled lands here; both call sites have ruled out None.
        default: return HttpFailure("cancelled");
    }
}

HttpResult TransportFailure(httplib::Error error, const HttpRequest& request, const HttpUrl& url,
                            const Progress& progress) {
    switch (error) {
        case httplib::Error::Connection: return HttpFailure("connection refused by " + Endpoint(url));
        case httplib::Error::ConnectionTimeout:
            return HttpFailure("connect to " + Endpoint(url) + " timed out after " +
                               FormatSeconds(request.connectTimeout));
        case httplib::Error::Read: {
            auto idle = SteadyClock::now() - progress.lastActivity;
            // httplib reports a read timeout and a closed connection as the same error, so the
            // length of the silence tells them apart. With a read timeout of 5 s the line is at
            // 4.5 s: 4.6 s of silence is a timeout, 1 s is a closed connection.
            bool timedOut = idle >= request.readTimeout * 9 / 10;
            const char* where = progress.status == 0 ? "waiting for the answer" : "in the middle of the body";
            if (timedOut)
                return HttpFailure("timed out after " + FormatSeconds(request.readTimeout) + " " + where);
            return HttpFailure(std::string("connection closed ") + where);
        }
        case httplib::Error::Write: return HttpFailure("could not send the request to " + Endpoint(url));
        default: return HttpFailure("request failed: " + httplib::to_string(error));
    }
}

std::shared_ptr<httplib::Client> MakeClient(const HttpRequest& request, const HttpUrl& url,
                                            const std::string& address) {
    auto client = std::make_shared<httplib::Client>(url.host, url.port);
    client->set_connection_timeout(request.connectTimeout);
    client->set_read_timeout(request.readTimeout);
    client->set_write_timeout(request.readTimeout);
    client->set_keep_alive(false);
    // A redirect therefore comes back as a plain answer, and AnsweredResult words it as "HTTP
    // 302".
    client->set_follow_location(false);
    client->set_url_encode(false);  // the URL was checked to be encoded already
    // The socket goes to the address already resolved, while the Host header still carries the
    // name.
    client->set_hostname_addr_map({{url.host, address}});
    return client;
}

}  // namespace

HttpResult Fetch(const HttpRequest& request, const HttpUrl& url, HttpFlight& flight,
                 const std::function<void(std::shared_ptr<httplib::Client>)>& attach) {
    std::string address, error;
    if (!Resolve(url.host, address, error)) return HttpFailure(error);
    std::shared_ptr<httplib::Client> client = MakeClient(request, url, address);
    attach(client);
    // A stop raised during the lookup had no connection to act on, so the flag is read once the
    // client is attached and before anything is sent.
    if (flight.stop != HttpStop::None) return StoppedResult(flight.stop, request);

    Progress progress;
    const size_t cap = request.maxBodyBytes;
    auto onHeaders = [&](const httplib::Response& response) {
        progress.status = response.status;
        progress.lastActivity = SteadyClock::now();
        // An announced length over the cap fails before a byte of the body is read.
        if (response.has_header("Content-Length")) {
            // A value that is not a number parses as 0 and passes; the count in onBody still holds
            // the cap.
            unsigned long long length =
                std::strtoull(response.get_header_value("Content-Length").c_str(), nullptr, 10);
            if (length > cap) progress.overCap = true;
        }
        return !progress.overCap && flight.stop == HttpStop::None;
    };
    auto onBody = [&](const char* data, size_t length) {
        progress.lastActivity = SteadyClock::now();
        // Checked before appending, so the body never grows past the cap. With a cap of 10 and 8
        // bytes held, a piece of 2 fits and a piece of 3 ends the transfer.
        if (progress.body.size() + length > cap) {
            progress.overCap = true;
            return false;
        }
        progress.body.append(data, length);
        return flight.stop == HttpStop::None;
    };
    httplib::Result answer = client->Get(url.target, httplib::Headers{}, onHeaders, onBody);

    // A callback that returns false makes Get fail with a general error, so the real reasons are
    // tested before it. A stop also wins over an answer that came in whole.
    if (progress.overCap) return BodyOverCap(cap, progress.status);
    if (flight.stop != HttpStop::None) return StoppedResult(flight.stop, request);
    if (answer.error() != httplib::Error::Success)
        return TransportFailure(answer.error(), request, url, progress);

    return AnsweredResult(answer->status, std::move(progress.body));
}

}  // namespace detail
