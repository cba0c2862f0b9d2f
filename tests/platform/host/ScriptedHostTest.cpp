/*
 * Checks the scripted host, which answers game calls by a fixed mode after a set number of frames.
 * A Call is recorded and, if an answer is configured for its method, a message waits in the engine
 * until its frame comes, when it goes to the object bearing the configured name. HostBridge plays
 * that object and notes the frame and whether Update had already run. Further tests cover messages
 * without a call, a vanished receiver or engine, missing configuration, mode names and the static
 * Host entry point.
 */
#include <gtest/gtest.h>

#include "platform/host/Host.h"
#include "platform/host/HostBridge.h"
#include "platform/log/Log.h"

namespace {

class ScriptedHostFrames : public testing::Test {
protected:
    Engine engine;
    // The object's name must match the one ConfigureForTests sets, because answers find their
    // receiver by name. The reference points into engine's scene, so engine has to be declared
    // first.
    HostBridge& bridge = engine.GetScene().CreateObject("HostBridge").AddComponent<HostBridge>();

    void Frames(int count) {
        for (int i = 0; i < count; ++i) engine.Frame(1 / 60.f);
    }
};

}  // namespace

TEST_F(ScriptedHostFrames, EachModeAnswersEveryCallOnceInTheNextFrameBeforeUpdate) {
    struct Case {
        HostMode mode;
        const char* callback;  // nullptr: no answer at all
    };
    for (const Case& c : {Case{HostMode::Success, "VideoWatched"}, Case{HostMode::Fail, "VideoSkipped"},
                          Case{HostMode::Never, nullptr}}) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        bridge.heard.clear();
        // A new host for each mode, while the bridge is shared and therefore cleared above.
        ScriptedHost host(c.mode);
        ConfigureForTests(host);
        Frames(1);
        long long first = Time::FrameCount();
        host.Call("PlayVideo", {});
        host.Call("PlayVideo", {});
        Frames(2);
        long long second = Time::FrameCount();
        host.Call("PlayVideo", {});
        Frames(4);

        if (!c.callback) {
            EXPECT_TRUE(bridge.heard.empty());
            continue;
        }
        ASSERT_EQ(bridge.heard.size(), 3u);
        // Two calls in one frame get two answers, both in the next frame. If the first pair is
        // made in frame 1, the third call comes in frame 3 and the answers in frames 2, 2 and 4.
        EXPECT_EQ(bridge.FramesOf(c.callback), (std::vector<long long>{first + 1, first + 1, second + 1}));
        for (const auto& h : bridge.heard) EXPECT_FALSE(h.afterUpdate) << "answers come in the input phase";
    }
}

TEST_F(ScriptedHostFrames, AnswerDelayCountsFrames) {
    for (int delay : {1, 3, 10}) {
        SCOPED_TRACE(delay);
        bridge.heard.clear();
        ScriptedHost host;
        ConfigureForTests(host);
        host.SetAnswerDelayFrames(delay);
        long long asked = Time::FrameCount();
        host.Call("PlayVideo", {});
        // With a delay of 1 this runs no frame at all and shows that Call itself does not answer
        // on the spot. With 3 it runs two silent frames, and the answer comes in the third.
        Frames(delay - 1);
        EXPECT_TRUE(bridge.heard.empty());
        Frames(1);
        EXPECT_EQ(bridge.FramesOf("VideoWatched"), std::vector<long long>{asked + delay});
    }
}

TEST_F(ScriptedHostFrames, CallsAreRecordedInOrderAndOnlyConfiguredOnesAreAnswered) {
    ScriptedHost host;
    ConfigureForTests(host);
    host.Call("ShowBanner", {"2"});
    Frames(1);
    host.Call("PlayVideo", {});
    host.Call("Vibrate", {"30"});
    Frames(3);

    const auto& calls = host.Calls();
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].method, "ShowBanner");
    EXPECT_EQ(calls[0].args, std::vector<std::string>{"2"});
    // The frame is the one current at the time of the call: 0 before the engine has run any, 1
    // after the first.
    EXPECT_EQ(calls[0].frame, 0);
    EXPECT_EQ(calls[1].method, "PlayVideo");
    EXPECT_EQ(calls[1].frame, 1);
    EXPECT_EQ(calls[2].method, "Vibrate");
    EXPECT_EQ(calls[2].args, std::vector<std::string>{"30"});
    ASSERT_EQ(bridge.heard.size(), 1u) << "only the configured call is answered";
    EXPECT_EQ(bridge.heard[0].method, "VideoWatched");
}

TEST_F(ScriptedHostFrames, AnswerToAnObjectDestroyedMeanwhileIsDroppedWithALogLine) {
    ScriptedHost host;
    ConfigureForTests(host);
    host.Call("PlayVideo", {});
    // The object is gone at once, with its answer still waiting. The bridge reference must not be
    // used after this line.
    DestroyImmediate(bridge.GetGameObject());
    LogCapture capture;
    Frames(2);
    std::string log = capture.Text();
    EXPECT_NE(log.find("host answer VideoWatched dropped"), std::string::npos) << log;
    // The answer without a receiver is removed from the mailbox, not kept for another try.
    EXPECT_EQ(engine.GetSystem<HostMailbox>().WaitingCount(), 0u);

    // Whoever holds the name when the answer is due hears it.
    auto& next = engine.GetScene().CreateObject("HostBridge").AddComponent<HostBridge>();
    host.Call("PlayVideo", {});
    Frames(1);
    EXPECT_EQ(next.heard.size(), 1u);
}

TEST_F(ScriptedHostFrames, PostSendsAnUnpromptedMessageNextFrame) {
    ScriptedHost host;
    ConfigureForTests(host);
    // Post names the receiving callback directly and needs no SetAnswer entry, but it goes by the
    // same next-frame delivery as an answer.
    host.Post("ChannelIs", "desktop");
    EXPECT_TRUE(bridge.heard.empty());
    Frames(1);
    ASSERT_EQ(bridge.heard.size(), 1u);
    EXPECT_EQ(bridge.heard[0].method, "ChannelIs");
    EXPECT_EQ(bridge.heard[0].text, "desktop");
    EXPECT_TRUE(host.Calls().empty()) << "a message from the host is not a call of the game";
}

// The host outlives the first engine, but the waiting answer must not. The second engine has a
// receiver of the same name, so an answer carried over would be heard there.
TEST(ScriptedHost, AnswersDieWithTheirEngine) {
    ScriptedHost host;
    ConfigureForTests(host);
    {
        Engine first;
        first.GetScene().CreateObject("HostBridge").AddComponent<HostBridge>();
        host.Call("PlayVideo", {});
    }
    Engine second;
    auto& bridge = second.GetScene().CreateObject("HostBridge").AddComponent<HostBridge>();
    for (int i = 0; i < 3; ++i) second.Frame(1 / 60.f);
    EXPECT_TRUE(bridge.heard.empty());
}

TEST(ScriptedHost, MisconfigurationIsLoggedInWords) {
    struct Case {
        const char* name;
        bool withEngine;
        bool withObject;
        const char* words;
    };
    // Each case leaves out one of the two things an answer needs, the receiver's name or a live
    // engine, and expects the log to name that one.
    for (const Case& c : {Case{"no answer object", true, false, "no answer object was set"},
                          Case{"no engine", false, true, "no engine is running"}}) {
        SCOPED_TRACE(c.name);
        // Constructing an Engine is enough to make it the running one, so the optional stays empty
        // for the case without an engine.
        std::optional<Engine> engine;
        if (c.withEngine) engine.emplace();
        ScriptedHost host;
        // Set in both cases, because a method with no configured answer would never need the
        // missing part.
        host.SetAnswer("PlayVideo", "VideoWatched", "VideoSkipped");
        if (c.withObject) host.SetAnswerObject("HostBridge");
        LogCapture capture;
        host.Call("PlayVideo", {});
        std::string log = capture.Text();
        EXPECT_NE(log.find(c.words), std::string::npos) << log;
        EXPECT_EQ(host.Calls().size(), 1u) << "the call is still recorded";
    }
}

// Names match exactly and in lower case. Anything else gives an empty optional instead of a
// default mode, and that includes desktop, which is not a scripted mode.
TEST(ScriptedHost, ModesParseFromTheirCommandLineNames) {
    EXPECT_EQ(ScriptedHost::ParseMode("success"), HostMode::Success);
    EXPECT_EQ(ScriptedHost::ParseMode("fail"), HostMode::Fail);
    EXPECT_EQ(ScriptedHost::ParseMode("never"), HostMode::Never);
    EXPECT_EQ(ScriptedHost::ParseMode("desktop"), std::nullopt);
    EXPECT_EQ(ScriptedHost::ParseMode("Success"), std::nullopt);
}

TEST(Host, CallGoesToTheCurrentHostOrIsLogged) {
    ScriptedHost host;
    Host::SetCurrent(&host);
    Host::Call("Vibrate", {"30"});
    // SetCurrent is given the address of a local, so it is reset before host goes out of scope.
    // The call after it reaches no host, which is why only one is recorded below.
    Host::SetCurrent(nullptr);
    LogCapture capture;
    Host::Call("Vibrate", {"30"});
    EXPECT_NE(capture.Text().find("no host activity is set"), std::string::npos);
    ASSERT_EQ(host.Calls().size(), 1u);
    EXPECT_EQ(host.Calls()[0].args, std::vector<std::string>{"30"});
}
