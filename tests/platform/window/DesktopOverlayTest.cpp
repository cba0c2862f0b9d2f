/*
 * Drives the host overlay without a window: a test calls the desktop host as a game would, runs
 * engine frames of fixed length and looks at the panels, their texts and the answers the bridge
 * heard. A call made on the host shows up only when a frame has run, so each check of a panel
 * comes after at least one. Taps go through UiAutomation and need frames of their own, which also
 * count towards any countdown or closing time. The overlay comes from a static accessor rather
 * than from the fixture, so the fixture sets its method names and visibility again for each test.
 */
#include <gtest/gtest.h>

#include "platform/core/Core.h"
#include "platform/host/Host.h"
#include "platform/host/HostBridge.h"
#include "platform/host/overlay/Overlay.h"
#include "platform/log/Log.h"
#include "platform/render/Render.h"
#include "platform/time/Time.h"
#include "platform/ui/UI.h"

namespace {

// Ten frames make one second, so the host's 1.0 s video runs out after ten frames and a count
// given to Frames reads as tenths of a second.
constexpr float Dt = 0.1f;

// A running game with a bridge that hears the host, a desktop host with a one-second
// video, a button of the game's in the middle of the screen, and the overlay shown.
class DesktopOverlay : public testing::Test {
protected:
    // Declared first because the bridge below is created in this engine's scene while the
    // fixture's members are being initialised.
    Engine engine;
    HostBridge& bridge = engine.GetScene().CreateObject("HostBridge").AddComponent<HostBridge>();
    DesktopHost host{1.0f};
    DesktopHostOverlay& overlay = DesktopHostOverlay::Current();
    LogCapture quiet;  // the desktop host logs every call
    int gameClicks = 0;

    DesktopOverlay() {
        Screen::SetSize(1080, 1920);
        ConfigureForTests(host);
        Host::SetCurrent(&host);
        // The place in the list decides the meaning: interstitial, banner on, banner off,
        // vibration, privacy page. PlayVideo is not among them and opens the video panel all the
        // same.
        overlay.SetMethods({"ShowAd", "Banner", "HideBanner", "Buzz", "ShowPrivacy"});
        overlay.SetShown(true);
        GameObject& canvas = engine.GetScene().CreateObject("GameCanvas");
        canvas.AddComponent<Canvas>();
        GameObject& button = engine.GetScene().CreateObject("GameButton", &canvas.GetTransform());
        button.AddComponent<RectTransform>().SetSizeDelta({400, 200});
        button.AddComponent<Image>();
        button.AddComponent<Button>().onClick.AddListener([this] { ++gameClicks; });
    }
    // The host is a member and dies after this body, so the current host is cleared first and
    // never points at a destroyed object.
    ~DesktopOverlay() override { Host::SetCurrent(nullptr); }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) engine.Frame(Dt);
    }
    // The result says whether the click was accepted. The two frames run after a refused click as
    // well, so every call moves time on by 0.2 s, which the frame counts in the tests have to
    // include.
    bool Click(const std::string& name, std::string* why = nullptr) {
        std::string error;
        bool done = UiAutomation::Click(name, error);
        if (why) *why = error;
        Frames(2);  // down, then up
        return done;
    }
    std::vector<std::string> Heard() const {
        std::vector<std::string> methods;
        for (const HostBridge::Heard& h : bridge.heard) methods.push_back(h.method);
        return methods;
    }
    // A missing object or one without a Text gives a marker with its name instead of a null
    // access, so a failed comparison says which object was absent.
    std::string TextOf(const std::string& name) {
        GameObject* object = GameObject::Find(name);
        Text* text = object ? object->GetComponent<Text>() : nullptr;
        return text ? text->text : "<no text " + name + ">";
    }
};

}  // namespace

TEST_F(DesktopOverlay, SkippingTheVideoAnswersFailure) {
    Frames(1);
    host.Call("PlayVideo", {});
    Frames(1);
    ASSERT_NE(overlay.Video(), nullptr);
    EXPECT_EQ(TextOf("HostVideoCountdown"), "Reward in 1 s");
    std::string why;
    // The refused click still costs two frames: with the one before it, the countdown stands at
    // 0.3 s when Skip is clicked, well inside the one second.
    EXPECT_FALSE(Click("HostVideoClose", &why)) << "Close waits for the end of the countdown";
    EXPECT_TRUE(Click("HostVideoSkip", &why)) << why;
    EXPECT_EQ(overlay.Video(), nullptr);
    // Two more seconds, twice the length of the video, give a late second answer time to arrive;
    // the list must still hold just the one.
    Frames(20);
    EXPECT_EQ(Heard(), std::vector<std::string>{"VideoSkipped"});
}

TEST_F(DesktopOverlay, AfterTheCountdownCloseEndsTheVideoWatched) {
    Frames(1);
    host.Call("PlayVideo", {});
    Frames(5);
    ASSERT_NE(overlay.Video(), nullptr);
    EXPECT_FALSE(overlay.Video()->Finished());
    // 5 + 6 frames make 1.1 s, just past the 1.0 s countdown, while the check above at 0.5 s was
    // still inside it.
    Frames(6);
    ASSERT_NE(overlay.Video(), nullptr) << "the panel waits for the player";
    EXPECT_TRUE(overlay.Video()->Finished());
    EXPECT_EQ(TextOf("HostVideoCountdown"), "Reward earned");
    EXPECT_TRUE(Heard().empty()) << "the reward waits for Close";
    std::string why;
    EXPECT_FALSE(Click("HostVideoSkip", &why)) << "no skipping a video that has run out";
    EXPECT_TRUE(Click("HostVideoClose", &why)) << why;
    EXPECT_EQ(overlay.Video(), nullptr);
    Frames(20);
    EXPECT_EQ(Heard(), std::vector<std::string>{"VideoWatched"});
}

TEST_F(DesktopOverlay, TheVideoCoversTheGameUntilItIsGone) {
    Frames(1);
    host.Call("PlayVideo", {});
    Frames(1);
    std::string why;
    // The covered button refuses the click, and the count of 1 at the end shows that this attempt
    // never reached the game's listener.
    EXPECT_FALSE(Click("GameButton", &why));
    EXPECT_NE(why.find("covers it"), std::string::npos) << why;
    ASSERT_TRUE(Click("HostVideoSkip", &why)) << why;
    EXPECT_TRUE(Click("GameButton", &why)) << why;
    EXPECT_EQ(gameClicks, 1);
}

TEST_F(DesktopOverlay, ANewVideoCallStartsTheCountdownAgain) {
    Frames(1);
    host.Call("PlayVideo", {});
    Frames(8);
    host.Call("PlayVideo", {});
    Frames(1);
    ASSERT_NE(overlay.Video(), nullptr);
    EXPECT_FALSE(overlay.Video()->Finished());
    EXPECT_EQ(TextOf("HostVideoCountdown"), "Reward in 1 s");
    // With the frame above, the second call has now run 13 frames or 1.3 s, so its countdown is
    // over and Close will accept the click.
    Frames(12);
    EXPECT_TRUE(Heard().empty()) << "the first call was replaced, the second waits for Close";
    ASSERT_TRUE(Click("HostVideoClose"));
    Frames(2);
    EXPECT_EQ(Heard(), std::vector<std::string>{"VideoWatched"}) << "one answer, for the second call";
}

TEST_F(DesktopOverlay, TextsFollowTheLanguage) {
    for (bool chinese : {false, true}) {
        SCOPED_TRACE(chinese ? "zh" : "en");
        overlay.SetChinese(chinese);
        host.Call("PlayVideo", {});
        Frames(1);
        const HostOverlayTexts& texts = HostOverlayTexts::For(chinese);
        EXPECT_EQ(TextOf("HostVideoTitle"), texts.videoTitle);
        EXPECT_EQ(TextOf("HostVideoSkipLabel"), texts.skip);
        // Skipping takes this pass's panel away, so the next language gets a panel of its own and
        // not one with texts already set.
        ASSERT_TRUE(Click("HostVideoSkip"));
    }
    EXPECT_NE(HostOverlayTexts::For(true).privacyBody, HostOverlayTexts::For(false).privacyBody);
}

TEST_F(DesktopOverlay, InterstitialClosesByItselfOrAtATap) {
    struct Case {
        // With the frame run right after the call, 29 more make 30 frames or 3.0 s with the
        // interstitial still up; the two frames that follow must take it down. The count is the
        // same at time scale 0, so its life does not depend on game time.
        const char* what;
        float timeScale;
        bool tap;
        int framesOpen;  // frames after the call it is still up
    };
    for (const Case& c :
         {Case{"by itself", 1, false, 29}, Case{"paused game", 0, false, 29}, Case{"tapped", 1, true, 0}}) {
        SCOPED_TRACE(c.what);
        engine.GetClock().SetTimeScale(c.timeScale);
        host.Call("ShowAd", {});
        Frames(1);
        ASSERT_NE(overlay.Interstitial(), nullptr);
        if (c.tap) {
            ASSERT_TRUE(Click("HostInterstitial"));
        }
        // Click has already run two frames, so they are taken off here. For the tapped case that
        // gives 0 - 2 = -2, and the loop in Frames then runs nothing.
        Frames(c.framesOpen - (c.tap ? 2 : 0));
        EXPECT_EQ(overlay.Interstitial() != nullptr, !c.tap);
        Frames(2);
        EXPECT_EQ(overlay.Interstitial(), nullptr);
        EXPECT_TRUE(bridge.heard.empty()) << "an interstitial answers nothing";
    }
    engine.GetClock().SetTimeScale(1);
}

TEST_F(DesktopOverlay, BannerComesAndGoesAndLeavesTheGameItsTaps) {
    host.Call("Banner", {"1"});
    Frames(1);
    EXPECT_TRUE(overlay.BannerShowing());
    RectTransform* banner = GameObject::Find("HostBanner")->GetComponent<RectTransform>();
    // Screen rectangles count y from the bottom edge, so 0 means the banner sits on that edge. The
    // game's button, 200 high in the middle of a 1920 high screen, stays clear of it.
    Rect area = banner->ScreenRect();
    EXPECT_NEAR(area.y, 0, 0.5f) << "at the bottom";
    EXPECT_NEAR(area.width, 1080, 0.5f) << "across the screen";
    EXPECT_TRUE(Click("GameButton"));
    EXPECT_EQ(gameClicks, 1);
    host.Call("HideBanner", {"1"});
    Frames(1);
    EXPECT_FALSE(overlay.BannerShowing());
}

TEST_F(DesktopOverlay, VibrationShakesTheMainCameraAndPutsItBack) {
    GameObject& eye = engine.GetScene().CreateObject("Eye");
    eye.SetTag("MainCamera");
    eye.AddComponent<Camera>();
    struct Case {
        const char* what;
        bool gameMovesCamera;
    };
    for (const Case& c : {Case{"still camera", false}, Case{"camera the game moves", true}}) {
        SCOPED_TRACE(c.what);
        Vector3 rest{1, 2, -3};
        eye.GetTransform().SetLocalPosition(rest);
        // The argument is in milliseconds: 500 lasts five frames of 0.1 s. The loop looks at four
        // of them, and the three frames after it carry the time to 0.7 s, past the end.
        host.Call("Buzz", {"500"});
        float farthest = 0;
        for (int frame = 0; frame < 4; ++frame) {
            // The game writes its position before the frame, as a moving camera would, so the
            // distance measured afterwards is the shake alone. From z = -3, four steps of 1 end at
            // z = 1, and the camera must come to rest there, not where the vibration began.
            if (c.gameMovesCamera) {
                rest += Vector3{0, 0, 1};
                eye.GetTransform().SetLocalPosition(rest);
            }
            Frames(1);
            float off = Vec3::Distance(eye.GetTransform().LocalPosition(), rest);
            EXPECT_LE(off, HostCameraShake::DefaultAmplitude * 1.5f);
            farthest = std::max(farthest, off);
        }
        EXPECT_GT(farthest, HostCameraShake::DefaultAmplitude * 0.1f) << "it did shake";
        Frames(3);
        EXPECT_EQ(eye.GetTransform().LocalPosition(), rest) << "back where the game put it";
        EXPECT_EQ(eye.GetComponent<HostCameraShake>(), nullptr) << "the shake took itself off";
    }
}

TEST_F(DesktopOverlay, VibrationWithoutACameraChangesNothing) {
    host.Call("Buzz", {"30"});
    // The fixture's scene has no camera, so the call has nothing to shake and must pass without
    // leaving a shake component on some other object.
    Frames(3);
    EXPECT_TRUE(FindObjectsOfType<HostCameraShake>().empty());
}

TEST_F(DesktopOverlay, PrivacyPageOpensOnceAndClosesWithItsButton) {
    host.Call("ShowPrivacy", {});
    // Both calls reach the overlay in the same frame, so the second has to find the page already
    // open rather than build another on top.
    host.Call("ShowPrivacy", {});
    Frames(1);
    ASSERT_NE(overlay.Privacy(), nullptr);
    EXPECT_EQ(FindObjectsOfType<HostPrivacyPanel>().size(), 1u);
    EXPECT_EQ(TextOf("HostPrivacyText"), HostOverlayTexts::For(false).privacyBody);
    std::string why;
    EXPECT_TRUE(Click("HostPrivacyClose", &why)) << why;
    EXPECT_EQ(overlay.Privacy(), nullptr);
}

TEST_F(DesktopOverlay, PrivacyTextScrollsByDragBetweenItsEnds) {
    HostOverlayTexts texts = HostOverlayTexts::For(false);
    // Each pass doubles the text, so six passes make 64 copies. This changes a local copy of the
    // texts, not the ones the overlay uses.
    for (int i = 0; i < 6; ++i) texts.privacyBody += "\n\n" + texts.privacyBody;  // far longer than the view
    GameObject& canvas = engine.GetScene().CreateObject("TopCanvas");
    canvas.AddComponent<Canvas>().sortingOrder = 5;
    // The page is opened directly on a canvas of the test's own, because a page opened by a host
    // call would show the usual short text.
    HostPrivacyPanel& page = HostPrivacyPanel::Open(canvas.GetTransform(), texts);
    Frames(1);
    ASSERT_GT(page.MaxScroll(), 1000.0f);
    float pixelsPerUnit = 1;  // a 1080-wide screen is the reference width
    struct Step {
        float dragY;  // screen pixels, up positive
        float scrollAfter;
    };
    float max = page.MaxScroll();
    // The steps build on each other: 0 + 300 = 300, then 300 - 100 = 200, then 200 - 500 would be
    // -300 and stops at 0, and the huge last drag stops at the maximum.
    for (const Step& step : {Step{300, 300}, Step{-100, 200}, Step{-500, 0}, Step{1e6f, max}}) {
        std::string error;
        ASSERT_TRUE(UiAutomation::Drag(0, step.dragY, 0.3f, error)) << error;
        // The drag is spread over 0.3 s, or three frames; six leave room for the release before
        // the scroll is read.
        Frames(6);
        EXPECT_NEAR(page.Scroll(), step.scrollAfter / pixelsPerUnit, 1.0f)
            << "after a drag of " << step.dragY;
    }
    RectTransform* text = GameObject::Find("TopCanvas/HostPrivacy/HostPrivacyView/HostPrivacyText")
                              ->GetComponent<RectTransform>();
    EXPECT_NEAR(text->AnchoredPosition().y, max, 1.0f) << "the text moved with the scroll";
}

TEST_F(DesktopOverlay, NothingShowsWhileHiddenOrForCallsMadeBeforeItWasShown) {
    overlay.SetShown(false);
    host.Call("PlayVideo", {});
    host.Call("Banner", {"1"});
    Frames(1);
    EXPECT_EQ(overlay.Video(), nullptr);
    EXPECT_FALSE(overlay.BannerShowing());
    // The calls above were made while the overlay was hidden. Showing it again must not replay
    // them, or an old banner would appear out of nowhere.
    host.CloseOverlay(false);
    overlay.SetShown(true);
    Frames(1);
    EXPECT_FALSE(overlay.BannerShowing()) << "the banner call came before";
    EXPECT_EQ(GameObject::Find("HostOverlay"), nullptr) << "nothing built for nothing";
}

// The host keeps only its latest calls; the overlay reads them by number, so neither a
// full record nor one cleared by a test loses the call that follows.
TEST_F(DesktopOverlay, ACallAfterAFullOrClearedRecordStillShows) {
    struct Case {
        const char* what;
        int callsBefore;  // vibrations in the frames before
        bool clear;
    } cases[] = {
        {"a record filled several times over", int(3 * HostCallRecord::DefaultCapacity + 7), false},
        {"a record cleared after more calls than follow", 5, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Taken anew for each case, because the total keeps growing over both cases and is not
        // reset by clearing the record.
        uint64_t before = host.Calls().Total();
        for (int i = 0; i < c.callsBefore; ++i) host.Call("Buzz", {"1"});
        Frames(2);
        if (c.clear) host.ClearCalls();
        host.Call("Banner", {"1"});
        Frames(1);
        EXPECT_TRUE(overlay.BannerShowing());
        // In the cleared case the total has risen by 5 + 1 = 6 while the record holds one call. A
        // reader that went by the record's size would think it had already seen that call.
        EXPECT_EQ(host.Calls().Total(), before + uint64_t(c.callsBefore) + 1);
        EXPECT_EQ(host.Calls().size(), c.clear ? 1u : HostCallRecord::DefaultCapacity);
        host.Call("HideBanner", {"1"});
        Frames(1);
        EXPECT_FALSE(overlay.BannerShowing());
    }
}

TEST_F(DesktopOverlay, TheOverlayOutlivesASceneChangeAndIsOnTop) {
    host.Call("Banner", {"1"});
    Frames(1);
    // Removes the scene's objects as a change of scene does; the overlay's own objects have to be
    // persistent for the banner to survive it.
    engine.GetScene().DestroyNonPersistent();
    Frames(1);
    EXPECT_TRUE(overlay.BannerShowing());
    host.Call("PlayVideo", {});
    Frames(1);
    EXPECT_NE(overlay.Video(), nullptr);
    const UiDrawList& drawn = engine.GetSystem<CanvasSystem>().DrawList();
    ASSERT_FALSE(drawn.items.empty());
    // Items are drawn in list order, so the last one lies on top and must belong to the overlay's
    // canvas.
    EXPECT_EQ(drawn.items.back().sortingOrder, DesktopHostOverlay::SortingOrder);
}
