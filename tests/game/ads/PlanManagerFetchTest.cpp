/*
 * Checks what PlanManager makes of the answer to its plan request, and how ADUtilBeta reads its
 * on/off flag, against a loopback server. The request starts when the plan's object wakes, so the
 * server's answer, the host setting and the scene's values all have to be in place before the
 * object is activated. Frames are then run until the request has ended, and the caps, the log and
 * the paths the server saw are compared. Whatever goes wrong, entries that were not read keep the
 * scene's value.
 */
#include <chrono>

#include "game/ads/PlanFixture.h"

namespace {

using std::chrono::milliseconds;

class PlanFetch : public PlanFixture {};

// Numbers from 1 up, joined by dashes: Fields(3) gives 1-2-3.
std::string Fields(int count) {
    std::string body;
    for (int i = 0; i < count; ++i) body += (i ? "-" : "") + std::to_string(i + 1);
    return body;
}

TEST_F(PlanFetch, EachAnswerSetsWhatItCanReadAndSaysOnceWhatItCannot) {
    struct Case {
        const char* name;
        int status;
        std::string body;
        std::vector<int> caps;  // entries not given keep the scene's 7
        const char* logged;     // the one line that names the trouble; nullptr when none
    };
    // Empty, so Caps fills all 15 entries with the scene's 7.
    const std::vector<int> allScene;
    // Fields count from 0 and are read from the left up to the first bad one; those before it stay
    // set. So 5-a-1 sets only the 5 and names field 1, and 3--2-4 stops at the empty field after
    // the 3. Fields past the fifteenth are dropped without a log line, and an error status
    // discards even a readable body.
    const Case cases[] = {
        {"the plan", 200, "0-1-2-3-0-1-2-2-2-2-1", {0, 1, 2, 3, 0, 1, 2, 2, 2, 2, 1}, nullptr},
        {"line break after two", 200, "4-5\r\n", {4, 5}, nullptr},
        {"spaces and a plus", 200, " 4 -+5-\t6 ", {4, 5, 6}, nullptr},
        {"twenty fields", 200, Fields(20), {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}, nullptr},
        {"largest 32-bit", 200, "2147483647-1", {2147483647, 1}, nullptr},
        {"letter second", 200, "5-a-1", {5}, "field 1"},
        {"empty body", 200, "", allScene, "field 0"},
        {"words", 200, "<html>busy</html>", allScene, "field 0"},
        {"negative", 200, "3--2-4", {3}, "field 1"},
        {"leading dash", 200, "-1-2", allScene, "field 0"},
        {"huge", 200, "99999999999-1", allScene, "field 0"},
        {"fraction", 200, "1.5-2", allScene, "field 0"},
        {"two in one field", 200, "1 2-3", allScene, "field 0"},
        {"bytes", 200, std::string("\x00\xff\x01-2", 5), allScene, "field 0"},
        {"not found", 404, "1-1-1", allScene, " 连接错误：HTTP 404"},
        {"server error", 500, "1-1-1", allScene, " 连接错误：HTTP 500"},
        {"over the cap", 200, std::string(PlanManager::MaxPlanBytes + 1, '1'), allScene,
         " 连接错误：body over"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server.Answer(planPath, c.status, c.body);
        // Capturing starts before the plan is made, so lines logged while it wakes are included.
        LogCapture log;
        PlanManager& plan = MakePlan();
        WaitForPlan(plan);
        std::string text = log.Text();
        EXPECT_EQ(plan.MoreAD, Caps(c.caps));
        // Connection trouble and parse trouble are worded differently; their sum must be 1, so a
        // case may not report both or repeat one.
        int troubleLines = Occurrences(text, " 连接错误：") + Occurrences(text, "stops at");
        EXPECT_EQ(troubleLines, c.logged ? 1 : 0) << text;
        if (c.logged) {
            EXPECT_NE(text.find(c.logged), std::string::npos) << text;
        }
        // Removes this plan before the next case makes its own.
        DestroyImmediate(plan.GetGameObject());
    }
}

TEST_F(PlanFetch, ASilentServerTimesOutWhileTheGameRuns) {
    // The answer is held back for 8 s, longer than the request is willing to wait, while
    // WaitForPlan itself allows 20 s.
    server.Answer(planPath, 200, "1-1-1", milliseconds(8000));
    LogCapture log;
    PlanManager& plan = MakePlan();
    long long before = Time::FrameCount();
    WaitForPlan(plan);
    // A request that blocked the frame loop would leave only a few frames here.
    EXPECT_GT(Time::FrameCount() - before, 100);  // frames went on while the request waited
    EXPECT_EQ(plan.MoreAD, Caps({}));
    std::string text = log.Text();
    EXPECT_EQ(Occurrences(text, " 连接错误：timed out"), 1) << text;
}

TEST_F(PlanFetch, ARefusedConnectionKeepsTheScenesCaps) {
    LogCapture log;
    settings.planHost = "http://127.0.0.1:1";
    // Built by hand, since MakePlan with its default argument would replace the host set above
    // with the server's.
    GameObject& object = Create("PlanManager");
    object.SetActive(false);
    auto& plan = object.AddComponent<PlanManager>();
    plan.MoreAD.assign(15, SceneCap);
    object.SetActive(true);
    WaitForPlan(plan);
    EXPECT_EQ(plan.MoreAD, Caps({}));
    EXPECT_EQ(Occurrences(log.Text(), " 连接错误："), 1);
}

TEST_F(PlanFetch, ThePlanIsAskedOnceAtTheAppsPath) {
    struct Case {
        const char* sceneAppId;
        const char* path;
    };
    // An id is one path segment whatever it holds: ordinary ids go as they are, anything
    // else is percent-encoded.
    const Case cases[] = {{"", "/Byte/class/velkarn/OpenInfo.php"},
                          {"shooter", "/Byte/class/shooter/OpenInfo.php"},
                          {"com.dunmar.Run_2-x~", "/Byte/class/com.dunmar.Run_2-x~/OpenInfo.php"},
                          {"my app/1?x#y", "/Byte/class/my%20app%2F1%3Fx%23y/OpenInfo.php"},
                          {"..", "/Byte/class/%2E%2E/OpenInfo.php"},
                          {"跑酷", "/Byte/class/%E8%B7%91%E9%85%B7/OpenInfo.php"}};
    // An empty id falls back to the default segment. Two dots are encoded as well, because left
    // plain they would mean the parent directory in a path.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        server.Answer(c.path, 200, "3");
        // No trailing slash here, whereas MakePlan adds one; the path has to come out right with
        // both.
        settings.planHost = server.Host();
        GameObject& object = Create("PlanManager");
        object.SetActive(false);
        auto& plan = object.AddComponent<PlanManager>();
        // Set while the object is still inactive, because the path is built from it once the plan
        // wakes.
        plan.PlanAPP_ID = c.sceneAppId;
        LogCapture quiet;
        object.SetActive(true);
        WaitForPlan(plan);
        // Further frames after the answer, in which a repeated request would reach the server.
        Frames(20);
        EXPECT_EQ(plan.MoreAD[0], 3);
        EXPECT_EQ(server.Requests().back(), c.path);
        DestroyImmediate(object);
    }
    // One request per case in total, which also catches a repeat that used the same path.
    EXPECT_EQ(server.Requests().size(), std::size(cases));
}

TEST_F(PlanFetch, WithoutAPlanHostNothingIsAskedAndTheScenesCapsStay) {
    LogCapture log;
    PlanManager& plan = MakePlan(false);
    Frames(10);
    // No request was started, so there is nothing to wait for; the log points to the option that
    // sets a host.
    EXPECT_EQ(plan.FetchState(), "not asked");
    EXPECT_EQ(plan.MoreAD, Caps({}));
    EXPECT_TRUE(server.Requests().empty());
    EXPECT_NE(log.Text().find("--plan-host"), std::string::npos);
}

TEST_F(PlanFetch, TheFlagIsOnOnlyForABodyOfExactlyOne) {
    struct Case {
        int status;
        const char* body;
        bool open;
        const char* logged;
    };
    // The match is exact: a trailing line break, which the plan's own parser accepts, turns the
    // flag off, and so does a body of 1 that comes with a 404.
    const Case cases[] = {{200, "1", true, "是否开启True"},
                          {200, "0", false, "是否开启False"},
                          {200, "1\n", false, "是否开启False"},
                          {404, "1", false, " 网络连接错误：HTTP 404"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        server.Answer(ADUtil::ADUtilBeta::FlagPath, c.status, c.body);
        settings.planHost = server.Host();
        auto& flag = Create("ADUtilBeta").AddComponent<ADUtil::ADUtilBeta>();
        LogCapture log;
        auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        std::string text;
        // Ends as soon as the expected line appears, or after 10 s, when the check below fails
        // with the collected log.
        while (text.find(c.logged) == std::string::npos && std::chrono::steady_clock::now() < giveUp) {
            Frames(1);
            std::this_thread::sleep_for(milliseconds(2));
            // Moves the lines captured so far into text and starts a new capture, so the search
            // covers everything logged since the loop began.
            text += Log::EndCapture();
            Log::BeginCapture();
        }
        EXPECT_NE(text.find(c.logged), std::string::npos) << text;
        EXPECT_EQ(flag.IsOpen, c.open);
        DestroyImmediate(flag.GetGameObject());
    }
}

}  // namespace
