#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/app/AppSettings.h"
#include "platform/app/ScriptHost.h"
#include "platform/host/HostActivity.h"

class HttpClient;

class AutomationScript;
class Engine;
class Frontend;
class Store;

// The program around the engine: data folder, log file, store, engine, assets and the
// start-up scene, then frames until the run is over, then the state dump.
//
// Exit codes: 0 the run ended well (also on SIGINT/SIGTERM), 1 it failed while running
// (a script line that could not be done, a dump that could not be written, a start-up
// scene that could not be built), 2 a bad command line (an unknown --scene among them) or script.
class Application : private ScriptHost {
public:
    static constexpr int ExitDone = 0;
    static constexpr int ExitFailed = 1;
    static constexpr int ExitUsage = 2;

    // The whole program, for main().
    static int Main(int argc, char** argv, std::string_view version);

    Application(AppSettings settings, std::unique_ptr<Frontend> frontend);
    ~Application() override;
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // Makes everything the game runs on and loads the settings' scene. False with the
    // reason in `error` when the game cannot start.
    bool Start(std::string& error);
    // Frames until the frame limit, the end of the script, or a stop signal (with neither
    // a limit nor a script: until the signal); then the dump. Returns the exit code.
    // Signals only ask for a stop while a detail::StopSignals lives (Main makes one).
    int Run(const AutomationScript* script);
    // The same run in steps, for a host that owns the loop (a browser page calls Step once
    // a display frame): Begin, then Step until it returns false, then Finish for the exit
    // code. Run is exactly that. Each step runs at most one frame: the script's lines that
    // take no time run in the step that reaches them, then the frames a `wait`, `frames`
    // or `drag` asked for, one a step.
    void Begin(const AutomationScript* script);
    bool Step();
    int Finish();

    Engine& GetEngine() { return *_engine; }

private:
    // One frame; false, without running it, when the run is over.
    bool RunFrame();
    // For the script, these only say what is owed; Step runs the frames.
    bool RunFrames(long long count) override;
    bool RunSeconds(double seconds) override;
    // The script's next lines up to one that owes frames; false when the script is over.
    bool RunScriptLines();
    bool Owes();
    bool WriteDump(const std::string& path, std::string& error) override;
    void SetTimeScale(float scale) override;
    AutomationHooks& Hooks() override;
    // Connects the engine's systems to the device services and the script's hooks.
    void WireServices();
    // Every StoreRetrySeconds of unscaled time while the store holds unsaved changes.
    void RetryStore();
    static constexpr double StoreRetrySeconds = 5;

    AppSettings _settings;
    std::unique_ptr<Frontend> _frontend;
    std::unique_ptr<Store> _store;
    std::unique_ptr<HostActivity> _host;  // outlives the engine: objects may call it on the way out
    std::unique_ptr<Engine> _engine;
    HttpClient* _http = nullptr;  // owned by the engine
    std::optional<long long> _frameLimit;
    std::optional<double> _secondsLimit;  // of unscaled game time, where frames are not fixed
    long long _framesRun = 0;
    double _nextStoreRetry = 0;
    bool _frontendClosed = false;
    std::string _sceneError;  // a scene load that failed during the run ends it
    const AutomationScript* _script = nullptr;
    size_t _nextLine = 0;
    long long _framesOwed = 0;         // by `frames`, or by a wait counted in fixed frames
    std::optional<double> _owedUntil;  // by a wait on the clock: frames until it reads this
    int _exitCode = ExitDone;
    bool _over = false;  // Step said the run is over
};
