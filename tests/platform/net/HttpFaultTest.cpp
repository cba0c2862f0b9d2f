/*
 * Runs real HTTP requests against a local test server and a port that refuses connections, and
 * checks what result each kind of failure leaves. Requests go through FetchThroughFrames with the
 * fixture's engine, which yields an optional result; an empty one means that no answer came. A
 * failure has to carry a status, some telling words and, below status 400, an empty body. The last
 * tests mark the other side of the line: odd bodies, a body exactly at the cap, and recovery once
 * the network is reachable again.
 */
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <vector>

#include "platform/net/HttpFrames.h"
#include "platform/net/HttpTestServer.h"

using namespace std::chrono_literals;

namespace {

// A port on 127.0.0.1 that is bound but not listening: every connect to it is refused, and
// nothing else can take it while the test runs.
class RefusingPort {
public:
    // The zeroed address leaves the port at 0, which asks the system to pick a free one. Binding
    // must come first, as getsockname can only then report which port it was. Without a listen
    // call the port takes no connections.
    RefusingPort() : _socket(socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        bind(_socket, reinterpret_cast<sockaddr*>(&address), length);
        getsockname(_socket, reinterpret_cast<sockaddr*>(&address), &length);
        _port = ntohs(address.sin_port);
    }
    // Closing gives the port back, so a URL from this object refuses reliably only while the
    // object lives.
    ~RefusingPort() { close(_socket); }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(_port) + "/plan"; }

private:
    int _socket;
    int _port = 0;
};

struct FaultCase {
    const char* name;
    std::string url;
    HttpRequest tweaks;  // timeouts and cap; the url field is ignored
    bool ok;
    int status;
    // Matched as a part of the error text, so the rest of the message may change freely.
    std::string errorWords;  // empty: no error expected
    std::string body;        // checked for the ok cases
};

// Short limits keep the timeout cases quick. The 200 ms read limit is the "0.2 s" in the expected
// messages, so the two must change together.
HttpRequest Short() {
    HttpRequest r;
    r.connectTimeout = 1s;
    r.readTimeout = 200ms;
    return r;
}

HttpRequest WithCap(size_t cap) {
    HttpRequest r;
    r.maxBodyBytes = cap;
    return r;
}

// GoogleTest builds a new fixture for each test, so each has its own server, port and engine.
// Members are destroyed in reverse order: the engine goes first, while the server is still there.
class HttpFaults : public testing::Test {
protected:
    HttpTestServer server;
    RefusingPort refusing;
    Engine engine;
};

}  // namespace

TEST_F(HttpFaults, EachFaultEndsInAFailureResultAndNeverAHang) {
    HttpRequest dribble = Short();
    // Longer than the read limit of 200 ms, and the case expects the message for the whole
    // request, not the one for a pause between reads.
    dribble.totalTimeout = 500ms;
    // Status tells the cases apart: it is 0 for refusals, timeouts and bad URLs, even for a stall
    // in the middle of the body, but 200 when the body outgrows the cap. The two 65536 cases leave
    // the request at its defaults, so they pin the default cap as well.
    std::vector<FaultCase> cases = {
        {"refused", refusing.Url(), Short(), false, 0, "connection refused", ""},
        {"slow answer", server.Url("/slow"), Short(), false, 0,
         "timed out after 0.2 s waiting for the answer", ""},
        {"404", server.Url("/missing"), {}, false, 404, "HTTP 404", "not here"},
        {"500", server.Url("/broken"), {}, false, 500, "HTTP 500", "boom"},
        {"stall mid-body", server.Url("/stall"), Short(), false, 0,
         "timed out after 0.2 s in the middle of the body", ""},
        {"dribble past the deadline", server.Url("/dribble"), dribble, false, 0,
         "timed out after 0.5 s for the whole request", ""},
        {"over the cap, with a length", server.Url("/big"), {}, false, 200, "body over 65536 bytes", ""},
        {"over the cap, chunked", server.Url("/chunked"), {}, false, 200, "body over 65536 bytes", ""},
        {"a byte over a small cap", server.Url("/plan"), WithCap(20), false, 200, "body over 20 bytes", ""},
        {"https", "https://127.0.0.1/plan", {}, false, 0, "https is not supported", ""},
        {"not a URL", "127.0.0.1/plan", {}, false, 0, "bad URL", ""},
    };
    for (const FaultCase& c : cases) {
        SCOPED_TRACE(c.name);
        HttpRequest request = c.tweaks;
        request.url = c.url;
        std::optional<HttpResult> r = FetchThroughFrames(engine, request);
        // Has to stop the test here, as the checks below read through the optional.
        ASSERT_TRUE(r.has_value()) << "no answer came";
        EXPECT_EQ(r->ok, c.ok);
        EXPECT_EQ(r->status, c.status);
        EXPECT_NE(r->error.find(c.errorWords), std::string::npos) << "error was: " << r->error;
        // An HTTP error is still a complete answer, so its body is kept and compared; the other
        // failures must not hand over a partial one.
        if (c.status >= 400) {
            EXPECT_EQ(r->body, c.body);
        } else {
            EXPECT_TRUE(r->body.empty()) << "a failed transfer must leave no body";
        }
    }
}

// The HTTP level only says whether an answer came whole; what an empty or odd body means
// is the caller's business, so both are successes.
TEST_F(HttpFaults, EmptyAndGarbageBodiesAreSuccessesAtTheHttpLevel) {
    struct Case {
        const char* path;
        std::string body;
    };
    for (const Case& c : {Case{"/empty", ""}, Case{"/garbage", HttpTestServer::GarbageBody()},
                          Case{"/plan", HttpTestServer::PlanBody}}) {
        SCOPED_TRACE(c.path);
        std::optional<HttpResult> r = FetchThroughFrames(engine, server.Url(c.path));
        ASSERT_TRUE(r.has_value());
        EXPECT_TRUE(r->ok) << r->error;
        EXPECT_EQ(r->status, 200);
        EXPECT_EQ(r->body, c.body);
        EXPECT_EQ(r->error, "");
    }
}

TEST_F(HttpFaults, ABodyExactlyAtTheCapIsWhole) {
    // Counts the text without its terminating zero. The cap is inclusive: a body of just this
    // length passes, while the cap of 20 in the fault table is exceeded.
    size_t length = std::string(HttpTestServer::PlanBody).size();
    HttpRequest request(server.Url("/plan"));
    request.maxBodyBytes = length;
    std::optional<HttpResult> r = FetchThroughFrames(engine, request);
    ASSERT_TRUE(r.has_value());
    EXPECT_TRUE(r->ok) << r->error;
    EXPECT_EQ(r->body, HttpTestServer::PlanBody);
}

TEST_F(HttpFaults, UnreachableFailsAtOnceWithoutTouchingTheNetwork) {
    // Taken from the same engine that fetches below, so the switch affects those requests.
    HttpClient& http = engine.GetSystem<HttpClient>();
    http.SetReachable(false);
    std::optional<HttpResult> r = FetchThroughFrames(engine, server.Url("/plan"));
    ASSERT_TRUE(r.has_value());
    EXPECT_FALSE(r->ok);
    EXPECT_EQ(r->error, "network unreachable");

    http.SetReachable(true);
    r = FetchThroughFrames(engine, server.Url("/plan"));
    ASSERT_TRUE(r.has_value());
    EXPECT_TRUE(r->ok) << r->error;
    // One hit for two requests: only the second, made after reachability was restored, may be
    // counted.
    EXPECT_EQ(server.Hits("/plan"), 1) << "the offline request must never have reached the server";
}
