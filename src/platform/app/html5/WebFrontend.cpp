/*
 * Runs the game's frames in a browser page. Create opens the canvas, then the GL back end in its
 * context, then the input listeners. BeginFrame joins the current engine if it is a new one,
 * measures the time since the last frame, fits the letterbox and feeds the waiting input through
 * it. EndFrame copies the picture into that same letterbox, so pointer positions and picture agree
 * within a frame.
 */
#include "platform/app/html5/WebFrontend.h"

#include <emscripten/emscripten.h>

#include <algorithm>

#include "platform/audio/AudioSystem.h"
#include "platform/audio/NullAudioDevice.h"
#include "platform/audio/web/WebAudioDevice.h"
#include "platform/core/Engine.h"
#include "platform/log/Log.h"
#include "platform/render/gl/GlRenderBackend.h"

WebFrontend::WebFrontend(const Options& options)
    : GlFrontend(options.fps, options.fixedFrameTime, options.language, "canvas"), _options(options) {}

std::unique_ptr<WebFrontend> WebFrontend::Create(const Options& options, std::string& error) {
    std::unique_ptr<WebFrontend> frontend(new WebFrontend(options));
    frontend->_canvas = WebCanvas::Open(options.canvas, error);
    if (!frontend->_canvas) return nullptr;
    // The canvas must be open by now: the back end makes its GL objects in the context that Open
    // left current.
    frontend->_spareBackend = std::make_unique<GlRenderBackend>();
    if (!frontend->_spareBackend->Ready()) {
        error = "the WebGL 2 back end does not start: " + frontend->_spareBackend->Error();
        return nullptr;
    }
    frontend->_letterbox = frontend->_canvas->Fit();
    frontend->_input.Listen(options.canvas);
    Log::Info(Log::Str("canvas ", options.canvas, ": ", frontend->_letterbox.DrawableWidth(), " x ",
                       frontend->_letterbox.DrawableHeight(), ", ", frontend->_canvas->Renderer()));
    return frontend;
}

// This also runs when Create gives up halfway; Detach then finds no engine and returns.
// `_spareBackend` belongs to the base class and would otherwise outlive `_canvas`, hence the reset
// by hand.
WebFrontend::~WebFrontend() {
    Detach();
    _spareBackend.reset();  // its GL objects go while the canvas's context is still there
}

void WebFrontend::Detach() {
    if (!_engine) return;
    AudioSystem& audio = _engine->GetSystem<AudioSystem>();
    // Only the page's own sound device is replaced; one that somebody else has set stays.
    if (dynamic_cast<WebAudioDevice*>(&audio.Device())) audio.SetDevice(std::make_unique<NullAudioDevice>());
    Leave();
}

void WebFrontend::Attach(Engine& engine) {
    if (_engine == &engine) return;
    Detach();
    // Events still queued were meant for the last engine and must not reach this one.
    _input.Forget();
    _letterbox = _canvas->Fit();
    Join(engine, _letterbox.GameWidth(), _letterbox.GameHeight());
    std::string why;
    if (auto device = WebAudioDevice::Open(why))
        engine.GetSystem<AudioSystem>().SetDevice(std::move(device));
    else
        Log::Info("no sound: " + why);
}

float WebFrontend::BeginFrame() {
    if (Engine* current = Engine::CurrentOrNull(); current && current != _engine) Attach(*current);
    double now = emscripten_get_now();
    float first = 1.0f / float(std::max(_options.fps, 1));  // nothing to measure yet
    // The clock is in milliseconds: 1000 and then 1020 give 0.02 s. The first frame has no
    // predecessor and counts as 1/fps, with fps held to at least 1 so the division is sound.
    float real = _lastFrameMs > 0 ? float((now - _lastFrameMs) / 1000.0) : first;
    _lastFrameMs = now;
    FrameBegan();
    float dt = FrameSeconds(real);
    // The letterbox is refreshed before the input is pumped, so events are placed by the canvas's
    // present size.
    ApplyLetterbox();
    if (!_engine) return dt;
    _input.Pump(_letterbox, DragThreshold());
    Vector2 screen{float(_letterbox.GameWidth()), float(_letterbox.GameHeight())};
    _steering.Step(dt, screen, DragThreshold(), _input.PointerHeld());
    return dt;
}

void WebFrontend::ApplyLetterbox() {
    _letterbox = _canvas->Fit();
    FollowGameSize(_letterbox.GameWidth(), _letterbox.GameHeight());
}

bool WebFrontend::EndFrame() {
    if (GlRenderBackend* backend = Backend())
        backend->Present(_letterbox.OffsetX(), _letterbox.OffsetY(), _letterbox.GameWidth(),
                         _letterbox.GameHeight());
    FrameEnded();
    return true;  // a page is never closed from inside: the tab goes, and the run with it
}
