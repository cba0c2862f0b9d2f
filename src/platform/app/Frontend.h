#pragma once
#include <memory>
#include <string>

struct AppSettings;

// Where frames come from and go to. The headless front end runs fixed-length frames as
// fast as the CPU allows and shows nothing; a windowed front end (a later back end) will
// measure real frame times, pump window and input events and present each frame. The
// application only talks to this interface, so a new back end plugs in at Create().
class Frontend {
public:
    virtual ~Frontend() = default;

    // The unscaled length in seconds of the frame about to run.
    virtual float BeginFrame() = 0;
    // After the engine's frame: show it. False when the player closed the window.
    virtual bool EndFrame() = 0;
    // Screenshots need something that draws.
    virtual bool HasRenderer() const = 0;

    // The front end the settings ask for, or nullptr with the reason in `error`.
    static std::unique_ptr<Frontend> Create(const AppSettings& settings, std::string& error);
};
