#pragma once
#include <memory>

class Engine;
class CrowdTally;

// The crowd benchmark level: a crowd of `members` kinematic capsules in rings around a
// running leader, 60 target capsules along the track, 20 counting gates and a pool of
// 4 x members trigger bullets; every member fires every 25 steps.
class CrowdScenario {
public:
    static constexpr float StepSeconds = 0.02f;

    explicit CrowdScenario(int members);
    ~CrowdScenario();

    // Runs `frames` frames of one physics step each; returns the milliseconds per frame.
    double Run(int frames);
    const CrowdTally& Tally() const { return *_tally; }

private:
    void Build(int members);

    std::unique_ptr<Engine> _engine;
    CrowdTally* _tally = nullptr;
};
