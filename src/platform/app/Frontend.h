#pragma once
#include <memory>
#include <optional>
#include <string>

struct AppSettings;
class Engine;

// Where frames come from and go to. The headless front end runs fixed-length frames as
// fast as the CPU allows and shows nothing; the windowed one (sdl/DesktopFrontend)
// measures real frame times, pumps window and input events and presents each frame. The
// application only talks to this interface, so a new back end plugs in at Create().
class Frontend {
public:
    virtual ~Frontend() = default;

    // Joins a freshly made engine before its first scene, so that what the scene sets up
    // already draws and sounds through this front end. Nothing to join headless.
    virtual void Attach(Engine& engine) { (void)engine; }

    // The unscaled length in seconds of the frame about to run.
    virtual float BeginFrame() = 0;
    // After the engine's frame: show it. False when the player closed the window.
    virtual bool EndFrame() = 0;
    // Screenshots need something that draws.
    virtual bool HasRenderer() const = 0;
    // The frame rate when every frame lasts exactly 1/rate seconds (headless); none when
    // frames take what the machine and the display give them (a window).
    virtual std::optional<int> FixedFrameRate() const { return std::nullopt; }

    // The front end the settings ask for, or nullptr with the reason in `error`.
    static std::unique_ptr<Frontend> Create(const AppSettings& settings, std::string& error);
};
