#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/app/detail/ScriptCommand.h"

class ScriptHost;

// How a script run ended.
enum class ScriptEnd {
    Finished,  // every line ran
    Quit,      // a `quit` line
    Stopped,   // the run ended under it (frame limit, stop signal)
    Failed     // a line could not be done (no UI system for `click`, a dump that cannot be written)
};

// A run's automation, one command per line ('#' comments and blank lines allowed):
//   wait SECONDS          frames until that much unscaled game time has passed: headless
//                         SECONDS * fps frames; in a window as many as the real frames take.
//                         The time scale does not stretch it, so a wait ends also while the
//                         game is paused (time scale 0), and `timescale 3` fast-forwards.
//   frames N              N frames
//   click NAME            the first active UI object of that name (needs the UI system)
//   drag DX DY SECONDS    a pointer drag in screen pixels over that long, waited as `wait` does
//   key NAME              a key press (needs the input system)
//   store int|float|string KEY VALUE   writes the store now; a string is the rest of the line
//   screenshot FILE       (needs a renderer)
//   dump FILE             the state dump as it is now
//   log TEXT              a line in the platform log
//   network on|off        what Device::NetworkReachable() says from now on
//   clock +SECONDS        moves the device's wall clock forward
//   timescale X           the game's time scale
//   quit                  ends the run here
// File names are relative to the working folder. The whole file is checked before the
// first line runs.
class AutomationScript {
public:
    // The script, or nothing with every bad line as "FILE:LINE: message" in `errors`.
    static std::optional<AutomationScript> Load(const std::string& path, std::vector<std::string>& errors);
    static std::optional<AutomationScript> Parse(std::string_view text, const std::string& fileName,
                                                 std::vector<std::string>& errors);

    size_t CommandCount() const { return _commands.size(); }
    // Some line writes the state dump.
    bool Dumps() const;

    // Runs the lines in order; on Failed `error` says "FILE:LINE: <line>: what went wrong".
    ScriptEnd Run(ScriptHost& host, std::string& error) const;
    // Runs the line at `index` (of CommandCount()): nothing when the script goes on with
    // the next, else how it ended, with `error` as Run gives it.
    std::optional<ScriptEnd> RunLine(size_t index, ScriptHost& host, std::string& error) const;

private:
    std::string _fileName;
    std::vector<detail::ScriptCommand> _commands;
};
