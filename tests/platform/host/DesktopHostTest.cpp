#include <gtest/gtest.h>

#include "platform/host/Host.h"
#include "platform/host/HostBridge.h"
#include "platform/log/Log.h"

namespace {

// Frames of 0.1 s: a 2.5 s video ends in the 25th frame after the call.
class DesktopHostFrames : public testing::Test {
protected:
    // Declaration order matters: bridge is created inside engine's scene, so engine must be built
    // first, and it is destroyed after the members below it.
    Engine engine;
    HostBridge& bridge = engine.GetScene().CreateObject("HostBridge").AddComponent<HostBridge>();
    DesktopHost host{2.5f};
    LogCapture quiet;  // the desktop host logs every call

    DesktopHostFrames() { ConfigureForTests(host); }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) engine.Frame(0.1f);
    }
};

}  // namespace

TEST_F(DesktopHostFrames, VideoAnswersSuccessOnceItsUnscaledTimeHasPassed) {
    // With a time scale of 0 the game stands still, yet the countdown must take the same 25 frames
    // as at scale 1.
    for (float scale : {1.f, 0.f}) {
        SCOPED_TRACE(scale);
        bridge.heard.clear();
        engine.GetClock().SetTimeScale(scale);
        Frames(1);
        long long asked = Time::FrameCount();
        host.Call("PlayVideo", {});
        ASSERT_TRUE(host.PendingOverlay().has_value());
        EXPECT_EQ(host.PendingOverlay()->method, "PlayVideo");
        EXPECT_NEAR(host.PendingOverlay()->secondsLeft, 2.5f, 1e-4);

        // 24 frames use up 2.4 of the 2.5 seconds, so the answer is still one frame away.
        Frames(24);
        EXPECT_TRUE(bridge.heard.empty());
        ASSERT_TRUE(host.PendingOverlay().has_value());
        EXPECT_NEAR(host.PendingOverlay()->secondsLeft, 0.1f, 1e-3);
        // The answer falls in the first of these two frames. The second would expose a repeated
        // answer, since the whole list of frames is compared.
        Frames(2);
        EXPECT_EQ(bridge.FramesOf("VideoWatched"), std::vector<long long>{asked + 25});
        EXPECT_FALSE(host.PendingOverlay().has_value());
    }
}

TEST_F(DesktopHostFrames, ClosingTheVideoEarlyAnswersAtTheNextFrame) {
    struct Case {
        bool rewarded;
        const char* callback;
    };
    for (const Case& c : {Case{true, "VideoWatched"}, Case{false, "VideoSkipped"}}) {
        SCOPED_TRACE(c.callback);
        bridge.heard.clear();
        host.Call("PlayVideo", {});
        Frames(3);
        long long closed = Time::FrameCount();
        host.CloseOverlay(c.rewarded);
        EXPECT_FALSE(host.PendingOverlay().has_value());
        // 4 seconds, well beyond the 2.2 left on the closed video, so a countdown still running
        // would show up as a second answer.
        Frames(40);
        ASSERT_EQ(bridge.heard.size(), 1u) << "the video's own answer is gone";
        EXPECT_EQ(bridge.heard[0].method, c.callback);
        EXPECT_EQ(bridge.heard[0].frame, closed + 1);
    }
}

TEST_F(DesktopHostFrames, ANewVideoReplacesTheOneShowing) {
    host.Call("PlayVideo", {});
    Frames(10);
    long long second = Time::FrameCount();
    host.Call("PlayVideo", {});
    Frames(40);
    // The first video had run for 1 second and would have answered at second + 15. Only the
    // replacement's answer at second + 25 may appear, though both calls stay recorded.
    EXPECT_EQ(bridge.FramesOf("VideoWatched"), std::vector<long long>{second + 25});
    EXPECT_EQ(host.Calls().size(), 2u);
}

TEST_F(DesktopHostFrames, CallsWithoutAnAnswerShowNothingAndAreLogged) {
    quiet.Text();
    LogCapture capture;
    host.Call("ShowBanner", {"2"});
    EXPECT_NE(capture.Text().find("host: ShowBanner(2)"), std::string::npos);
    EXPECT_FALSE(host.PendingOverlay().has_value());
    // 3 seconds, longer than a video lasts, so a late answer would have been heard.
    Frames(30);
    EXPECT_TRUE(bridge.heard.empty());
}

TEST_F(DesktopHostFrames, WaitingForCloseKeepsTheOverlayUntilThePlayerAnswers) {
    struct Case {
        bool rewarded;
        const char* callback;
    };
    host.SetWaitForClose(true);
    for (const Case& c : {Case{true, "VideoWatched"}, Case{false, "VideoSkipped"}}) {
        SCOPED_TRACE(c.callback);
        bridge.heard.clear();
        host.Call("PlayVideo", {});
        Frames(40);  // well past the countdown
        EXPECT_TRUE(bridge.heard.empty()) << "the end of the countdown answers nothing";
        ASSERT_TRUE(host.PendingOverlay().has_value());
        // The countdown stops at exactly zero instead of running negative while the overlay waits.
        EXPECT_EQ(host.PendingOverlay()->secondsLeft, 0.f);
        long long closed = Time::FrameCount();
        host.CloseOverlay(c.rewarded);
        EXPECT_FALSE(host.PendingOverlay().has_value());
        Frames(3);
        EXPECT_EQ(bridge.FramesOf(c.callback), std::vector<long long>{closed + 1});
        EXPECT_EQ(bridge.heard.size(), 1u) << "exactly one answer";
    }
}
