#include <algorithm>
#include <functional>

#include "ads/Ads.h"
#include "game/GameFixture.h"
#include "platform/host/Host.h"
#include "platform/host/overlay/Overlay.h"
#include "platform/log/Log.h"
#include "platform/render/Render.h"
#include "platform/ui/UI.h"

namespace {

constexpr float Dt = 0.05f;

// The game's bridge calling the desktop host with its overlay shown, as in a window; the
// overlay is drawn into the canvas draw list, which the window's back end paints.
class HostOverlayFromTheGame : public GameFixture {
protected:
    DesktopHost host;
    LogCapture quiet;  // the bridge and the desktop host log every call
    GameObject& camera = Create("Main Camera");

    HostOverlayFromTheGame() {
        Screen::SetSize(540, 960);
        Host::SetCurrent(&host);
        camera.SetTag("MainCamera");
        camera.AddComponent<Camera>();
        camera.GetTransform().SetLocalPosition({0, 8, -6});
        DesktopHostOverlay::Current().SetShown(true);  // what the window front end does
        Frames(1, Dt);
    }
    ~HostOverlayFromTheGame() override { Host::SetCurrent(nullptr); }

    bool Drawn(const std::string& objectName) {
        for (const UiDrawItem& item : engine.GetSystem<CanvasSystem>().DrawList().items)
            if (item.objectName == objectName) return true;
        return false;
    }
};

}  // namespace

TEST_F(HostOverlayFromTheGame, EachCallOfTheGameShowsItsOverlayUntilItGoes) {
    struct Case {
        const char* what;
        std::function<void()> show;
        const char* drawn;
        std::function<void()> close;  // none: it goes by itself within `framesToGo`
        int framesToGo;
    };
    const Case cases[] = {
        {"interstitial", [] { DunmarAdsManager::ShowChaPing(); }, "HostInterstitial", nullptr,
         int(HostInterstitialPanel::DefaultSeconds / Dt) + 2},
        {"banner", [] { DunmarAdsManager::ShowBanner(1); }, "HostBanner",
         [] { DunmarAdsManager::CloseBanner(1); }, 1},
        {"privacy page", [] { Ostrel::show_privacy_agreement(); }, "HostPrivacy",
         [] {
             std::string error;
             EXPECT_TRUE(UiAutomation::Click("HostPrivacyClose", error)) << error;
         },
         2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.show();
        Frames(1, Dt);
        EXPECT_TRUE(Drawn(c.drawn)) << "the overlay is drawn in the frame of the call";
        Frames(5, Dt);
        ASSERT_TRUE(Drawn(c.drawn)) << "and stays up";
        if (c.close) c.close();
        Frames(c.framesToGo, Dt);
        EXPECT_FALSE(Drawn(c.drawn));
    }
}

TEST_F(HostOverlayFromTheGame, TheVibrationShakesTheCameraForItsMillisecondsThenPutsItBack) {
    Vector3 rest = camera.GetTransform().LocalPosition();
    DunmarAdsManager::Instance()->CreateVibrator(100);  // what GameManger::OnShock sends, longer
    float farthest = 0;
    for (int frame = 0; frame < 4; ++frame) {
        Frames(1, 0.02f);
        farthest = std::max(farthest, Vec3::Distance(camera.GetTransform().LocalPosition(), rest));
    }
    EXPECT_GT(farthest, HostCameraShake::DefaultAmplitude * 0.1f) << "the camera trembles";
    EXPECT_LE(farthest, HostCameraShake::DefaultAmplitude * 1.5f);
    Frames(6, 0.02f);  // 200 ms of unscaled time in all: past the 100 ms
    EXPECT_EQ(camera.GetTransform().LocalPosition(), rest);
    EXPECT_EQ(camera.GetComponent<HostCameraShake>(), nullptr);
}

TEST_F(HostOverlayFromTheGame, AHeadlessRunMakesNoOverlay) {
    Engine headless;  // no front end made an overlay in it
    DunmarAdsManager::ShowBanner(1);
    headless.Frame(Dt);
    EXPECT_EQ(headless.FindSystem<DesktopHostOverlay>(), nullptr);
    EXPECT_EQ(GameObject::Find("HostOverlay"), nullptr);
}
