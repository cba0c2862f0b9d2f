#include "platform/app/CommandLine.h"

#include <CLI/CLI.hpp>

#include "platform/app/detail/RawOptions.h"

namespace {

struct ValueOption {
    const char* name;
    const char* value;
    const char* help;
};

// Every option that takes a value, as --help shows it.
constexpr ValueOption ValueOptions[] = {
    {"--data-dir", "DIR",
     "Folder for progress.db and game.log, made with mode 0700 (default $XDG_DATA_HOME/velkarn when "
     "XDG_DATA_HOME is an absolute path, else ~/.local/share/velkarn)"},
    {"--seed", "N",
     "Seed of the game's randomness, 0 to 2^64-1 (default 1); a seed and a script give one run"},
    {"--fps", "N", "Frames per second of a headless run, 1 to 1000 (default 60)"},
    {"--seconds", "S", "Stop after S seconds of game frames (S * fps frames)"},
    {"--frames", "N", "Stop after N frames"},
    {"--script", "FILE",
     "Automation script, one command per line: wait, frames, click, drag, key, store, screenshot, dump, "
     "log, network, clock, timescale, quit; the run ends with the script"},
    {"--dump", "FILE", "Write the state dump (JSON) to FILE when the run ends"},
    {"--lang", "zh|en",
     "Language of the game (default from LC_ALL, then LC_MESSAGES, then LANG: zh when it starts with zh, "
     "else en)"},
    {"--now", "TIME",
     "Pin the local wall clock to TIME, like 2026-12-23T10:00:00; it then moves on with the game's frames "
     "(default: the real clock)"},
    {"--app-id", "ID", "Application id the game reports to its services (default velkarn)"},
    {"--screenshot", "FILE", "Save a screenshot to FILE when the run ends (needs the window back end)"},
    {"--plan-host", "URL",
     "Base URL of the plan server, kept in the settings for the game; nothing in this build contacts it"},
    {"--host", "desktop|success|fail|never",
     "How the simulated platform host answers the game (default desktop), kept in the settings for the "
     "game; nothing in this build reads it yet"},
};

std::string ErrorText(const std::string& what) {
    return "velkarn: " + what + "\nRun 'velkarn --help' to see the options.\n";
}

}  // namespace

CommandLine CommandLine::Parse(int argc, const char* const* argv, std::string_view version,
                               const Environment& environment) {
    CommandLine result;
    detail::RawOptions raw;
    CLI::App app("The game. Without --headless it needs a window back end, which this build does not have.",
                 "velkarn");
    app.add_flag("--headless", raw.headless,
                 "Run without a window: frames of 1/fps seconds, as fast as the CPU "
                 "allows (required in this build)");
    std::map<std::string, CLI::Option*> given;
    for (const ValueOption& option : ValueOptions)
        given[option.name] =
            app.add_option(option.name, raw.values[option.name], option.help)->type_name(option.value);
    app.add_flag("--offline", raw.offline, "Start with the network unreachable");
    app.add_flag(
        "--autoplay", raw.autoplay,
        "Let the game play itself; kept in the settings for the game, nothing in this build acts on it yet");
    app.add_flag("--version", raw.version, "Print the name and version, then exit");
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        result._output = app.help();
        result._exitCode = 0;
        return result;
    } catch (const CLI::ParseError& error) {
        result._errors = ErrorText(error.what());
        result._exitCode = UsageError;
        return result;
    }
    if (raw.version) {
        result._output = "velkarn " + std::string(version) + "\n";
        result._exitCode = 0;
        return result;
    }
    for (const auto& [name, option] : given)
        if (option->count() == 0) raw.values.erase(name);
    std::vector<std::string> errors;
    result._settings = detail::ToSettings(raw, environment, errors);
    if (!errors.empty()) {
        std::string all;
        for (size_t i = 0; i < errors.size(); ++i) all += (i ? "\nvelkarn: " : "") + errors[i];
        result._errors = ErrorText(all);
        result._exitCode = UsageError;
    }
    return result;
}
