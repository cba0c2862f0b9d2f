/*
 * Hands an OpenGL back end to an engine and takes it away again, with a small engine system as the
 * link between the two lifetimes. Join moves the back end into the render system and keeps a bare
 * pointer, which Leave and Backend compare with what the engine draws with now. Whichever side
 * ends first clears the tie: Leave releases the link, and the link's destructor resets the front
 * end's pointers.
 */
#include "platform/app/sdl/GlFrontend.h"

#include <algorithm>

#include "platform/app/AutomationHooks.h"
#include "platform/app/StateDump.h"
#include "platform/core/Engine.h"
#include "platform/host/overlay/DesktopHostOverlay.h"
#include "platform/render/NullRenderBackend.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/ScreenCapture.h"
#include "platform/render/gl/GlRenderBackend.h"
#include "platform/render/gl/Png.h"
#include "platform/ui/EventSystem.h"

// Lives in the engine it joined, so that whichever of the two goes first, the other hears.
class GlFrontend::Link : public EngineSystem {
public:
    explicit Link(GlFrontend& frontend) : _frontend(&frontend) {}
    ~Link() override {
        // Null after Release: the front end left first and may be gone by the time the engine
        // destroys this system.
        if (!_frontend) return;
        _frontend->_engine = nullptr;
        _frontend->_backend = nullptr;
        _frontend->_link = nullptr;
        // Called last, so an override already sees a front end without an engine.
        _frontend->EngineGone();
    }
    void Release() { _frontend = nullptr; }

private:
    GlFrontend* _frontend;
};

GlFrontend::GlFrontend(int fps, bool fixedFrameTime, std::string language, std::string surface)
    : _fps(fps),
      _fixedFrameTime(fixedFrameTime),
      _language(std::move(language)),
      _surface(std::move(surface)) {}

GlFrontend::~GlFrontend() {
    // Does nothing when a derived class has already left, since _link is null then.
    Leave();
}

void GlFrontend::Join(Engine& engine, int gameWidth, int gameHeight) {
    _engine = &engine;
    _link = &static_cast<Link&>(engine.AddSystem(std::make_unique<Link>(*this)));
    // An earlier Join moved the spare out, so a second engine gets a new back end. The bare
    // pointer is taken before the move below empties _spareBackend again.
    if (!_spareBackend) _spareBackend = std::make_unique<GlRenderBackend>();
    _backend = _spareBackend.get();
    RenderSystem& render = engine.GetSystem<RenderSystem>();
    render.SetBackend(std::move(_spareBackend));
    render.SetScreenSize(gameWidth, gameHeight);
    // The hook captures this, so Leave has to clear it before the front end goes.
    engine.GetSystem<AutomationHooks>().screenshot = [this](const std::string& path, std::string& error) {
        return SaveScreenshot(path, error);
    };
    DesktopHostOverlay& overlay = engine.GetSystem<DesktopHostOverlay>();
    overlay.SetChinese(_language == "zh");
    overlay.SetShown(true);
    // Captures the shared figures and not this, so the section can still be called after the front
    // end is gone.
    StateDump::AddSection("frames", [figures = _figures] { return figures->Section(); });
}

void GlFrontend::FrameBegan() {
    _figures->FrameBegan(_engine ? _engine->GetScene().Name() : std::string());
}

void GlFrontend::Leave() {
    if (!_link) return;
    Engine& engine = *_engine;
    RenderSystem& render = engine.GetSystem<RenderSystem>();
    // A back end that someone else set in the meantime stays in place.
    if (&render.Backend() == static_cast<RenderBackend*>(_backend))
        render.SetBackend(std::make_unique<NullRenderBackend>());
    engine.GetSystem<AutomationHooks>().screenshot = nullptr;
    engine.GetSystem<DesktopHostOverlay>().SetShown(false);
    _link->Release();
    _link = nullptr;
    _engine = nullptr;
    _backend = nullptr;
}

void GlFrontend::FollowGameSize(int gameWidth, int gameHeight) {
    if (!_engine) return;
    RenderSystem& render = _engine->GetSystem<RenderSystem>();
    if (render.ScreenWidth() != gameWidth || render.ScreenHeight() != gameHeight)
        render.SetScreenSize(gameWidth, gameHeight);
}

GlRenderBackend* GlFrontend::Backend() const {
    if (!_engine || !_backend) return nullptr;
    RenderSystem* render = _engine->FindSystem<RenderSystem>();
    // Only addresses are compared, so a pointer to a replaced back end is not followed here.
    return render && &render->Backend() == static_cast<RenderBackend*>(_backend) ? _backend : nullptr;
}

std::optional<int> GlFrontend::FixedFrameRate() const {
    if (!_fixedFrameTime) return std::nullopt;
    // At least 1, which also keeps the division in FrameSeconds from dividing by zero.
    return std::max(_fps, 1);
}

float GlFrontend::FrameSeconds(float real) const {
    return _fixedFrameTime ? 1.0f / float(std::max(_fps, 1)) : real;
}

float GlFrontend::DragThreshold() const {
    EventSystem* events = _engine ? _engine->FindSystem<EventSystem>() : nullptr;
    return events ? events->pixelDragThreshold : EventSystem::DefaultDragThreshold;
}

bool GlFrontend::SaveScreenshot(const std::string& path, std::string& error) {
    if (!Backend()) {
        error = "the " + _surface + " has no engine drawing into it yet";
        return false;
    }
    // The capture below is given no engine, so ours has to be the current one.
    if (Engine::CurrentOrNull() != _engine) {
        error = "the " + _surface + "'s engine is not the current one";
        return false;
    }
    std::shared_ptr<Texture> picture = ScreenCapture::CaptureIntoTexture();
    return WritePng(path, *picture, &error);
}
