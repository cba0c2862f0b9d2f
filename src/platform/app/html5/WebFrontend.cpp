#include "platform/app/html5/WebFrontend.h"

#include <emscripten/emscripten.h>

#include <algorithm>

#include "platform/app/AutomationHooks.h"
#include "platform/app/StateDump.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/NullAudioDevice.h"
#include "platform/audio/web/WebAudioDevice.h"
#include "platform/core/Engine.h"
#include "platform/host/overlay/DesktopHostOverlay.h"
#include "platform/log/Log.h"
#include "platform/render/NullRenderBackend.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/ScreenCapture.h"
#include "platform/render/gl/GlRenderBackend.h"
#include "platform/render/gl/Png.h"
#include "platform/ui/EventSystem.h"

// Lives in the engine it joined, so that whichever of the two goes first, the other hears.
class WebFrontend::Link : public EngineSystem {
public:
    explicit Link(WebFrontend& frontend) : _frontend(&frontend) {}
    ~Link() override {
        if (!_frontend) return;
        _frontend->_engine = nullptr;
        _frontend->_backend = nullptr;
        _frontend->_link = nullptr;
    }
    void Release() { _frontend = nullptr; }

private:
    WebFrontend* _frontend;
};

WebFrontend::WebFrontend(const Options& options) : _options(options) {}

std::unique_ptr<WebFrontend> WebFrontend::Create(const Options& options, std::string& error) {
    std::unique_ptr<WebFrontend> frontend(new WebFrontend(options));
    frontend->_canvas = WebCanvas::Open(options.canvas, error);
    if (!frontend->_canvas) return nullptr;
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

WebFrontend::~WebFrontend() {
    Detach();
    _spareBackend.reset();  // its GL objects go while the canvas's context is still there
}

void WebFrontend::Detach() {
    if (!_link) return;
    Engine& engine = *_engine;
    RenderSystem& render = engine.GetSystem<RenderSystem>();
    if (&render.Backend() == static_cast<RenderBackend*>(_backend))
        render.SetBackend(std::make_unique<NullRenderBackend>());
    engine.GetSystem<AutomationHooks>().screenshot = nullptr;
    AudioSystem& audio = engine.GetSystem<AudioSystem>();
    if (dynamic_cast<WebAudioDevice*>(&audio.Device())) audio.SetDevice(std::make_unique<NullAudioDevice>());
    engine.GetSystem<DesktopHostOverlay>().SetShown(false);
    _link->Release();
    _link = nullptr;
    _engine = nullptr;
    _backend = nullptr;
}

void WebFrontend::Attach(Engine& engine) {
    if (_engine == &engine) return;
    Detach();
    _input.Forget();
    _engine = &engine;
    _link = &static_cast<Link&>(engine.AddSystem(std::make_unique<Link>(*this)));
    if (!_spareBackend) _spareBackend = std::make_unique<GlRenderBackend>();
    _backend = _spareBackend.get();
    RenderSystem& render = engine.GetSystem<RenderSystem>();
    render.SetBackend(std::move(_spareBackend));
    _letterbox = _canvas->Fit();
    render.SetScreenSize(_letterbox.GameWidth(), _letterbox.GameHeight());
    engine.GetSystem<AutomationHooks>().screenshot = [this](const std::string& path, std::string& error) {
        return SaveScreenshot(path, error);
    };
    std::string why;
    if (auto device = WebAudioDevice::Open(why))
        engine.GetSystem<AudioSystem>().SetDevice(std::move(device));
    else
        Log::Info("no sound: " + why);
    DesktopHostOverlay& overlay = engine.GetSystem<DesktopHostOverlay>();
    overlay.SetChinese(_options.language == "zh");
    overlay.SetShown(true);
    StateDump::AddSection("frames", [figures = _figures] { return figures->Section(); });
}

GlRenderBackend* WebFrontend::Backend() const {
    if (!_engine || !_backend) return nullptr;
    RenderSystem* render = _engine->FindSystem<RenderSystem>();
    return render && &render->Backend() == static_cast<RenderBackend*>(_backend) ? _backend : nullptr;
}

std::optional<int> WebFrontend::FixedFrameRate() const {
    if (!_options.fixedFrameTime) return std::nullopt;
    return std::max(_options.fps, 1);
}

float WebFrontend::DragThreshold() const {
    EventSystem* events = _engine ? _engine->FindSystem<EventSystem>() : nullptr;
    return events ? events->pixelDragThreshold : EventSystem::DefaultDragThreshold;
}

float WebFrontend::BeginFrame() {
    if (Engine* current = Engine::CurrentOrNull(); current && current != _engine) Attach(*current);
    float fixed = 1.0f / float(std::max(_options.fps, 1));
    double now = emscripten_get_now();
    float real = _lastFrameMs > 0 ? float((now - _lastFrameMs) / 1000.0) : fixed;
    _lastFrameMs = now;
    _figures->FrameBegan(_engine ? _engine->GetScene().Name() : std::string());
    float dt = _options.fixedFrameTime ? fixed : real;
    ApplyLetterbox();
    if (!_engine) return dt;
    _input.Pump(_letterbox, DragThreshold());
    Vector2 screen{float(_letterbox.GameWidth()), float(_letterbox.GameHeight())};
    _steering.Step(dt, screen, DragThreshold(), _input.PointerHeld());
    return dt;
}

void WebFrontend::ApplyLetterbox() {
    _letterbox = _canvas->Fit();
    if (!_engine) return;
    RenderSystem& render = _engine->GetSystem<RenderSystem>();
    if (render.ScreenWidth() != _letterbox.GameWidth() || render.ScreenHeight() != _letterbox.GameHeight())
        render.SetScreenSize(_letterbox.GameWidth(), _letterbox.GameHeight());
}

bool WebFrontend::EndFrame() {
    if (GlRenderBackend* backend = Backend())
        backend->Present(_letterbox.OffsetX(), _letterbox.OffsetY(), _letterbox.GameWidth(),
                         _letterbox.GameHeight());
    _figures->FrameEnded();
    return true;  // a page is never closed from inside: the tab goes, and the run with it
}

bool WebFrontend::SaveScreenshot(const std::string& path, std::string& error) {
    if (!Backend()) {
        error = "the canvas has no engine drawing into it yet";
        return false;
    }
    if (Engine::CurrentOrNull() != _engine) {
        error = "the canvas's engine is not the current one";
        return false;
    }
    std::shared_ptr<Texture> picture = ScreenCapture::CaptureIntoTexture();
    return WritePng(path, *picture, &error);
}
