/*
 * Runs the game in a desktop window. Create opens the window, then the GL back end, then sets up
 * the pacer; Attach ties the front end to an engine, and Detach undoes it. Each BeginFrame waits
 * for its turn, reads the window's events, refreshes the letterbox and steps the steering. Keys
 * and window events only set flags for quitting and screenshots, which EndFrame acts on once the
 * picture is shown. A script's keys travel through SDL's event queue and so take the same path as
 * real ones.
 */
#include "platform/app/sdl/DesktopFrontend.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>

#include "platform/app/AutomationHooks.h"
#include "platform/app/sdl/detail/QuietAlsa.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/NullAudioDevice.h"
#include "platform/audio/sdl/SdlAudioDevice.h"
#include "platform/core/Engine.h"
#include "platform/log/Log.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/gl/GlRenderBackend.h"

namespace {

// With vsync at the target rate or slower the swap already waits; sleeping as well would
// only make frames miss the display's beat.
bool PacerWaits(int fps, const SdlWindow& window) {
    int refresh = window.RefreshRate();
    // At 60 fps a 60 Hz display with vsync does the waiting, while a 144 Hz one would let frames
    // through too fast, so the pacer waits. A refresh rate of 0 or less tells nothing, and the
    // pacer waits then too.
    return !(window.VsyncOn() && refresh > 0 && refresh <= fps);
}

// Gives year, month and day, a dash, then hours, minutes and seconds: 15 characters, well within
// the buffer. Names built from it sort by time.
std::string LocalStamp() {
    std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

}  // namespace

DesktopFrontend::DesktopFrontend(const Options& options)
    : GlFrontend(options.fps, options.fixedFrameTime, options.language, "window"),
      _options(options),
      _pacer(options.fps) {}

std::unique_ptr<DesktopFrontend> DesktopFrontend::Create(const Options& options, std::string& error) {
    std::unique_ptr<DesktopFrontend> frontend(new DesktopFrontend(options));
    frontend->_window = SdlWindow::Open(options.window, error);
    if (!frontend->_window) return nullptr;
    frontend->_spareBackend = std::make_unique<GlRenderBackend>();
    if (!frontend->_spareBackend->Ready()) {
        error = "the OpenGL back end does not start: " + frontend->_spareBackend->Error();
        return nullptr;
    }
    // Replaces the constructor's pacer, as only an open window can tell its vsync and refresh
    // rate.
    frontend->_pacer = FramePacer(options.fps, PacerWaits(options.fps, *frontend->_window));
    frontend->_letterbox = frontend->_window->CurrentLetterbox();
    Log::Info(Log::Str("window: ", frontend->_window->DriverName(), " video, ",
                       frontend->_letterbox.DrawableWidth(), " x ", frontend->_letterbox.DrawableHeight(),
                       ", vsync ", frontend->_window->VsyncOn() ? "on" : "off"));
    return frontend;
}

// Also runs for a front end that Create gave up on, where Detach finds no engine and returns.
DesktopFrontend::~DesktopFrontend() {
    Detach();
    _frameOverlay.Forget();
    _spareBackend.reset();  // its GL objects go while the window's context is still there
}

void DesktopFrontend::Detach() {
    if (!_engine) return;
    AudioSystem& audio = _engine->GetSystem<AudioSystem>();
    // A sound device that is not ours was set by somebody else and stays.
    if (dynamic_cast<SdlAudioDevice*>(&audio.Device())) audio.SetDevice(std::make_unique<NullAudioDevice>());
    // The hook we installed captures `this`, so the engine must get its own back before the front
    // end goes. The member is then set to null because a moved-from function may hold anything,
    // and PressKey tests it.
    _engine->GetSystem<AutomationHooks>().key = std::move(_gameKey);
    _gameKey = nullptr;
    Leave();
}

void DesktopFrontend::Attach(Engine& engine) {
    // Attaching twice to the same engine must do nothing: a second pass would save our own hook as
    // the game's, and PressKey would then call itself.
    if (_engine == &engine) return;
    Detach();
    _frameOverlay.Forget();
    _input.Forget();
    // A new engine is a new run: a close or a screenshot asked of the last one is not its.
    _quit = false;
    _screenshotAsked = false;
    _keysToRelease.clear();
    _letterbox = _window->CurrentLetterbox();
    Join(engine, _letterbox.GameWidth(), _letterbox.GameHeight());
    std::string why;
    detail::QuietAlsa();
    if (auto device = SdlAudioDevice::Open(why)) {
        Log::Info("sound: " + device->DriverName());
        engine.GetSystem<AudioSystem>().SetDevice(std::move(device));
    } else {
        Log::Info("no sound: " + why);
    }
    AutomationHooks& hooks = engine.GetSystem<AutomationHooks>();
    // The game's hook is kept before ours takes its place; PressKey falls back on it for names
    // that SDL does not know.
    _gameKey = std::move(hooks.key);
    hooks.key = [this](const std::string& name, std::string& error) { return PressKey(name, error); };
}

float DesktopFrontend::BeginFrame() {
    if (Engine* current = Engine::CurrentOrNull(); current && current != _engine) Attach(*current);
    float real = _pacer.BeginFrame();
    FrameBegan();
    float dt = FrameSeconds(real);
    // Events are placed by the letterbox of the picture last shown. The new one is read
    // afterwards, so a resize among them already counts for this frame's game size and steering.
    PumpEvents();
    ApplyLetterbox();
    if (!_engine) return dt;
    Vector2 screen{float(_letterbox.GameWidth()), float(_letterbox.GameHeight())};
    _steering.Step(dt, screen, DragThreshold(), _input.PointerHeld());
    _frameOverlay.Record(real);  // F3 shows what frames really take
    if (RenderSystem* render = _engine->FindSystem<RenderSystem>())
        _frameOverlay.Refresh(*_engine, render->LastFrameStats());
    return dt;
}

bool DesktopFrontend::PressKey(const std::string& name, std::string& error) {
    // An empty name skips SDL and counts as unknown, so it goes to the game's hook or ends in the
    // error.
    SDL_Keycode key = name.empty() ? SDLK_UNKNOWN : SDL_GetKeyFromName(name.c_str());
    if (key != SDLK_UNKNOWN) {
        // Nothing is handled yet: the press waits in SDL's queue until the next PumpEvents, which
        // also sends the release noted here.
        PushKey(key, true);
        _keysToRelease.push_back(key);
        return true;
    }
    if (_gameKey) return _gameKey(name, error);
    error = "\"" + name + "\" is not a key of the window (SDL names: Escape, Space, Left, F3...)";
    return false;
}

void DesktopFrontend::PushKey(int key, bool down) {
    SDL_Event event{};
    event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    // The event carries our window's id, key code and scan code, as a real press would.
    // SDL_PushEvent copies it into the queue, so a local one will do.
    event.key.windowID = SDL_GetWindowID(_window->Handle());
    event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    event.key.keysym.sym = key;
    event.key.keysym.scancode = SDL_GetScancodeFromKey(key);
    SDL_PushEvent(&event);
}

void DesktopFrontend::PumpEvents() {
    // Keys a script pressed went down in this pump; they come up in the next.
    std::vector<int> pressed = std::move(_keysToRelease);
    // A moved-from vector is valid but its contents are unspecified; clearing it makes sure that
    // no key is released twice.
    _keysToRelease.clear();
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        // The queue is still drained without an engine, so old input does not pile up for the next
        // one.
        if (!_engine) {  // nobody to feed: only what the front end itself does counts
            if (event.type == SDL_QUIT) _quit = true;
            continue;
        }
        switch (_input.Handle(event, _letterbox, DragThreshold())) {
            case SdlInput::Action::Quit: _quit = true; break;
            case SdlInput::Action::ToggleFullscreen: _window->ToggleFullscreen(); break;
            case SdlInput::Action::SaveScreenshot: _screenshotAsked = true; break;
            case SdlInput::Action::ToggleFrameOverlay: _frameOverlay.Toggle(); break;
            // Nothing to do for a resize: BeginFrame reads the letterbox afresh after each pump.
            case SdlInput::Action::Resized:
            case SdlInput::Action::None: break;
        }
    }
    // Pushed only after the loop has emptied the queue. Inside it, the release would be read in
    // the same pump as the press, and the key would be down for no frame at all. So with F3 the
    // press is read in one pump and the release in the next.
    for (int key : pressed) PushKey(key, false);
}

void DesktopFrontend::ApplyLetterbox() {
    _letterbox = _window->CurrentLetterbox();
    FollowGameSize(_letterbox.GameWidth(), _letterbox.GameHeight());
}

void DesktopFrontend::Present() {
    GlRenderBackend* backend = Backend();
    if (!backend) return;
    backend->Present(_letterbox.OffsetX(), _letterbox.OffsetY(), _letterbox.GameWidth(),
                     _letterbox.GameHeight());
}

bool DesktopFrontend::EndFrame() {
    if (Backend()) {
        Present();
        // With vsync on, this is where the frame waits for the display.
        _window->Swap();
    }
    if (_screenshotAsked) {
        // Cleared before the attempt, so a save that fails is logged once and not tried again
        // every frame.
        _screenshotAsked = false;
        std::string path = NextScreenshotPath(), error;
        if (SaveScreenshot(path, error))
            Log::Info("screenshot saved to " + path);
        else
            Log::Error("screenshot not saved: " + error);
    }
    FrameEnded();
    return !_quit;
}

std::string DesktopFrontend::NextScreenshotPath() const {
    std::string stem =
        (_options.dataDir.empty() ? std::string(".") : _options.dataDir) + "/screenshot-" + LocalStamp();
    std::string path = stem + ".png";
    // The time stamp is taken once and has whole seconds, so a second shot within the same second
    // finds its name taken and gets "-2", the third "-3".
    for (int n = 2; std::filesystem::exists(path); ++n) path = stem + "-" + std::to_string(n) + ".png";
    return path;
}
