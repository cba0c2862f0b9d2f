/*
 * Drives the desktop front end with SDL events on an offscreen window, then checks what reaches
 * the game, the devices and the window's pixels. Most tests take a world from WINDOW_WORLD, push
 * an event and run a frame, because the event is handled as part of that frame. A frame is
 * BeginFrame, which returns the frame time, then Engine::Frame with that time, then EndFrame,
 * which swaps the picture to the window. Tests that need other drivers or another order of
 * teardown create the front end themselves.
 */
#include <gtest/gtest.h>

#include <epoxy/gl.h>

#include <set>

#include "DesktopFrontendWorld.h"
#include "platform/app/AutomationHooks.h"
#include "platform/audio/Audio.h"
#include "platform/host/overlay/Overlay.h"
#include "platform/render/gl/Gl.h"

using windowtest::DesktopFrontendWorld;
using windowtest::ScopedEnv;
namespace fs = std::filesystem;

TEST(DesktopFrontend, OpensOnTheOffscreenDriverAndDrawsFramesWithSound) {
    WINDOW_WORLD(world);
    EXPECT_EQ(world.frontend->Window().DriverName(), "offscreen");
    EXPECT_STREQ(RenderSystem::Current().Backend().Name(), "gl");
    EXPECT_STREQ(AudioSystem::Current().Device().Name(), "sdl");
    EXPECT_TRUE(world.frontend->HasRenderer());
    EXPECT_TRUE(world.engine->GetSystem<DesktopHostOverlay>().Shown());
    // The first frame is written out in its three calls, and the helper runs three more, which
    // makes the four rendered frames expected below.
    float first = world.frontend->BeginFrame();
    EXPECT_GT(first, 0.0f);
    world.engine->Frame(first);
    EXPECT_TRUE(world.frontend->EndFrame());
    world.Frames(3);
    EXPECT_EQ(RenderSystem::Current().FramesRendered(), 4);
    EXPECT_EQ(Screen::Width(), 540);
    EXPECT_EQ(Screen::Height(), 960);
}

TEST(DesktopFrontend, TheGameAreaFollowsTheWindowSize) {
    WINDOW_WORLD(world);
    struct Case {
        int windowWidth, windowHeight;
        int gameWidth, gameHeight, offsetX, offsetY;
    };
    // The game keeps the 9:16 shape of 540 x 960 and sits in the middle of what is left. At 400 x
    // 400 the height limits it: 400 * 9 / 16 = 225 wide, and the 175 spare pixels halve to 87,
    // rounded down.
    for (const Case& c : {Case{540, 960, 540, 960, 0, 0}, Case{1080, 960, 540, 960, 270, 0},
                          Case{540, 1200, 540, 960, 0, 120}, Case{400, 400, 225, 400, 87, 0}}) {
        SCOPED_TRACE(testing::Message() << c.windowWidth << " x " << c.windowHeight);
        world.frontend->Window().Resize(c.windowWidth, c.windowHeight);
        // The new size is read only after a frame has run, since the game area is checked as that
        // frame left it.
        world.Frame();
        const Letterbox& box = world.frontend->GetLetterbox();
        EXPECT_EQ(box.DrawableWidth(), c.windowWidth);
        EXPECT_EQ(Screen::Width(), c.gameWidth);
        EXPECT_EQ(Screen::Height(), c.gameHeight);
        EXPECT_EQ(box.OffsetX(), c.offsetX);
        EXPECT_EQ(box.OffsetY(), c.offsetY);
        std::shared_ptr<Texture> shot = ScreenCapture::CaptureIntoTexture();
        EXPECT_EQ(shot->Width(), c.gameWidth) << "the frame is drawn at the game area's size";
    }
}

TEST(DesktopFrontend, WindowPointsReachTheGameAsGamePixels) {
    WINDOW_WORLD(world, 1080, 960);  // game 540 x 960 at x 270
    // Window y counts down from the top and game y counts up from the bottom: x is 540 - 270 = 270
    // and y is 960 - 240 = 720.
    world.MouseButton(true, 540, 240);
    world.Frame();
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_EQ(Vector2(Input::MousePosition()), (Vector2{270, 720}));
    // The release carries its own position, so the pointer moves without a separate motion event.
    // This point is the bottom right corner of the game area: 810 - 270 = 540 and 960 - 960 = 0.
    world.MouseButton(false, 810, 960);
    world.Frame();
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_EQ(Vector2(Input::MousePosition()), (Vector2{540, 0}));
}

TEST(DesktopFrontend, ATapCountsOnceWhenSdlAlsoSendsItsMouseEvents) {
    WINDOW_WORLD(world);
    Image& backdrop = world.Backdrop(Color::White);
    int clicks = 0;
    backdrop.GetGameObject().AddComponent<Button>().onClick.AddListener([&] { ++clicks; });
    world.Frame();
    // SDL_TOUCH_MOUSEID marks a mouse event that SDL made from a touch. Finger positions are
    // fractions of the window, so 0.5, 0.5 is the same point as 270, 480, and both pairs of events
    // land on the button.
    world.MouseButton(true, 270, 480, SDL_TOUCH_MOUSEID);
    world.Finger(SDL_FINGERDOWN, 0.5f, 0.5f);
    world.Frame();
    world.MouseButton(false, 270, 480, SDL_TOUCH_MOUSEID);
    world.Finger(SDL_FINGERUP, 0.5f, 0.5f);
    world.Frame();
    // One more frame, so that a second click arriving late would be counted too.
    world.Frame();
    EXPECT_EQ(clicks, 1);
}

TEST(DesktopFrontend, ArrowKeysDragTheVirtualPointerAndEscapeReachesTheGame) {
    WINDOW_WORLD(world);
    world.Key(true, SDLK_RIGHT);
    world.Frames(2);
    EXPECT_TRUE(Input::GetMouseButton(0));
    float x = Input::MousePosition().x;
    // The game is 540 wide, so 270 is its centre, where the virtual finger takes hold before it
    // moves right.
    EXPECT_GT(x, 270);
    // One frame more: frames run on real time, and on a loaded machine three could carry
    // the finger to the edge, where it takes hold at the centre again.
    world.Frame();
    EXPECT_GT(Input::MousePosition().x, x) << "it keeps moving while the key is held";
    world.Key(false, SDLK_RIGHT);
    world.Frame();
    EXPECT_FALSE(Input::GetMouseButton(0));

    // Escape does not press the pointer: it arrives under its name, down in the frame after its
    // press and no longer held in the frame after its release.
    world.Key(true, SDLK_ESCAPE);
    world.Frame();
    EXPECT_TRUE(Input::GetKeyDown("Escape"));
    world.Key(false, SDLK_ESCAPE);
    world.Frame();
    EXPECT_FALSE(Input::GetKey("Escape"));
}

namespace {

// Lists the pictures directly inside the folder, without going into subfolders. Searching
// backwards from position 0 can match only at the start of the name, so this is a prefix test. A
// folder that does not exist makes the iterator throw.
std::set<fs::path> Screenshots(const fs::path& folder) {
    std::set<fs::path> shots;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().filename().string().rfind("screenshot-", 0) == 0) shots.insert(entry.path());
    return shots;
}

}  // namespace

TEST(DesktopFrontend, ScreenshotsAreTheLastFrameAsPng) {
    WINDOW_WORLD(world);
    world.Backdrop({1, 0, 0, 1});
    world.Frame();
    // The folder may already hold pictures, so the test looks for what F12 added instead of
    // counting files.
    std::set<fs::path> before = Screenshots(world.DataFolder());
    world.Key(true, SDLK_F12);
    world.Frame();
    world.Key(false, SDLK_F12);
    std::vector<fs::path> shots;
    for (const fs::path& shot : Screenshots(world.DataFolder()))
        if (!before.count(shot)) shots.push_back(shot);
    ASSERT_EQ(shots.size(), 1u) << "F12 saves one picture into the data folder";
    EXPECT_EQ(shots[0].extension(), ".png");

    std::string scripted = (world.DataFolder() / "scripted.png").string();
    std::string error;
    // The automation hook is the second way to the same picture: it takes the path from its caller
    // and reports failure through its result and the error text.
    ASSERT_TRUE(world.engine->GetSystem<AutomationHooks>().screenshot(scripted, error)) << error;
    for (const fs::path& path : {shots[0], fs::path(scripted)}) {
        SCOPED_TRACE(path.filename().string());
        Texture picture = ReadPng(path.string(), &error);
        ASSERT_EQ(picture.Width(), 540) << error;
        ASSERT_EQ(picture.Height(), 960);
        Color middle = picture.GetPixel(270, 480);
        EXPECT_GT(middle.r, 0.9f);
        EXPECT_LT(middle.g, 0.1f);
    }
    EXPECT_NE(world.frontend->NextScreenshotPath(), shots[0].string())
        << "the next one does not overwrite it";
    // A path that cannot be written has to come back as false with a message, not as an exception.
    EXPECT_FALSE(world.engine->GetSystem<AutomationHooks>().screenshot("/no/such/folder/x.png", error));
    EXPECT_FALSE(error.empty());
}

TEST(DesktopFrontend, TheFrameFillsTheGameAreaAndTheBarsAreBlack) {
    WINDOW_WORLD(world, 1080, 960);
    world.Backdrop({0, 1, 0, 1});
    world.Frame();
    ASSERT_NE(world.frontend->Backend(), nullptr);
    world.frontend->Present();  // what EndFrame shows, before the swap makes it unreadable
    // Reads framebuffer 0, the window itself, and not the game's own picture, which has no bars.
    // OpenGL counts y from the bottom, which makes no difference here because the bars run the
    // full height.
    auto windowPixel = [](int x, int y) {
        unsigned char rgba[4] = {};
        glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
        glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
        return std::array<int, 3>{rgba[0], rgba[1], rgba[2]};
    };
    EXPECT_EQ(windowPixel(100, 480), (std::array<int, 3>{0, 0, 0})) << "left bar";
    EXPECT_EQ(windowPixel(1000, 480), (std::array<int, 3>{0, 0, 0})) << "right bar";
    // The game covers x 270 to 809, so 280 and 800 lie ten pixels or so inside its edges, where a
    // wrong offset would show black.
    EXPECT_EQ(windowPixel(280, 480), (std::array<int, 3>{0, 255, 0})) << "the game's left edge";
    EXPECT_EQ(windowPixel(800, 480), (std::array<int, 3>{0, 255, 0})) << "the game's right edge";
}

TEST(DesktopFrontend, F3TogglesTheFrameTimeOverlay) {
    WINDOW_WORLD(world);
    // Starts from a known state, because F3 flips whatever is set.
    world.frontend->FrameOverlay().SetVisible(false);
    size_t recorded = world.frontend->FrameOverlay().FrameMilliseconds().size();
    world.Key(true, SDLK_F3);
    world.Frames(2);
    EXPECT_TRUE(world.frontend->FrameOverlay().Visible());
    EXPECT_NE(GameObject::Find("FrameTimeOverlay"), nullptr);
    // The history stops growing at FrameCount, so two more frames add two entries only while there
    // is room.
    EXPECT_EQ(world.frontend->FrameOverlay().FrameMilliseconds().size(),
              std::min<size_t>(recorded + 2, FrameTimeOverlay::FrameCount));
    // The release and the new press are handled in one frame, and the press still counts as a
    // second toggle.
    world.Key(false, SDLK_F3);
    world.Key(true, SDLK_F3);
    world.Frame();
    EXPECT_FALSE(world.frontend->FrameOverlay().Visible());
    EXPECT_EQ(GameObject::Find("FrameTimeOverlay"), nullptr);
}

TEST(DesktopFrontend, ClosingTheWindowEndsTheRun) {
    WINDOW_WORLD(world);
    EXPECT_TRUE(world.Frame());
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    world.Push(quit);
    // The frame that meets the quit event is the one that reports the end of the run.
    EXPECT_FALSE(world.Frame());
}

TEST(DesktopFrontend, NoSoundCardIsNoSoundAndNoError) {
    windowtest::HeadlessDrivers drivers;
    ScopedEnv noCard("SDL_AUDIODRIVER", "no-such-driver");
    DesktopFrontend::Options options;
    std::string error;
    // Capturing starts before Create, so messages from both Create and Attach are in the text.
    LogCapture capture;
    auto frontend = DesktopFrontend::Create(options, error);
    ASSERT_TRUE(frontend) << error;
    Engine engine;
    frontend->Attach(engine);
    std::string said = capture.Text();
    EXPECT_STREQ(AudioSystem::Current().Device().Name(), "null");
    EXPECT_NE(said.find("no sound"), std::string::npos) << said;
    // Leaving out the first letter matches both "Error" and "error".
    EXPECT_EQ(said.find("rror"), std::string::npos) << said;
}

TEST(DesktopFrontend, TheFrontEndMayGoBeforeItsEngine) {
    windowtest::HeadlessDrivers drivers;
    std::string error;
    LogCapture quiet;
    std::unique_ptr<DesktopFrontend> frontend = DesktopFrontend::Create({}, error);
    ASSERT_TRUE(frontend) << error;
    Engine engine;
    frontend->Attach(engine);
    engine.Frame(frontend->BeginFrame());
    // The engine is declared after the front end and would be destroyed first, so the reset is
    // what brings about the opposite order. The engine must then hold null devices and no
    // screenshot hook, since those it had belonged to the front end.
    frontend.reset();  // the engine keeps running headless
    EXPECT_STREQ(RenderSystem::Current().Backend().Name(), "null");
    EXPECT_STREQ(AudioSystem::Current().Device().Name(), "null");
    EXPECT_FALSE(engine.GetSystem<AutomationHooks>().screenshot);
    EXPECT_FALSE(engine.GetSystem<DesktopHostOverlay>().Shown());
    engine.Frame(0.01f);
}

TEST(DesktopFrontend, AfterItsEngineGoesItJoinsTheNextOne) {
    WINDOW_WORLD(world);
    world.Frame();
    world.engine.reset();
    EXPECT_EQ(world.frontend->Backend(), nullptr);
    // With no engine there is nothing to run between these two calls, yet the window must go on
    // and only saving a picture fails.
    world.frontend->BeginFrame();
    EXPECT_TRUE(world.frontend->EndFrame());
    std::string error;
    EXPECT_FALSE(world.frontend->SaveScreenshot((world.DataFolder() / "x.png").string(), error));
    world.engine = std::make_unique<Engine>();
    world.Frame();  // joins the new current engine by itself
    EXPECT_STREQ(RenderSystem::Current().Backend().Name(), "gl");
    EXPECT_STREQ(AudioSystem::Current().Device().Name(), "sdl");
    EXPECT_TRUE(world.frontend->SaveScreenshot((world.DataFolder() / "y.png").string(), error)) << error;
}

TEST(DesktopFrontend, NoDisplayIsRefusedUnlessTheRunOnlySavesPictures) {
    // With no driver named and neither X nor Wayland to be found, SDL has no display to open. The
    // dummy audio driver keeps sound out of the outcome.
    ScopedEnv noDriver("SDL_VIDEODRIVER", std::nullopt);
    ScopedEnv noX("DISPLAY", std::nullopt);
    ScopedEnv noWayland("WAYLAND_DISPLAY", std::nullopt);
    ScopedEnv audio("SDL_AUDIODRIVER", "dummy");
    LogCapture quiet;
    for (bool picturesOnly : {false, true}) {
        SCOPED_TRACE(picturesOnly ? "saving pictures" : "playing");
        DesktopFrontend::Options options;
        // This option alone separates the two cases: with it the window falls back to the
        // offscreen driver, without it creation fails and the message points to --headless.
        options.window.offscreenAllowed = picturesOnly;
        std::string error;
        auto frontend = DesktopFrontend::Create(options, error);
        if (picturesOnly) {
            ASSERT_TRUE(frontend) << error;
            EXPECT_EQ(frontend->Window().DriverName(), "offscreen");
        } else {
            EXPECT_FALSE(frontend);
            EXPECT_NE(error.find("no display"), std::string::npos) << error;
            EXPECT_NE(error.find("--headless"), std::string::npos) << error;
        }
    }
}

// A capture right after the swap is the frame just drawn, never the one before: every frame
// here changes the whole picture's colour under a page of text (enough drawing that the
// software rasteriser is still busy with it when the capture comes).
TEST(DesktopFrontend, ACaptureAfterTheSwapShowsTheFrameJustDrawn) {
    WINDOW_WORLD(world);
    Image& backdrop = world.Backdrop({0, 0, 0, 1});
    GameObject& page = world.engine->GetScene().CreateObject("Page", &backdrop.GetTransform());
    auto& rect = page.AddComponent<RectTransform>();
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({1, 1});
    // With anchors at the corners, a size of -40 leaves a margin of 20 pixels on each side, which
    // keeps the text away from the pixel read below.
    rect.SetSizeDelta({-40, -40});
    Text& text = page.AddComponent<Text>();
    std::string words;
    for (int i = 0; i < 60; ++i) words += "Every line of this page is drawn again in every frame. ";
    text.text = words;
    text.fontSize = 40;
    text.color = {0.5f, 0.5f, 0.5f, 1};
    // Red and blue differ by a full 1 in two channels, far above the 0.05 tolerance, so the
    // previous frame's colour cannot pass for the current one.
    const Color colours[] = {{1, 0, 0, 1}, {0, 0, 1, 1}};
    int stale = 0;
    for (int frame = 0; frame < 40; ++frame) {
        Color want = colours[frame % 2];
        backdrop.color = want;
        world.Frame();
        std::shared_ptr<Texture> shot = ScreenCapture::CaptureIntoTexture();
        Color seen = shot->GetPixel(2, 2);  // the corner, clear of the text
        if (std::abs(seen.r - want.r) > 0.05f || std::abs(seen.b - want.b) > 0.05f) ++stale;
    }
    EXPECT_EQ(stale, 0) << "captures that showed another frame than the one just drawn";
}

// With a fixed frame time a slow frame still counts as one 1/fps step of the game's clock
// (and script waits count frames); without it the clock follows the real time taken.
TEST(DesktopFrontend, AFixedFrameTimeIgnoresHowLongAFrameReallyTook) {
    WINDOW_WORLD(world);
    world.Frame();
    world.frontend->SetFixedFrameTime(true);
    ASSERT_EQ(world.frontend->FixedFrameRate(), 200) << "the shared window's rate";
    // 60 ms is twelve times the 5 ms step of 200 fps, so real time leaking into the fixed step
    // would be plain to see.
    SDL_Delay(60);
    float fixed = world.frontend->BeginFrame();
    world.engine->Frame(fixed);
    world.frontend->EndFrame();
    world.frontend->SetFixedFrameTime(false);
    EXPECT_FALSE(world.frontend->FixedFrameRate().has_value());
    SDL_Delay(60);
    float real = world.frontend->BeginFrame();
    world.engine->Frame(real);
    world.frontend->EndFrame();
    EXPECT_EQ(fixed, 1.0f / 200);
    // One frame from the helper and two written out by hand.
    EXPECT_EQ(world.engine->GetClock().FrameCount(), 3);
    // A millisecond under the 60 ms delay allows for timer rounding. There is no upper limit,
    // because a loaded machine may take longer.
    EXPECT_GE(real, 0.059f) << "the real time of a slow frame";
}
