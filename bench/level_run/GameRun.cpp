/*
 * Hosts the whole game inside the bench process and drives it frame by frame. The constructor
 * prepares content, starts the application and stores the level; WaitForRun then plays until the
 * run begins, and Step measures the frames after it. The state queries read the game's own
 * singletons and give 0 or false when there is none. After a failed start `_game` is null and
 * `_error` says why, so Step may be called only once WaitForRun has returned true.
 */
#include "GameRun.h"

#include <stdlib.h>

#include <chrono>
#include <filesystem>

#include "core/GameManger.h"
#include "core/LevelManger.h"
#include "counting/AllocationCount.h"
#include "platform/app/App.h"
#include "platform/core/Engine.h"
#include "platform/log/Log.h"
#include "platform/store/Store.h"

namespace fs = std::filesystem;

GameRun::GameRun(int level, const std::string& track) {
    if (_folder.path.empty()) {
        _error = "no scratch folder could be made in the temporary folder";
        return;
    }
    // Comes first because it sets VELKARN_ASSETS, and the process environment is handed to the
    // parser below.
    if (!MakeContent(level, track)) return;
    // A named string, since argv keeps a bare pointer into it until parsing is done.
    std::string dataOption = "--data-dir=" + _folder.path + "/data";
    const char* argv[] = {"velkarn", "--headless", "--autoplay", dataOption.c_str()};
    CommandLine commandLine = CommandLine::Parse(4, argv, "bench", Environment::Process());
    if (!commandLine.ShouldRun()) {
        _error = "the command line was refused: " + commandLine.Errors();
        return;
    }
    Log::SetEcho(false);  // the game's log lines would bury the table; game.log keeps them
    std::unique_ptr<Frontend> frontend = Frontend::Create(commandLine.Settings(), _error);
    if (!frontend) return;
    _game = std::make_unique<Application>(commandLine.Settings(), std::move(frontend));
    if (!_game->Start(_error)) {
        // A null `_game` is how WaitForRun knows that the start failed.
        _game.reset();
        return;
    }
    // What the tests' `store int Velkarn_Level N` does before the level loads.
    Store::Current()->SetInt("Velkarn_Level", level);
}

GameRun::~GameRun() {
    // The game goes before the echo returns, so what it logs while closing stays off the console
    // too.
    _game.reset();
    Log::SetEcho(true);
}

// The game finds its levels beside its assets (<assets>/../content/levels), so a track of
// the bench's own needs a content folder of its own, with the real assets linked in.
bool GameRun::MakeContent(int level, const std::string& track) {
    fs::path source(VELKARN_SOURCE_DIR);
    fs::path assets = source / "assets";
    if (!track.empty()) {
        fs::path root = fs::path(_folder.path) / "game";
        fs::path levels = root / "content" / "levels";
        std::error_code failed;
        fs::create_directories(levels, failed);
        // Each step runs only if those before it succeeded, so `failed` keeps the first error.
        if (!failed) fs::create_directory_symlink(assets, root / "assets", failed);
        if (!failed) fs::copy_file(source / "content/levels/kinds.json", levels / "kinds.json", failed);
        // Named for the level it replaces: level 10 reads Level10.track.
        if (!failed) fs::copy_file(track, levels / ("Level" + std::to_string(level) + ".track"), failed);
        if (failed) {
            _error = "the bench's content folder could not be made: " + failed.message();
            return false;
        }
        assets = root / "assets";
    }
    // Overwrites the value left by an earlier GameRun in the same process.
    setenv("VELKARN_ASSETS", assets.c_str(), 1);
    return true;
}

void GameRun::Advance() {
    Engine& engine = _game->GetEngine();
    // A fixed step of game time, however long the frame really takes.
    engine.Frame(1.0f / float(Fps()));
    Device::AdvanceFrame(engine.GetClock().UnscaledDeltaTime());
}

bool GameRun::WaitForRun(double seconds) {
    if (!_game) return false;
    // The limit is counted in frames: 20 s at 60 fps is 1200.
    for (int frame = 0; frame < int(seconds * Fps()); ++frame) {
        Advance();
        const GameManger* manager = GameManger::Instance();
        if (manager && manager->IsGamePlay) {
            const LevelManger* level = LevelManger::Instance();
            // Distance measures from this point.
            _startZ = level && level->PlayerPos ? level->PlayerPos->Position().z : 0;
            return true;
        }
    }
    return false;
}

GameRun::Frame GameRun::Step() {
    // The allocation count is read outside the two clock readings, so the time covers Advance
    // alone.
    long long allocationsBefore = AllocationCount::Total();
    auto before = std::chrono::steady_clock::now();
    Advance();
    auto after = std::chrono::steady_clock::now();
    return {std::chrono::duration<double, std::milli>(after - before).count(),
            AllocationCount::Total() - allocationsBefore};
}

int GameRun::Fps() const {
    return AppSettings::Current() ? AppSettings::Current()->fps : 60;
}

bool GameRun::Won() const {
    const GameManger* manager = GameManger::Instance();
    return manager && manager->IsWin;
}

bool GameRun::Failed() const {
    const GameManger* manager = GameManger::Instance();
    return manager && manager->IsFail;
}

int GameRun::Crowd() const {
    const GameManger* manager = GameManger::Instance();
    return manager ? int(manager->TeammateList.size()) : 0;
}

float GameRun::Distance() const {
    const LevelManger* level = LevelManger::Instance();
    return level && level->PlayerPos ? level->PlayerPos->Position().z - _startZ : 0;
}
