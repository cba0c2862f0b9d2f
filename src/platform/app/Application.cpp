#include "platform/app/Application.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "platform/app/AssetsFolder.h"
#include "platform/app/AutomationHooks.h"
#include "platform/app/AutomationScript.h"
#include "platform/app/CommandLine.h"
#include "platform/app/DataFolder.h"
#include "platform/app/Device.h"
#include "platform/app/DrawnTexts.h"
#include "platform/app/FrameStatsDump.h"
#include "platform/app/Frontend.h"
#include "platform/app/StateDump.h"
#include "platform/app/detail/FrameCount.h"
#include "platform/app/detail/MainLoop.h"
#include "platform/app/detail/StopSignals.h"
#include "platform/core/Engine.h"
#include "platform/host/Host.h"
#include "platform/log/Log.h"
#include "platform/net/Http.h"
#include "platform/render/RenderSystem.h"
#include "platform/resources/Resources.h"
#include "platform/store/Store.h"
#include "platform/ui/UiAutomation.h"

namespace {

// Real frame times sum to the second only roughly; a millionth short is there.
constexpr double RealTimeTolerance = 1e-6;

int Complain(int exitCode, const std::string& message) {
    std::fprintf(stderr, "velkarn: %s\n", message.c_str());
    return exitCode;
}

// The script of --script, checked whole; nothing (with every error on stderr) when bad.
bool LoadScript(const AppSettings& settings, std::optional<AutomationScript>& script) {
    // Having no script is not an error: the optional stays empty and the run is driven by the
    // frame loop.
    if (settings.scriptPath.empty()) return true;
    std::vector<std::string> errors;
    script = AutomationScript::Load(settings.scriptPath, errors);
    for (const std::string& error : errors) std::fprintf(stderr, "%s\n", error.c_str());
    return script.has_value();
}

// --screenshot: the picture of the last frame, once the run is over.
bool SaveScreenshot(AutomationHooks& hooks, const std::string& path, std::string& error) {
    if (!hooks.screenshot) {
        error = "--screenshot " + path + ": no front end that draws the frame is attached";
        return false;
    }
    if (hooks.screenshot(path, error)) return true;
    error = "--screenshot " + path + ": " + error;
    return false;
}

}  // namespace

int Application::Main(int argc, char** argv, std::string_view version) {
    CommandLine commandLine = CommandLine::Parse(argc, argv, version, Environment::Process());
    std::fputs(commandLine.Output().c_str(), stdout);
    std::fputs(commandLine.Errors().c_str(), stderr);
    if (!commandLine.ShouldRun()) return commandLine.ExitCode();
    const AppSettings& settings = commandLine.Settings();
    std::string error;
    std::unique_ptr<Frontend> frontend = Frontend::Create(settings, error);
    if (!frontend) return Complain(ExitUsage, error);
    if (!settings.screenshotPath.empty() && !frontend->HasRenderer())
        return Complain(ExitUsage,
                        "--screenshot needs the window back end to draw the frame; a headless run draws "
                        "nothing (leave out --headless: with no display the picture is drawn offscreen)");
    std::optional<AutomationScript> script;
    if (!LoadScript(settings, script)) return ExitUsage;
    detail::StopSignals signals;  // from here on a stop signal ends the run cleanly, even during start-up
    auto application = std::make_unique<Application>(settings, std::move(frontend));
    if (!application->Start(error)) return Complain(ExitFailed, error);
    return detail::RunMainLoop(std::move(application), std::move(script));
}

Application::Application(AppSettings settings, std::unique_ptr<Frontend> frontend)
    : _settings(std::move(settings)), _frontend(std::move(frontend)) {
    // --seconds is game time: a count of fixed frames headless, the clock in a window.
    if (_frontend->FixedFrameRate()) {
        _frameLimit = _settings.FrameLimit();
    } else {
        _frameLimit = _settings.frames;
        _secondsLimit = _settings.seconds;
    }
}

Application::~Application() {
    // The objects go first: their OnDestroy may still read the store, the host or the device.
    _engine.reset();
    // Each global pointer is cleared before its object is destroyed, so Current never points at a
    // dead one. The front end is a plain member and goes after this body, so it outlives the
    // engine attached to it.
    Host::SetCurrent(nullptr);
    _host.reset();
    Store::SetCurrent(nullptr);
    _store.reset();
    AppSettings::SetCurrent(nullptr);
    Device::Reset();
    Log::CloseFile();
}

bool Application::Start(std::string& error) {
    if (!DataFolder::Make(_settings.dataDir, error)) return false;
    Log::OpenFile(_settings.dataDir + "/game.log");  // a log that cannot open says so; the game still runs
    std::string assets = AssetsFolder::Find(Environment::Process());
    Log::Info(Log::Str("velkarn starting: seed ", _settings.seed, ", ", _settings.fps, " fps, data folder ",
                       _settings.dataDir, ", assets ", assets));
    _store = Store::Open(_settings.dataDir);
    Store::SetCurrent(_store.get());
    AppSettings::SetCurrent(&_settings);
    Device::Configure(_settings.language, !_settings.offline, _settings.appId, _settings.now);
    _engine = std::make_unique<Engine>(_settings.seed);
    WireServices();
    // Before the first scene, so that what it sets up already draws and sounds for real.
    _frontend->Attach(*_engine);
    // Nobody sees a headless run's frames: what they would draw is gathered only for a
    // run that lists the texts it showed (DrawnTexts turns it back on).
    if (!_frontend->HasRenderer()) _engine->GetSystem<RenderSystem>().SetDrawing(false);
    Resources::SetRoot(assets);
    _engine->SetSceneLoader(Resources::LoadSceneInto);
    if (!_engine->LoadSceneNow(_settings.scene)) {
        error = "the start-up scene " + _settings.scene + " could not be built from " + assets +
                " (the reason is in " + _settings.dataDir + "/game.log)";
        return false;
    }
    return true;
}

int Application::Run(const AutomationScript* script) {
    Begin(script);
    while (Step()) {
    }
    return Finish();
}

void Application::Begin(const AutomationScript* script) {
    _script = script;
    _nextLine = 0;
    _over = false;
    _exitCode = ExitDone;
    // Only a run that can be looked at afterwards pays for remembering what it showed.
    if (!_settings.dumpPath.empty() || (script && script->Dumps())) {
        DrawnTexts::Start(*_engine);
        FrameStatsDump::Start(*_engine);
    }
}

bool Application::Step() {
    if (_over) return false;
    if (_script && !Owes() && !RunScriptLines()) {
        _over = true;
        return false;
    }
    if (_framesOwed > 0) --_framesOwed;
    // A frame that cannot run ends the run, under a script too (frame limit, stop signal).
    _over = !RunFrame();
    return !_over;
}

bool Application::Owes() {
    if (_owedUntil && _engine->GetClock().UnscaledTime() >= *_owedUntil) _owedUntil.reset();
    return _framesOwed > 0 || _owedUntil;
}

bool Application::RunScriptLines() {
    while (!Owes()) {
        if (_nextLine >= _script->CommandCount()) {
            _script = nullptr;
            return false;
        }
        std::string error;
        if (std::optional<ScriptEnd> end = _script->RunLine(_nextLine++, *this, error)) {
            if (*end == ScriptEnd::Failed) {
                Log::Error(error);
                _exitCode = Complain(ExitFailed, error);
            }
            _script = nullptr;
            return false;
        }
    }
    return true;
}

int Application::Finish() {
    int exitCode = _exitCode;
    std::string error;
    if (!_sceneError.empty()) exitCode = Complain(ExitFailed, _sceneError);
    Log::Info(Log::Str("run over after ", _framesRun, " frames",
                       detail::StopSignals::Requested() ? " (stop signal)" : ""));
    if (!_settings.screenshotPath.empty() && !SaveScreenshot(Hooks(), _settings.screenshotPath, error))
        exitCode = Complain(ExitFailed, error);
    if (!_settings.dumpPath.empty() && !WriteDump(_settings.dumpPath, error))
        exitCode = Complain(ExitFailed, error);
    return exitCode;
}

void Application::RetryStore() {
    double now = _engine->GetClock().UnscaledTime();
    if (!_store->Holds() || now < _nextStoreRetry) return;
    _nextStoreRetry = now + StoreRetrySeconds;
    _store->Flush();
}

bool Application::RunFrame() {
    if (detail::StopSignals::Requested() || _frontendClosed || !_sceneError.empty()) return false;
    if (_frameLimit && _framesRun >= *_frameLimit) return false;
    if (_secondsLimit && _engine->GetClock().UnscaledTime() >= *_secondsLimit - RealTimeTolerance)
        return false;
    _http->SetReachable(Device::NetworkReachable());  // a script may have switched it
    _engine->Frame(_frontend->BeginFrame());
    Device::AdvanceFrame(_engine->GetClock().UnscaledDeltaTime());
    RetryStore();
    ++_framesRun;
    _frontendClosed = !_frontend->EndFrame();
    if (const std::string& failed = _engine->FailedScene(); !failed.empty()) {
        _sceneError = "the scene " + failed + " could not be built: " + Resources::LastError();
        return false;
    }
    return true;
}

bool Application::RunFrames(long long count) {
    _framesOwed = std::max(count, 0LL);
    return true;
}

bool Application::RunSeconds(double seconds) {
    // Fixed frames are counted rather than summed: frame times in floats drift from 1/fps,
    // and a script must give the same frames on every run.
    if (std::optional<int> fps = _frontend->FixedFrameRate())
        return RunFrames(detail::FramesFor(seconds, *fps));
    _owedUntil = _engine->GetClock().UnscaledTime() + seconds - RealTimeTolerance;
    return true;
}

bool Application::WriteDump(const std::string& path, std::string& error) {
    return StateDump::Write(*_engine, path, error);
}

void Application::SetTimeScale(float scale) {
    _engine->GetClock().SetTimeScale(scale);
}

// Any kind other than "desktop" is taken as a scripted mode, and one that ParseMode does not
// recognise acts as Success.
static std::unique_ptr<HostActivity> MakeHost(const std::string& kind) {
    if (kind == "desktop") return std::make_unique<DesktopHost>();
    return std::make_unique<ScriptedHost>(ScriptedHost::ParseMode(kind).value_or(HostMode::Success));
}

// Needs the engine to exist, because the hooks and the HTTP client belong to it. The host has to
// be current before the scene loads, since objects may call it from their first moment.
void Application::WireServices() {
    AutomationHooks& hooks = AutomationHooks::For(*_engine);
    hooks.click = UiAutomation::Click;
    hooks.drag = UiAutomation::Drag;
    hooks.key = UiAutomation::Key;
    _host = MakeHost(_settings.host);
    Host::SetCurrent(_host.get());
    // Made now, so that a request of the very first frame already sees an offline device.
    _http = &_engine->GetSystem<HttpClient>();
    _http->SetReachable(Device::NetworkReachable());
}

AutomationHooks& Application::Hooks() {
    return AutomationHooks::For(*_engine);
}
