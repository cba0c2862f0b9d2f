/*
 * Checks the bridge between the game and its host: which host method each operation calls, and
 * what an answer coming back does to the pending video request. A request stores a success and a
 * failure action and calls ShowVideo on the scripted host, whose answers come back to the bridge
 * while frames run, which is why the tests step a few frames before counting. Answer sends such a
 * message by hand, to play a late or repeated one. Later tests cover the channel name, placement
 * reports, the statistics file and vibration.
 */
#include <functional>

#include "game/ads/AdsFixture.h"

namespace {

class HostBridge : public AdsFixture {
protected:
    // A video request whose answers are counted.
    void RequestVideo() {
        DunmarAdsManager::ShowVideo([this] { ++successes; }, [this] { ++failures; });
    }
    void Answer(const std::string& callback) {
        // Addresses the bridge object through the scene, so it arrives without a frame having to
        // pass and reaches nobody when no such object exists.
        engine.GetScene().SendMessage(HostProtocol::AnswerObject, callback);
    }
    int successes = 0;
    int failures = 0;
};

TEST_F(HostBridge, InstanceIsMadeOnFirstUseAndSurvivesSceneLoads) {
    DunmarAdsManager* first = DunmarAdsManager::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetGameObject().Name(), "DunmarAdsManager");
    EXPECT_TRUE(first->GetGameObject().IsPersistent());
    EXPECT_EQ(DunmarAdsManager::Instance(), first);
    EXPECT_EQ(engine.GetScene().FindObjectsOfType<DunmarAdsManager>().size(), 1u);
    // Stands for a scene load: the bridge made on demand has to outlive it, or a pending answer
    // would find no receiver.
    engine.GetScene().DestroyNonPersistent();
    EXPECT_EQ(DunmarAdsManager::Instance(), first);
}

TEST_F(HostBridge, InstanceFindsTheOneInTheSceneWithoutMakingItPersistent) {
    GameObject& object = Create("DunmarAdsManager");
    auto& placed = object.AddComponent<DunmarAdsManager>();
    EXPECT_EQ(DunmarAdsManager::Instance(), &placed);
    // A bridge placed in the scene is used as found and keeps the scene's lifetime, unlike one
    // that Instance creates.
    EXPECT_FALSE(object.IsPersistent());
    EXPECT_EQ(placed.sdkVer, "v1.2.3");
}

TEST_F(HostBridge, EachOperationCallsItsHostMethodAfterItsLogLine) {
    struct Case {
        const char* name;
        std::function<void()> act;
        std::vector<std::string> methods;
        std::vector<std::string> lastArgs;
        const char* logged;  // nullptr: the call is made without a line of its own
    };
    const Case cases[] = {
        {"banner 2", [] { DunmarAdsManager::ShowBanner(2); }, {"ShowBanner"}, {"2"}, "横幅展示...........2"},
        {"close banner 0",
         [] { DunmarAdsManager::CloseBanner(0); },
         {"VisableBanner"},
         {"0"},
         "横幅关闭...........0"},
        {"quit", [] { DunmarAdsManager::Instance()->Quit(); }, {"OutGame"}, {"1"}, nullptr},
        {"more games", [] { DunmarAdsManager::OppoMoreGame(); }, {"OppoMoreGame"}, {}, nullptr},
        {"vibrate",
         [] { DunmarAdsManager::Instance()->CreateVibrator(30); },
         {"createVibrator"},
         {"30"},
         nullptr},
        {"privacy",
         [] { Ostrel::show_privacy_agreement(); },
         {"show_privacy_agreement"},
         {},
         "show privacy agreement"},
        {"video",
         [] { DunmarAdsManager::ShowVideo(nullptr, nullptr); },
         {"ShowVideo"},
         {},
         "视频..........."},
        // last, so that its statistics call is what the host holds afterwards
        {"interstitial",
         [] { DunmarAdsManager::ShowChaPing(); },
         {"data_statistics", "ShowChaPing"},
         {},
         "插屏..........."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        host.ClearCalls();
        LogCapture log;
        c.act();
        std::string text = log.Text();
        EXPECT_EQ(Methods(), c.methods);
        if (!host.Calls().empty()) {
            EXPECT_EQ(host.Calls().back().args, c.lastArgs);
        }
        if (c.logged) {
            // The line break ties the match to the end of the line, so a message that goes on
            // after the expected number doesn't count.
            EXPECT_EQ(Occurrences(text, std::string(c.logged) + "\n"), 1) << text;
        }
    }
    EXPECT_EQ(CallsOf("data_statistics"), (std::vector<std::vector<std::string>>{{"插屏", "展示", "1"}}));
}

TEST_F(HostBridge, SuccessCreditsOnceEvenWhenTheHostAnswersTwice) {
    RequestVideo();
    Frames(2);
    EXPECT_EQ(successes, 1);
    // The first answer used up the success action, so a repeat finds nothing to run.
    Answer("VideoRewardCallBack");
    EXPECT_EQ(successes, 1);
    EXPECT_EQ(failures, 0);
    EXPECT_FALSE(DunmarAdsManager::HasVideoCallBack());
}

TEST_F(HostBridge, FailureGrantsNothing) {
    host.SetMode(HostMode::Fail);
    RequestVideo();
    Frames(2);
    EXPECT_EQ(successes, 0);
    EXPECT_EQ(failures, 1);
    Answer("VideoRewardFail");
    EXPECT_EQ(failures, 1);
}

TEST_F(HostBridge, AFailureAfterASuccessRunsThatRequestsFailureAction) {
    RequestVideo();
    Frames(2);
    // Success takes away the success action but leaves the failure action in place, so both
    // counters end at 1.
    Answer("VideoRewardFail");
    EXPECT_EQ(successes, 1);
    EXPECT_EQ(failures, 1);
}

TEST_F(HostBridge, SecondRequestReplacesTheFirstAndIsCreditedOnce) {
    int firstCredits = 0;
    DunmarAdsManager::ShowVideo([&] { ++firstCredits; }, nullptr);
    RequestVideo();
    // The first answer runs the second request's action, since that replaced the stored one; the
    // second answer finds none left. Hence 0 and 1, though the host was called twice.
    Frames(3);  // the host answers both requests
    EXPECT_EQ(CallsOf("ShowVideo").size(), 2u);
    EXPECT_EQ(firstCredits, 0);
    EXPECT_EQ(successes, 1);
}

TEST_F(HostBridge, AnswersWithNothingPendingDoNothing) {
    DunmarAdsManager::Instance();
    Answer("VideoRewardCallBack");
    Answer("VideoRewardFail");
    EXPECT_EQ(successes + failures, 0);
}

TEST_F(HostBridge, ASuccessThatAsksForTheNextVideoKeepsThatRequest) {
    int second = 0;
    // The stored action has to be taken out before it runs: clearing it afterwards would wipe the
    // request made inside it, and `second` would stay 0.
    DunmarAdsManager::ShowVideo([&] { DunmarAdsManager::ShowVideo([&] { ++second; }, nullptr); }, nullptr);
    Frames(4);
    EXPECT_EQ(second, 1);
}

TEST_F(HostBridge, NeverAnsweringHostGrantsNothingAndTheNextRequestStillWorks) {
    host.SetMode(HostMode::Never);
    RequestVideo();
    // 200 frames of 0.02 s are 4 s without an answer; the request stays pending until the next one
    // replaces it.
    Frames(200);
    EXPECT_EQ(successes + failures, 0);
    EXPECT_TRUE(DunmarAdsManager::HasVideoCallBack());
    host.SetMode(HostMode::Success);
    RequestVideo();
    Frames(2);
    EXPECT_EQ(successes, 1);
}

TEST_F(HostBridge, AnswerAfterTheBridgeWentWithItsGameCreditsNothing) {
    host.SetMode(HostMode::Never);
    RequestVideo();
    DestroyImmediate(DunmarAdsManager::Instance()->GetGameObject());
    Answer("VideoRewardCallBack");  // nobody to hear it
    DunmarAdsManager::Instance();   // a bridge of a later game
    // Would credit the old request if its action outlived the destroyed bridge.
    Answer("VideoRewardCallBack");
    EXPECT_EQ(successes, 0);
}

TEST_F(HostBridge, ChannelNameIsWhatTheHostLastReported) {
    EXPECT_EQ(DunmarAdsManager::ChannelName, "debug");
    // A bridge has to exist before the host posts, as it is the one that receives the name.
    DunmarAdsManager::Instance();
    host.Post("SendChannelInfo", "huawei");
    Frames(2);
    EXPECT_EQ(DunmarAdsManager::ChannelName, "huawei");
}

TEST_F(HostBridge, OstrelReportsThePlacementAfterTheSuccessActionOnly) {
    std::vector<std::string> order;
    Ostrel::show_video([&] { order.push_back("success"); }, "看视频加5人", nullptr);
    {
        LogCapture log;
        Frames(2);
        std::string text = log.Text();
        EXPECT_NE(text.find("report:视频:看视频加5人"), std::string::npos) << text;
    }
    EXPECT_EQ(order, std::vector<std::string>{"success"});
    EXPECT_EQ(CallsOf("data_statistics"),
              (std::vector<std::vector<std::string>>{{"视频", "看视频加5人", "1"}}));

    // A failed video runs neither the success action nor the report, so `order` keeps its one
    // entry.
    host.SetMode(HostMode::Fail);
    host.ClearCalls();
    Ostrel::show_video([&] { order.push_back("second"); }, "视频解锁", nullptr);
    Frames(2);
    EXPECT_TRUE(CallsOf("data_statistics").empty());
    EXPECT_EQ(order.size(), 1u);
}

TEST_F(HostBridge, StatisticsReachTheFileInTheDataFolder) {
    Ostrel::data_statistics("关卡3", "进入", 1);
    Ostrel::data_statistics("关卡3", "胜利", 1);
    // Read while the engine is still running, so each report must be in the file as soon as its
    // call returns, one JSON object a line in call order.
    std::ifstream file(dataDir + "/statistics.jsonl");
    ASSERT_TRUE(file) << "no statistics.jsonl in the data folder";
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);) lines.push_back(line);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find(R"("event":"关卡3")"), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find(R"("type":"进入")"), std::string::npos) << lines[0];
    EXPECT_NE(lines[1].find(R"("type":"胜利")"), std::string::npos) << lines[1];
}

}  // namespace

#include "core/GameManger.h"

namespace {

TEST_F(HostBridge, ShocksVibrateThroughTheBridgeUnlessSwitchedOff) {
    auto& game = Create("GameManger").AddComponent<GameManger>();
    for (bool off : {false, true}) {
        SCOPED_TRACE(off);
        // Without this the "30" from the first pass would count against the switched-off one.
        host.ClearCalls();
        game.IsCloseShock = off;
        game.OnShock(30);
        EXPECT_EQ(CallsOf("createVibrator"), off ? std::vector<std::vector<std::string>>{}
                                                 : std::vector<std::vector<std::string>>{{"30"}});
    }
    EXPECT_NE(DunmarAdsManager::Instance(), nullptr);
}

}  // namespace
