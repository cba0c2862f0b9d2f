/*
 * Checks how HttpClient answers fit into the engine's frames: a callback or an awaiting routine
 * gets its result on the main thread, in a frame after the one that asked. The tests drive time
 * themselves through Engine::Frame or RunFramesUntil, while a real HttpTestServer answers from its
 * own thread. Its /hold route keeps requests in flight until Release, so that cancelling and
 * shutdown happen at a known moment. Most waits for the server are therefore by hit count, and
 * extra frames run afterwards to catch an answer that should not come.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/Core.h"
#include "platform/log/Log.h"
#include "platform/net/HttpFrames.h"
#include "platform/net/HttpTestServer.h"
#include "platform/time/Time.h"

using namespace std::chrono_literals;

namespace {

// Notes each Update with its frame, so a test can tell which phase an answer came in.
class FrameNotes : public Behaviour {
public:
    // Borrowed from the test, which must set it before the first frame because Update uses it
    // unchecked.
    std::vector<std::string>* notes = nullptr;
    void Update() override { notes->push_back("update " + std::to_string(Time::FrameCount())); }
};

// Awaits one request from a routine and keeps what came back.
class Fetcher : public Behaviour {
public:
    std::string url;
    std::optional<HttpResult> result;
    // Stays at -1 until the await has returned.
    long long resumedInFrame = -1;
    void Start() override { StartRoutine(Fetch()); }

private:
    // Everything after the co_await runs when the answer is delivered. If the routine is stopped
    // while it waits, neither field is written and result stays empty.
    Routine Fetch() {
        HttpResult r = co_await HttpGet(url);
        resumedInFrame = Time::FrameCount();
        result = std::move(r);
    }
};

// Asks once, from the fixed step: that runs before the input phase of the same frame.
class AsksInFixedUpdate : public Behaviour {
public:
    std::string url;
    long long askedIn = -1;
    long long answeredIn = -1;
    void FixedUpdate() override {
        // A frame can run more than one fixed step, or none, so this guard keeps it to a single
        // request.
        if (askedIn >= 0) return;
        askedIn = Time::FrameCount();
        Engine::Current().GetSystem<HttpClient>().Get(
            url, [this](const HttpResult&) { answeredIn = Time::FrameCount(); });
    }
};

// Members are destroyed in reverse order, so the engine and its client go first, while the server
// is still there to be disconnected from. The http reference needs the engine built before it.
class HttpFrames : public testing::Test {
protected:
    HttpTestServer server;
    Engine engine;
    HttpClient& http = engine.GetSystem<HttpClient>();
};

}  // namespace

TEST_F(HttpFrames, AnswerComesOnTheMainThreadBeforeUpdateOfALaterFrame) {
    std::vector<std::string> notes;
    engine.GetScene().CreateObject("Watcher").AddComponent<FrameNotes>().notes = &notes;
    // With one frame already run, the request is made between frames and askedIn names the frame
    // that has just finished.
    engine.Frame(1 / 60.f);
    long long askedIn = Time::FrameCount();
    std::thread::id answeredOn;
    long long answeredIn = -1;
    http.Get(server.Url("/plan"), [&](const HttpResult& r) {
        answeredOn = std::this_thread::get_id();
        answeredIn = Time::FrameCount();
        notes.push_back("answer " + std::to_string(answeredIn) + " " + r.body);
    });
    ASSERT_TRUE(RunFramesUntil(engine, [&] { return answeredIn >= 0; }));

    EXPECT_EQ(answeredOn, std::this_thread::get_id());
    EXPECT_GT(answeredIn, askedIn);
    // The note holds the frame number and the body, so finding it also proves that the right body
    // arrived.
    auto answer = std::find(notes.begin(), notes.end(),
                            "answer " + std::to_string(answeredIn) + " " + HttpTestServer::PlanBody);
    ASSERT_NE(answer, notes.end());
    // Guards the dereference below: the answer must not be the last note.
    ASSERT_NE(answer + 1, notes.end());
    EXPECT_EQ(*(answer + 1), "update " + std::to_string(answeredIn)) << "the answer belongs before Update";
}

// Neither failure needs the network, so the client knows of it inside Get. The callback must still
// wait: asked after frame n, it is answered in exactly frame n + 1.
TEST_F(HttpFrames, FailuresFoundAtOnceStillWaitForTheNextFrame) {
    struct Case {
        const char* name;
        std::string url;
        bool offline;
    };
    for (const Case& c : {Case{"bad URL", "nonsense", false}, Case{"offline", server.Url("/plan"), true}}) {
        SCOPED_TRACE(c.name);
        http.SetReachable(!c.offline);
        engine.Frame(1 / 60.f);
        long long askedIn = Time::FrameCount();
        long long answeredIn = -1;
        http.Get(c.url, [&](const HttpResult&) { answeredIn = Time::FrameCount(); });
        EXPECT_EQ(answeredIn, -1) << "never inside Get";
        engine.Frame(1 / 60.f);
        EXPECT_EQ(answeredIn, askedIn + 1);
    }
    http.SetReachable(true);
    auto& early = engine.GetScene().CreateObject("Early").AddComponent<AsksInFixedUpdate>();
    early.url = "nonsense";
    // Three frames of 1/30 s leave room for a fixed step to run and for the frame after it to
    // bring the answer.
    for (int i = 0; i < 3; ++i) engine.Frame(1 / 30.f);
    ASSERT_GE(early.askedIn, 0);
    EXPECT_EQ(early.answeredIn, early.askedIn + 1)
        << "asked before the input phase, still answered a frame later";
}

// Covers the three ways an await can end: a good answer, an HTTP error that keeps its status, and
// a URL refused before anything is sent.
TEST_F(HttpFrames, RoutineAwaitsTheResult) {
    auto& good = engine.GetScene().CreateObject("Good").AddComponent<Fetcher>();
    good.url = server.Url("/plan");
    auto& missing = engine.GetScene().CreateObject("Missing").AddComponent<Fetcher>();
    missing.url = server.Url("/missing");
    auto& bad = engine.GetScene().CreateObject("Bad").AddComponent<Fetcher>();
    bad.url = "https://127.0.0.1/plan";
    ASSERT_TRUE(RunFramesUntil(engine, [&] { return good.result && missing.result && bad.result; }));

    EXPECT_TRUE(good.result->ok);
    EXPECT_EQ(good.result->body, HttpTestServer::PlanBody);
    EXPECT_EQ(missing.result->status, 404);
    EXPECT_EQ(missing.result->error, "HTTP 404");
    EXPECT_NE(bad.result->error.find("https is not supported"), std::string::npos);
    EXPECT_GT(bad.resumedInFrame, 1) << "resumed in a frame after the one that asked";
}

TEST_F(HttpFrames, StoppedRoutineCancelsItsRequest) {
    GameObject& object = engine.GetScene().CreateObject("Waiting");
    auto& fetcher = object.AddComponent<Fetcher>();
    fetcher.url = server.Url("/hold");
    engine.Frame(1 / 60.f);
    // The hit proves the request is in flight, so the stop below is tested on a running request
    // and not on a queued one.
    ASSERT_TRUE(server.WaitForHits("/hold", 1));
    EXPECT_EQ(http.PendingCount(), 1u);

    fetcher.StopAllRoutines();
    EXPECT_EQ(http.PendingCount(), 0u);
    // Lets the server finish its answer, then gives a stray result five frames in which to show
    // up.
    server.Release();
    for (int i = 0; i < 5; ++i) engine.Frame(1 / 60.f);
    EXPECT_FALSE(fetcher.result.has_value());
}

TEST_F(HttpFrames, CancelledRequestsNeverCallBack) {
    int calls = 0;
    // Two requests keep both workers busy, so the third waits in the queue.
    HttpTicket first = http.Get(server.Url("/hold"), [&](const HttpResult&) { ++calls; });
    HttpTicket second = http.Get(server.Url("/hold"), [&](const HttpResult&) { ++calls; });
    HttpTicket queued = http.Get(server.Url("/plan"), [&](const HttpResult&) { ++calls; });
    // Both holds must have arrived before anything is cancelled, otherwise a worker might still be
    // free to send /plan.
    ASSERT_TRUE(server.WaitForHits("/hold", 2));
    http.Cancel(queued);  // before a worker comes free for it
    // This may free a worker, so the queued request has to be cancelled first or it could go out
    // and count as a hit.
    http.Cancel(first);
    EXPECT_FALSE(http.IsPending(first));
    EXPECT_FALSE(http.IsPending(queued));
    EXPECT_TRUE(http.IsPending(second));

    server.Release();
    ASSERT_TRUE(RunFramesUntil(engine, [&] { return !http.IsPending(second); }));
    for (int i = 0; i < 5; ++i) engine.Frame(1 / 60.f);
    EXPECT_EQ(calls, 1) << "only the request left alone answers";
    EXPECT_EQ(server.Hits("/plan"), 0) << "a queued request cancelled in time never goes out";
    http.Cancel(second);  // already answered: ignored
}

TEST_F(HttpFrames, ManyRequestsEachAnswerOnce) {
    std::vector<int> calls(12, 0);
    // Indexes 0, 3, 6 and 9 ask for /missing and the other eight for /plan, so errors and good
    // answers share the queue. The index is captured by value because the loop variable changes
    // before the callbacks run.
    for (size_t i = 0; i < calls.size(); ++i)
        http.Get(server.Url(i % 3 == 0 ? "/missing" : "/plan"),
                 [&calls, i](const HttpResult&) { ++calls[i]; });
    ASSERT_TRUE(RunFramesUntil(engine, [&] { return http.PendingCount() == 0; }));
    // The extra frames expose a second callback: a lost answer would leave a 0 in the list, a
    // doubled one a 2.
    for (int i = 0; i < 5; ++i) engine.Frame(1 / 60.f);
    EXPECT_EQ(calls, std::vector<int>(12, 1));
}

// A client must recognise its own tickets. Cancelling through the wrong client leaves the request
// pending, and its answer still arrives.
TEST_F(HttpFrames, TicketsOfAnotherClientAreIgnored) {
    HttpClient other;
    bool called = false;
    HttpTicket ticket = http.Get(server.Url("/plan"), [&](const HttpResult&) { called = true; });
    other.Cancel(ticket);
    EXPECT_FALSE(other.IsPending(ticket));
    EXPECT_TRUE(http.IsPending(ticket));
    ASSERT_TRUE(RunFramesUntil(engine, [&] { return called; }));
}

// The hold lasts HoldLimit at most; a shutdown that waited for the server instead of
// stopping the request would only return once the hold had run out.
TEST(HttpShutdown, EngineDestroyedWithARequestInFlightStopsItAndDropsTheCallback) {
    HttpTestServer server;
    // Shared with the callback, which holds its own copy of the pointer, so the flag stays valid
    // whichever of them goes first.
    auto called = std::make_shared<bool>(false);
    auto engine = std::make_unique<Engine>();
    HttpRequest request(server.Url("/hold"));
    // Far longer than the server's 3 s hold, so a read timeout cannot be what ends the request
    // during shutdown.
    request.readTimeout = 30s;
    engine->GetSystem<HttpClient>().Get(request, [called](const HttpResult&) { *called = true; });
    auto fetcher = &engine->GetScene().CreateObject("Fetcher").AddComponent<Fetcher>();
    fetcher->url = server.Url("/hold");
    engine->Frame(1 / 60.f);
    // One hit comes from the direct request and one from the routine, so both kinds are in flight
    // when the engine goes.
    ASSERT_TRUE(server.WaitForHits("/hold", 2));

    // Must start before the reset, as the message looked for would be logged during the engine's
    // destruction.
    LogCapture capture;
    engine.reset();
    std::string log = capture.Text();
    EXPECT_EQ(log.find("still busy"), std::string::npos) << "the workers were not stopped: " << log;
    // The server counts a hold only when its full limit runs out, so zero here shows the shutdown
    // did not sit through it.
    EXPECT_EQ(server.HoldsTimedOut(), 0);
    EXPECT_FALSE(*called);

    Engine next;
    for (int i = 0; i < 3; ++i) next.Frame(1 / 60.f);
    EXPECT_FALSE(*called) << "a later engine never sees the answers of the one that went";
}

TEST(HttpShutdown, ClientGoneBeforeItsTicketsLeavesThemHarmless) {
    HttpTestServer server;
    // Declared outside the block so that it outlives the client that issued it.
    HttpTicket ticket;
    {
        HttpClient http;
        ticket = http.Get(server.Url("/hold"), nullptr);
        ASSERT_TRUE(server.WaitForHits("/hold", 1));
    }
    // A ticket still tests true after its client has gone; only ClientAlive tells the difference.
    EXPECT_TRUE(ticket);
    EXPECT_FALSE(ticket.ClientAlive());
    HttpClient later;
    later.Cancel(ticket);
    EXPECT_FALSE(later.IsPending(ticket));
}
