#pragma once
#include <string>

struct AutomationHooks;

// What an automation script drives: the application's frame loop and its services.
// The store, log and device are reached through their own static facades.
class ScriptHost {
public:
    virtual ~ScriptHost() = default;

    // Runs up to `count` frames; false when the run has to end now (its frame limit was
    // reached or a stop signal came), so the script stops where it is.
    virtual bool RunFrames(long long count) = 0;
    // Runs frames until `seconds` of the game's unscaled clock have passed (the time the
    // frames take, before the time scale), whatever the frame rate; false as above.
    virtual bool RunSeconds(double seconds) = 0;
    virtual bool WriteDump(const std::string& path, std::string& error) = 0;
    virtual void SetTimeScale(float scale) = 0;
    virtual AutomationHooks& Hooks() = 0;
};
