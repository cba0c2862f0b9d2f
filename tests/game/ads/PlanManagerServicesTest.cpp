/*
 * Exercises PlanManager's smaller services: the advert button's image and delay, the coin flight,
 * the hiding of reward panels, the button sound and the screenshot. The fixture makes one plan and
 * the tests set its public fields directly, call a method, then step frames so that delays,
 * flights and end-of-frame work can happen before the expectations. A frame is worth 0.02 s of
 * game time, so the number passed to Frames() is part of what is tested.
 */
#include <fstream>

#include "ads/Day7.h"
#include "ads/Flop.h"
#include "core/AudioManager.h"
#include "game/ads/PlanFixture.h"
#include "platform/ui/UI.h"

namespace {

class PlanServices : public PlanFixture {
protected:
    PlanServices() : plan(MakePlan(false)) {}

    Button& MakeButton() {
        GameObject& object = Create("AdButton");
        object.AddComponent<RectTransform>();
        object.AddComponent<Image>();
        return object.AddComponent<Button>();
    }
    PlanManager& plan;
};

TEST_F(PlanServices, AdButtonsShowAtOnceOrTwoSecondsLateByFlavour) {
    struct Case {
        ADTYPE type;
        bool imageOn;
        bool shownAtOnce;
    };
    const Case cases[] = {{ADTYPE::抖音, true, true},
                          {ADTYPE::微信, true, true},
                          {ADTYPE::Google, false, false},
                          {ADTYPE::IOS国内, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        plan.AdType = c.type;
        Button& button = MakeButton();
        // The image starts in the opposite state, so the check below passes only if
        // InitButtonImage really sets it, for example from off to on for 抖音.
        button.GetGameObject().GetComponent<Image>()->SetEnabled(!c.imageOn);
        plan.InitButtonImage(button);
        EXPECT_EQ(button.GetGameObject().GetComponent<Image>()->Enabled(), c.imageOn);
        // Hidden first, so that a button seen active one frame later was shown by DisplayButton
        // and not left over from its creation.
        button.GetGameObject().SetActive(false);
        plan.DisplayButton(button);
        Frames(1);
        EXPECT_EQ(button.GetGameObject().ActiveSelf(), c.shownAtOnce);
        Frames(102);  // a little over 2 s
        EXPECT_TRUE(button.GetGameObject().ActiveSelf());
    }
}

TEST_F(PlanServices, ALateButtonWaitsForGameTime) {
    plan.AdType = ADTYPE::Google;
    Button& button = MakeButton();
    plan.DisplayButton(button);
    Frames(1);
    // 200 frames would be 4 s, twice the delay, but at scale 0 none of it counts. After the scale
    // is put back, 102 frames give 2.04 s and the button comes.
    Time::SetTimeScale(0);
    Frames(200);
    EXPECT_FALSE(button.GetGameObject().ActiveSelf());
    Time::SetTimeScale(1);
    Frames(102);
    EXPECT_TRUE(button.GetGameObject().ActiveSelf());
}

TEST_F(PlanServices, TenCoinsFlyInThenTheActionRunsOnce) {
    std::ofstream(dataDir + "/Coin.json") << R"({"name": "Coin", "components": [{"type": "RectTransform"}]})";
    std::string error;
    ASSERT_TRUE(plan._CoinTemplate.Assign("Coin", error)) << error;
    GameObject& canvas = Create("Canvas");
    canvas.AddComponent<Canvas>();
    GameObject& counter = engine.GetScene().CreateObject("GoldCounter", &canvas.GetTransform());
    // Flying coins become children of this target, so its child count is the number still in the
    // air: ten after five frames, none at the end.
    plan._endTran = &counter.AddComponent<RectTransform>().GetGameObject().GetTransform();
    GameObject& origin = engine.GetScene().CreateObject("Chest", &canvas.GetTransform());
    origin.GetTransform().SetLocalPosition({-300, -500, 0});
    int ran = 0;
    plan.CreateEffectGold(&origin, [&] { ++ran; });
    Frames(5);
    EXPECT_EQ(counter.GetTransform().Children().size(), 10u);
    EXPECT_EQ(ran, 0);
    Frames(70);  // the slowest coin: 0.6 s out, 0.6 s in
    EXPECT_EQ(ran, 1);
    EXPECT_TRUE(counter.GetTransform().Children().empty());
}

TEST_F(PlanServices, WithoutATargetTheCoinActionRunsAtOnce) {
    int ran = 0;
    // This plan has no _endTran, and no frame is stepped before the check, so the action has to
    // run inside the call itself. Otherwise the reward would hang on a flight that cannot start.
    plan.CreateEffectGold(&Create("Chest"), [&] { ++ran; });
    EXPECT_EQ(ran, 1);
}

TEST_F(PlanServices, RewardPanelsHideWhenThePlanWakes) {
    GameObject& day7 = Create("Day7");
    GameObject& flop = Create("Flop");
    GameObject& object = Create("Plan2");
    // Kept inactive until both panels are assigned, so that the wake set off by SetActive(true)
    // finds them and can hide them.
    object.SetActive(false);
    auto& second = object.AddComponent<PlanManager>();
    second._Day7 = &day7.AddComponent<Day7>();
    second._Flop = &flop.AddComponent<Flop>();
    object.SetActive(true);
    EXPECT_FALSE(day7.ActiveSelf());
    EXPECT_FALSE(flop.ActiveSelf());
    EXPECT_EQ(PlanManager::Instance(), &second);  // the newest one, unconditionally
}

TEST_F(PlanServices, TheButtonSoundHookPlaysUnlessMuted) {
    GameObject& object = Create("AudioManager");
    auto& audio = object.AddComponent<AudioManager>();
    audio.ButAudio = &Source("ButAudio");
    Frames(1);  // AudioManager registers before its first frame
    for (bool muted : {false, true}) {
        SCOPED_TRACE(muted);
        audio.ButAudio->Stop();
        audio.IsCloseAudio = muted;
        plan.ClikButtonSound();
        EXPECT_EQ(audio.ButAudio->IsPlaying(), !muted);
    }
    plan.AddButtonSoundListener([] {});  // the feature test panel's silent hook, set last, stays
    // Unmuted and stopped again, so the silence below can come only from the new hook having
    // replaced the one that plays.
    audio.IsCloseAudio = false;
    audio.ButAudio->Stop();
    plan.ClikButtonSound();
    EXPECT_FALSE(audio.ButAudio->IsPlaying());
}

TEST_F(PlanServices, TheScreenshotIsTakenAtTheEndOfTheFrame) {
    EXPECT_EQ(plan.screenShot, nullptr);
    plan.SetCapture();
    Frames(1);
    ASSERT_NE(plan.screenShot, nullptr);
}

}  // namespace
