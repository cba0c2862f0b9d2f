#pragma once
#include <optional>
#include <string_view>

#include "platform/host/HostActivity.h"

// How a scripted host answers the calls that have an answer.
enum class HostMode { Success, Fail, Never };

// The host of tests and automation runs: answers every answered call with its success or
// failure callback after a fixed number of frames (one: the next frame), or never, and
// records every call.
class ScriptedHost : public HostActivity {
public:
    explicit ScriptedHost(HostMode mode = HostMode::Success) : _mode(mode) {}

    void SetMode(HostMode mode) { _mode = mode; }
    HostMode Mode() const { return _mode; }
    // Frames between a call and its answer; at least 1.
    void SetAnswerDelayFrames(int frames);
    int AnswerDelayFrames() const { return _delayFrames; }

    void Call(const std::string& method, const std::vector<std::string>& args) override;

    // "success", "fail" or "never" (the command line's names); nothing for anything else.
    static std::optional<HostMode> ParseMode(std::string_view name);

private:
    HostMode _mode;
    int _delayFrames = 1;
};
