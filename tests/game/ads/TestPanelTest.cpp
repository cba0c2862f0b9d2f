#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "ads/PlanManager.h"
#include "ads/QuickClick.h"
#include "ads/Test.h"
#include "core/AudioManager.h"
#include "core/PlayeData.h"
#include "game/ui/MainScene.h"
#include "ui/AboutCo.h"

namespace {

// The feature test panel of the game's own Main scene, reached as a tester would: nine
// quick taps on the level caption, then the about panel's feature-test button.
class TestPanel : public MainScene {
protected:
    void SetUp() override { Open(); }
    void Open() {
        ASSERT_TRUE(engine.LoadSceneNow("Main")) << Resources::LastError();
        Quiet(190);  // the first load's cover has gone
        for (int i = 0; i < 9; ++i) Press("AboutTouch");
        Quiet(55);  // the about panel's buttons answer after its first second
        Press("OpenTest");
    }
    // Spelt from the global scope: inside a test, Test is the test framework's own.
    ::Test* Panel() { return FindObjectOfType<::Test>(); }
    // Every line the keyword and then the presses log; a press waits `wait` seconds first.
    std::string Run(const std::string& keyword, const std::vector<std::string>& presses, float wait) {
        LogCapture log;
        Panel()->Show(keyword);
        for (const std::string& name : presses) {
            Quiet(static_cast<int>(wait / 0.02f));
            Press(name);
        }
        Quiet(300);  // spins and flights end
        return log.Text();
    }
};

TEST_F(TestPanel, OpensFromTheAboutPanelAndSilencesThePlansClickUntilClosed) {
    ASSERT_NE(Panel(), nullptr);
    EXPECT_TRUE(engine.GetScene().FindObjectsOfType<AboutCo>().empty()) << "it takes the about panel's place";
    PlanManager* plan = PlanManager::Instance();
    ASSERT_TRUE(plan->_ActionButtonSound);
    AudioManager* audio = AudioManager::Instance();
    ASSERT_NE(audio, nullptr);
    LogCapture quiet;
    plan->_ActionButtonSound();
    Quiet(2);
    EXPECT_FALSE(audio->ButAudio->IsPlaying()) << "the plan's click is silent";
    audio->PlayButAudioClick();
    Quiet(2);
    EXPECT_TRUE(audio->ButAudio->IsPlaying()) << "the audio's own click still plays";
    Quiet(60);
    Press("TestClose");
    EXPECT_EQ(Panel(), nullptr);
    audio->ButAudio->Stop();
    plan->_ActionButtonSound();
    Quiet(2);
    EXPECT_TRUE(audio->ButAudio->IsPlaying()) << "closed, it gives the plan its click back";
}

TEST_F(TestPanel, EachKeywordLogsItsOwnTextsAndCreditsNothing) {
    struct Case {
        const char* keyword;
        std::vector<std::string> presses;
        std::vector<const char*> lines;  // regular expressions, each a whole line, in order
        float wait = 1;                  // before each press: the panels' own openings
    };
    const std::vector<Case> cases = {
        {"点击", std::vector<std::string>(7, "QuickTap"), {"点击奖励：\\d+"}, 0},
        {"转盘", {"ButtonLuck"}, {"从未完成过转盘", "转盘奖励：\\d+"}},
        {"签到", {"ButtonGet"}, {"今日未领", "领取道具:-?\\d+", "领取金币:\\d+"}},
        {"分享", {}, {"未弹出过分享", "111"}},
        {"推荐", {"ExtendBack"}, {"拒绝"}},
        {"推荐", {"ExtendVideo"}, {"获取"}},
        {"翻牌", {"FlopCard0", "FlopCard1", "FlopNext"}, {"获得金币：\\d+", "关闭页面："}},
        {"新宝箱", {"Chest0"}, {"获得金币:\\d+"}},
    };
    for (const Case& c : cases) {
        Open();  // each feature on a fresh home screen: an open panel covers the next
        int gold = PlayeData::GetGold();
        std::string log = Run(c.keyword, c.presses, c.wait);
        size_t from = 0;
        for (const char* line : c.lines) {
            std::smatch found;
            std::string rest = log.substr(from);
            bool seen = std::regex_search(rest, found, std::regex(std::string("(^|\n)") + line + "\n"));
            EXPECT_TRUE(seen) << c.keyword << ": no line " << line << " in\n" << log;
            if (seen) from += found.position() + found.length();
        }
        EXPECT_EQ(PlayeData::GetGold(), gold) << c.keyword << ": the test panel credits nothing";
    }
}

TEST_F(TestPanel, OnlyTheExactKeywordDoesAnything) {
    for (const char* keyword : {"点击 ", " 点击", "转盘 ", "", "click"}) {
        LogCapture log;
        Panel()->Show(keyword);
        Quiet(5);
        EXPECT_EQ(log.Text().find("转盘"), std::string::npos) << "'" << keyword << "'";
        EXPECT_FALSE(PlanManager::Instance()->_QuickClick->GetGameObject().ActiveSelf())
            << "'" << keyword << "'";
    }
}

TEST_F(TestPanel, TheTapBarOpensFromItsButton) {
    Press("点击");
    EXPECT_TRUE(PlanManager::Instance()->_QuickClick->GetGameObject().ActiveInHierarchy());
}

}  // namespace
