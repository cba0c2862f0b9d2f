/*
 * Checks the host overlay by the pixels that a real window draws, on the shared offscreen front
 * end. Each test calls the desktop host by a method name, runs whole application frames and reads
 * the picture back through ScreenCapture. Time here is real time, so waits are loops with a
 * deadline and not fixed frame counts. Each overlay must be gone before the next is called, since
 * the checks compare against the plain green picture beneath.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>

#include "DesktopFrontendWorld.h"
#include "platform/host/Host.h"
#include "platform/host/overlay/Overlay.h"
#include "platform/render/Render.h"

using windowtest::DesktopFrontendWorld;

namespace {

// A game in the window: the desktop host current, the overlay told the game's method
// names (as the game's bridge does), and a green picture under it all.
class HostOverlayWindow : public testing::Test {
protected:
    LogCapture quiet;  // the window and the desktop host say what they do
    DesktopFrontendWorld world;
    DesktopHost host{1.0f};

    void SetUp() override {
        // Stops before anything touches the engine, which is null when no window could be made;
        // after a fatal failure here the test body is not run.
        ASSERT_TRUE(world.Ready()) << world.error;
        Host::SetCurrent(&host);
        DesktopHostOverlay& overlay = DesktopHostOverlay::Current();
        overlay.SetMethods(
            {"ShowChaPing", "ShowBanner", "VisableBanner", "createVibrator", "show_privacy_agreement"});
        overlay.SetInterstitialSeconds(0.4f);
        world.Backdrop(Green);
        world.Frame();
    }
    // Runs before the fixture's members are destroyed, so the current host is cleared while the
    // object is still alive.
    void TearDown() override { Host::SetCurrent(nullptr); }

    // The picture of the last frame, as F12 saves it.
    static Color Pixel(int x, int yFromTop) {
        std::shared_ptr<Texture> shot = ScreenCapture::CaptureIntoTexture();
        // Texture rows count from the bottom, while the tests give y from the top: in the 960 high
        // picture, y = 950 reads row 960 - 1 - 950 = 9.
        return shot->GetPixel(x, shot->Height() - 1 - yFromTop);
    }
    // Frames (real time in a window) until `done`, for at most `seconds`.
    bool FramesUntil(const std::function<bool()>& done, double seconds) {
        // The condition is tested before each frame and once more for the result, so one that
        // already holds runs no frame, and a condition must bear being asked again after it came
        // true.
        auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!done() && std::chrono::steady_clock::now() < end) world.Frame();
        return done();
    }

    static constexpr Color Green{0, 1, 0, 1};
};

// A colour may be off by just under 0.03 in each channel, about 7 steps of 255, which absorbs
// rounding to bytes. Alpha is not compared.
bool Near(Color a, Color b) {
    return std::abs(a.r - b.r) < 0.03f && std::abs(a.g - b.g) < 0.03f && std::abs(a.b - b.b) < 0.03f;
}

}  // namespace

TEST_F(HostOverlayWindow, EachOverlayIsOnScreenUntilItGoes) {
    DesktopHostOverlay& overlay = DesktopHostOverlay::Current();
    struct Case {
        const char* what;
        const char* method;
        int x, y;     // a pixel it covers, from the top left of the 540 x 960 picture
        Color shown;  // its colour there
        std::function<void()> close;
        std::function<bool()> gone;
    };
    const Case cases[] = {
        {"privacy page: its title bar",
         "show_privacy_agreement",
         20,
         20,
         {0.16f, 0.2f, 0.28f, 1},
         [] {
             std::string error;
             EXPECT_TRUE(UiAutomation::Click("HostPrivacyClose", error)) << error;
         },
         [&] { return overlay.Privacy() == nullptr; }},
        {"interstitial: its backdrop",
         "ShowChaPing",
         20,
         480,
         {0.12f, 0.16f, 0.3f, 1},
         nullptr,
         [&] { return overlay.Interstitial() == nullptr; }},
        {"banner: the strip at the bottom, nearly opaque over the green",
         "ShowBanner",
         20,
         950,
         {0.91f, 0.96f, 0.93f, 1},
         [this] { host.Call("VisableBanner", {"1"}); },
         [&] { return !overlay.BannerShowing(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        host.Call(c.method, {"1"});
        world.Frame();
        Color seen = Pixel(c.x, c.y);
        EXPECT_TRUE(Near(seen, c.shown))
            << "drawn in the frame of the call; seen " << seen.r << " " << seen.g << " " << seen.b;
        // Only the banner's sample point lies below y = 900, so this picks out the banner, which
        // must leave the top of the picture green.
        EXPECT_TRUE(Near(Pixel(270, 20), c.y > 900 ? Green : c.shown))
            << "the pages cover the top too; the banner leaves the game above it";
        // The interstitial has no close step and goes by its own timer. The privacy page's click
        // is only started here; the frames of the wait below carry it out.
        if (c.close) c.close();
        ASSERT_TRUE(FramesUntil(c.gone, 5));
        world.Frames(2);
        EXPECT_TRUE(Near(Pixel(c.x, c.y), Green)) << "the game is seen again";
    }
}

TEST_F(HostOverlayWindow, VibrationShakesThePictureThenItIsAsBefore) {
    GameObject& eye = world.engine->GetScene().CreateObject("Main Camera");
    eye.SetTag("MainCamera");
    eye.GetTransform().SetPosition({0, 1, -4});
    eye.AddComponent<Camera>().backgroundColor = {0.1f, 0.1f, 0.1f, 1};
    GameObject& box = world.engine->GetScene().CreateObject("Box");
    box.GetTransform().SetPosition({0, 1, 0});
    box.AddComponent<MeshFilter>().SetMesh(Meshes::Get("box"));
    auto material = std::make_shared<Material>(ShaderKind::Unlit);
    material->SetColor({1, 0, 0, 1});
    box.AddComponent<MeshRenderer>().SetSharedMaterial(MaterialRef(material));
    // The green picture covers the whole screen and would hide the box, so no movement of the
    // camera could be seen.
    GameObject::Find("TestCanvas")->SetActive(false);  // the scene alone
    world.Frames(2);
    auto picture = [] { return ScreenCapture::CaptureIntoTexture()->Pixels(); };
    std::vector<uint8_t> rest = picture();

    host.Call("createVibrator", {"400"});
    bool moved = false;
    // Watches for 0.35 s of the 0.4 s vibration. Once one picture has differed, `moved` stays true
    // and no further capture is made.
    FramesUntil([&] { return moved = moved || picture() != rest; }, 0.35);
    EXPECT_TRUE(moved) << "the box's edges tremble while the vibration lasts";
    ASSERT_TRUE(FramesUntil([&] { return FindObjectsOfType<HostCameraShake>().empty(); }, 5));
    // One more frame draws the scene with the camera back in place, so the picture compared does
    // not come from the shake's last frame.
    world.Frame();
    EXPECT_EQ(picture(), rest) << "afterwards the picture is the one before, pixel for pixel";
}
