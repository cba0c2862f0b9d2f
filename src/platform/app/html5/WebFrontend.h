#pragma once
#include <memory>
#include <string>

#include "platform/app/html5/WebCanvas.h"
#include "platform/app/html5/WebInput.h"
#include "platform/app/sdl/GlFrontend.h"
#include "platform/app/sdl/KeySteering.h"
#include "platform/app/sdl/Letterbox.h"

// The browser page's front end: the browser's display frames (it calls the application
// once a repaint; each frame is the real time since the last, or 1/fps with a fixed frame
// time), the canvas's mouse, touch and keys as the game's pointer and keys, the frame
// drawn by the GL back end (ES 3.0 on WebGL 2) into the letterboxed canvas, and the
// desktop host's overlays. Screenshots are PNG files in the page's memory file system,
// where the page can read them. As on the desktop, whichever of the engine and the front
// end goes first leaves the other with nothing dangling (GlFrontend).
class WebFrontend : public GlFrontend {
public:
    struct Options {
        int fps = 60;
        bool fixedFrameTime = false;
        std::string canvas = "#canvas";
        std::string language = "en";  // of the host overlays' texts: "zh" or "en"
    };

    // nullptr with the reason in `error` when the browser gives no WebGL 2 context or the
    // GL back end does not build there.
    static std::unique_ptr<WebFrontend> Create(const Options& options, std::string& error);
    ~WebFrontend() override;

    void Attach(Engine& engine) override;
    float BeginFrame() override;
    // Copies the frame into the canvas; the browser shows it when the step returns.
    bool EndFrame() override;

private:
    // Gives the engine the null sound device back (when it still has the page's), then leaves it.
    void Detach();
    explicit WebFrontend(const Options& options);
    void ApplyLetterbox();

    Options _options;
    std::unique_ptr<WebCanvas> _canvas;
    KeySteering _steering;
    WebInput _input{_steering};
    Letterbox _letterbox;
    double _lastFrameMs = 0;  // the browser's clock at the last BeginFrame, 0 before the first
};
