/*
 * Checks the watcher that stops game time while the device is offline. The tests switch
 * reachability on Device, run frames of 0.1 s and look at the notice and the time scale. They
 * place the first check at about 30 s of game time and the next 20 s later. While paused, frames
 * still run though game time does not, so waiting then has to be counted in frames.
 */
#include "game/ads/AdsFixture.h"
#include "platform/time/Time.h"

namespace {

class AppNetworkTest : public AdsFixture {
protected:
    AppNetworkTest() {
        GameObject& object = Create("AppNetwork");
        notice = &Create("NoticePanel");
        watcher = &object.AddComponent<AppNetwork>();
        watcher->_NoticePanel = notice;
        watcher->Awake();  // as the scene would: the field is set before the component wakes
    }
    // Runs frames of 0.1 s until `seconds` of game time have passed.
    void RunFor(float seconds) { Frames(static_cast<int>(seconds * 10 + 0.5f), 0.1f); }

    GameObject* notice = nullptr;
    AppNetwork* watcher = nullptr;
};

TEST_F(AppNetworkTest, OfflinePausesAtTheFirstCheckAndResumesTheFrameTheInternetIsBack) {
    EXPECT_FALSE(notice->ActiveSelf());
    Device::SetNetworkReachable(false);
    LogCapture quiet;
    // 29.5 s is 295 frames, just short of the first check; the further second carries the clock
    // past 30 s.
    RunFor(29.5f);
    EXPECT_FALSE(notice->ActiveSelf());
    EXPECT_EQ(Time::TimeScale(), 1);
    RunFor(1);
    EXPECT_TRUE(notice->ActiveSelf());
    EXPECT_EQ(Time::TimeScale(), 0);
    float stoppedAt = Time::GetTime();
    Frames(50, 0.1f);
    EXPECT_EQ(Time::GetTime(), stoppedAt);  // game time stands while the notice shows
    EXPECT_TRUE(notice->ActiveSelf());
    Device::SetNetworkReachable(true);
    Frames(1, 0.1f);
    EXPECT_FALSE(notice->ActiveSelf());
    EXPECT_EQ(Time::TimeScale(), 1);
}

// The pause belongs to the watcher: whatever takes the watcher or its notice away while
// the notice shows, game time runs again.
TEST_F(AppNetworkTest, TheGameRunsAgainWhenTheWatcherOrItsNoticeGoesWhilePaused) {
    const char* const cases[] = {"watcher destroyed", "watcher switched off", "notice destroyed"};
    for (const char* c : cases) {
        SCOPED_TRACE(c);
        GameObject& object = Create("AppNetwork");
        GameObject& panel = Create("NoticePanel");
        auto& own = object.AddComponent<AppNetwork>();
        own._NoticePanel = &panel;
        own.Awake();
        // The refs read as null once their object is destroyed, which lets the cleanup at the end
        // of the round skip what the case has already removed.
        Ref<GameObject> owner = &object;
        Ref<GameObject> notice = &panel;
        Device::SetNetworkReachable(false);
        LogCapture quiet;
        // Called directly to skip the 30 s wait. The fixture's own watcher is running too, but
        // these rounds last about a second in total, so it never reaches its first check.
        own.Show();
        ASSERT_EQ(Time::TimeScale(), 0);
        // Comparing pointers is enough here, as c is copied from this very array.
        if (c == cases[0]) DestroyImmediate(object);
        if (c == cases[1]) object.SetActive(false);
        if (c == cases[2]) DestroyImmediate(panel);
        Frames(1, 0.1f);
        EXPECT_EQ(Time::TimeScale(), 1);
        float before = Time::GetTime();
        Frames(3, 0.1f);
        EXPECT_GT(Time::GetTime(), before) << "game time moves on";
        Device::SetNetworkReachable(true);
        for (GameObject* left : {owner.Get(), notice.Get()})
            if (left) DestroyImmediate(*left);
    }
}

TEST_F(AppNetworkTest, OnlineChecksNeverPause) {
    // Long enough to pass the checks at about 30, 50 and 70 s.
    RunFor(75);
    EXPECT_FALSE(notice->ActiveSelf());
    EXPECT_EQ(Time::TimeScale(), 1);
}

TEST_F(AppNetworkTest, GoingOfflineLaterIsCaughtByTheNextTwentySecondCheck) {
    RunFor(31);
    Device::SetNetworkReachable(false);
    LogCapture quiet;
    // 31 + 18.5 = 49.5 s, still before the check at about 50 s; one more second passes it.
    RunFor(18.5f);
    EXPECT_FALSE(notice->ActiveSelf());
    RunFor(1);
    EXPECT_TRUE(notice->ActiveSelf());
}

TEST_F(AppNetworkTest, EveryOfflineFrameIsLogged) {
    Device::SetNetworkReachable(false);
    LogCapture log;
    // Half a second is far from the first check, so these lines come from the frames themselves.
    Frames(5, 0.1f);
    std::string text = log.Text();
    EXPECT_EQ(Occurrences(text, "当前没有网络！"), 5) << text;
}

TEST_F(AppNetworkTest, ShowWithoutANoticeDoesNotFreezeTheGame) {
    watcher->_NoticePanel = nullptr;
    LogCapture expected;
    watcher->Show();
    EXPECT_EQ(Time::TimeScale(), 1);
    EXPECT_NE(expected.Text().find("_NoticePanel"), std::string::npos);
}

}  // namespace
