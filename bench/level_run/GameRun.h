#pragma once
// The real game, headless, as `velkarn --headless --autoplay` plays it: the same command
// line, front end, start-up scene, store and frames, in a scratch data folder. A bench
// may bring its own track, played in place of one level: the game then reads a content
// folder of the bench's making (the game's assets, its kinds table and that track).
#include <memory>
#include <string>

#include "game/RunFolder.h"

class Application;
class Engine;

class GameRun {
public:
    struct Frame {
        double ms = 0;
        long long allocations = 0;
    };

    // Level `level` from the stored levels, or from `track` (a file) when one is given.
    explicit GameRun(int level, const std::string& track = "");
    ~GameRun();
    GameRun(const GameRun&) = delete;
    GameRun& operator=(const GameRun&) = delete;

    // Empty when the game started.
    const std::string& Error() const { return _error; }
    // Untimed frames until the bot has started the run; false when it does not within
    // `seconds` of game time.
    bool WaitForRun(double seconds);
    // One frame of the application's own loop, timed, with the allocations it made.
    Frame Step();

    int Fps() const;
    bool Won() const;
    bool Failed() const;
    int Crowd() const;
    // How far the leader has come from where it stood when the run started.
    float Distance() const;

private:
    bool MakeContent(int level, const std::string& track);
    void Advance();

    RunFolder _folder;
    std::string _error;
    std::unique_ptr<Application> _game;
    float _startZ = 0;
};
