#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/app/sdl/FramePacer.h"
#include "platform/app/sdl/FrameTimeOverlay.h"
#include "platform/app/sdl/GlFrontend.h"
#include "platform/app/sdl/KeySteering.h"
#include "platform/app/sdl/Letterbox.h"
#include "platform/app/sdl/SdlInput.h"
#include "platform/app/sdl/SdlWindow.h"

class Engine;
class GlRenderBackend;

// The windowed front end: real-time frames paced to the target rate (and the display's
// vsync), the window's events as the game's pointer and keys, the frame drawn by the GL
// back end into the letterboxed window, sound on the SDL device, the desktop host's
// overlays, and the debug keys (F3 frame times, F11 fullscreen, F12 screenshot).
//
// It joins an engine with Attach (the application does so right after making it, before
// the first scene, so sounds started there already play on the card); BeginFrame joins
// the current engine by itself if nobody did. When either the engine or the front end
// goes first, the engine is left with its null back ends and no dangling hook (GlFrontend).
class DesktopFrontend : public GlFrontend {
public:
    struct Options {
        int fps = 60;
        // Every frame then counts as 1/fps seconds, however long it took; the pacer still
        // keeps frames from coming faster than that.
        bool fixedFrameTime = false;
        SdlWindow::Options window;
        std::string dataDir;          // F12 screenshots go here
        std::string language = "en";  // of the host overlays' texts: "zh" or "en"
    };

    // nullptr with the reason in `error` when there is no window to draw in (no display,
    // no GL 3.3 context, a GL back end that does not build).
    static std::unique_ptr<DesktopFrontend> Create(const Options& options, std::string& error);
    ~DesktopFrontend() override;
    DesktopFrontend(const DesktopFrontend&) = delete;
    DesktopFrontend& operator=(const DesktopFrontend&) = delete;

    // Installs the GL back end, the sound card, the screenshot hook and the host overlays in
    // `engine`, and gives it the game area's size.
    void Attach(Engine& engine) override;

    float BeginFrame() override;
    // Present, then swap: the frame is on screen.
    bool EndFrame() override;
    // Copies the last frame into the window's game area, the bars black, without swapping.
    void Present();

    // A script's `key NAME`: the key goes down in the next frame and up in the one after,
    // as SDL events of the window, so the front end's own keys (F3, F11, F12) work from a
    // script as they do by hand. A name SDL does not know goes to the game's input only.
    bool PressKey(const std::string& name, std::string& error);

    // Where F12 saves: <data folder>/screenshot-<local date and time>.png (a number is added
    // when that name is taken).
    std::string NextScreenshotPath() const;

    SdlWindow& Window() { return *_window; }
    const Letterbox& GetLetterbox() const { return _letterbox; }
    KeySteering& Steering() { return _steering; }
    FrameTimeOverlay& FrameOverlay() { return _frameOverlay; }

private:
    explicit DesktopFrontend(const Options& options);
    void PumpEvents();
    void PushKey(int key, bool down);
    void ApplyLetterbox();
    void Detach();
    void EngineGone() override { _frameOverlay.Forget(); }

    Options _options;
    std::unique_ptr<SdlWindow> _window;
    FramePacer _pacer;
    KeySteering _steering;
    SdlInput _input{_steering};
    FrameTimeOverlay _frameOverlay;
    Letterbox _letterbox;
    bool _quit = false;
    bool _screenshotAsked = false;
    std::vector<int> _keysToRelease;  // SDL key codes a script pressed, up after the next pump
    std::function<bool(const std::string&, std::string&)> _gameKey;  // the key hook we took over
};
