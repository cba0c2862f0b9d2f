/*
 * Builds a CLI11 parser, runs it over the arguments and fills a CommandLine with either settings
 * to run with or text to print and an exit code. Option values are first collected as raw strings,
 * and detail::ToSettings then turns them into settings, with the environment at hand, and lists
 * what is wrong with them. The order decides who answers: help and syntax errors leave first, then
 * --version, then the values. The exit code stays at -1 only when all of these pass, and that is
 * what ShouldRun tests.
 */
#include "platform/app/CommandLine.h"

#include <CLI/CLI.hpp>

#include "platform/app/detail/RawOptions.h"

namespace {

// One row of the option table. `name` is also the key of the raw value, so it must be unique;
// CLI11 throws when an option is added twice. `value` is only the placeholder that the help text
// shows.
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
    {"--fps", "N",
     "Frames per second, 1 to 1000 (default 60): a headless run's fixed frame time, a window's frame-rate "
     "cap"},
    {"--seconds", "S", "Stop after S seconds of game time (headless: S * fps frames)"},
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
    {"--screenshot", "FILE",
     "Save the last frame as a PNG file when the run ends (not with --headless; with no display the frame "
     "is drawn offscreen)"},
    {"--plan-host", "URL",
     "Web host of the remote plan, like http://127.0.0.1:8080: at start the game asks it once for its ad "
     "caps "
     "(URL/Byte/class/<app id>/OpenInfo.php) and an on/off flag (URL/googleCo/OpenInfo.php) (default: none, "
     "so nothing is asked and the caps stay as the scene sets them)"},
    {"--host", "desktop|success|fail|never",
     "How the simulated platform host answers the game's calls (default desktop): desktop shows its video "
     "and panels in the window; success and fail answer so on the next frame; never leaves them unanswered"},
    {"--scene", "NAME", "Scene to start with, assets/Scenes/NAME.json (default Startup)"},
    {"--autoplay-plan", "WORDS",
     "What the game's bot does besides steering, handed to the game as given (implies --autoplay); the "
     "game's README lists the words"},
};

constexpr const char* Description =
    "The game, in a 540 x 960 window (SDL2, OpenGL 3.3) with sound on the default device; --headless runs "
    "without either.";

constexpr const char* WindowKeys =
    "In the window: drag or hold the arrow keys (A, D) to steer; F3 frame times, F11 fullscreen, F12 "
    "screenshot into the data folder; closing the window ends the run.";

// Adds the program's name once, at the very front, so a text of several lines must bring the
// prefix for its later lines itself.
std::string ErrorText(const std::string& what) {
    return "velkarn: " + what + "\nRun 'velkarn --help' to see the options.\n";
}

}  // namespace

CommandLine CommandLine::Parse(int argc, const char* const* argv, std::string_view version,
                               const Environment& environment) {
    CommandLine result;
    detail::RawOptions raw;
    CLI::App app(Description, "velkarn");
    app.footer(WindowKeys);
    app.add_flag("--headless", raw.headless,
                 "Run without a window or sound: frames of 1/fps seconds, as fast as the CPU allows, the "
                 "same run for the same seed and script");
    // Kept to ask each option after parsing whether it was given. The options belong to `app`, so
    // these pointers are good only as long as it lives.
    std::map<std::string, CLI::Option*> given;
    // Indexing makes an entry for each option, and CLI11 holds a reference to that entry and
    // writes to it while parsing. Entries must therefore stay in place until the parse is over.
    for (const ValueOption& option : ValueOptions)
        given[option.name] =
            app.add_option(option.name, raw.values[option.name], option.help)->type_name(option.value);
    app.add_flag("--fixed-frame-time", raw.fixedFrameTime,
                 "In a window too, every frame is 1/fps seconds of game time however long it takes (script "
                 "waits count frames): the same run on a slow machine, only slower");
    app.add_flag("--offline", raw.offline, "Start with the network unreachable");
    app.add_flag("--autoplay", raw.autoplay, "Let the game play itself (its bot steers), handed to the game");
    app.add_flag("--version", raw.version, "Print the name and version, then exit");
    try {
        // CLI11 reports help as well as mistakes by throwing. CallForHelp is itself a kind of
        // ParseError, so its handler has to come first, or --help would end with exit code 2.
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
    // Answered before the values are converted, so --version works even beside a value that
    // ToSettings would refuse. An unknown option has already ended the parse above.
    if (raw.version) {
        result._output = "velkarn " + std::string(version) + "\n";
        result._exitCode = 0;
        return result;
    }
    // Binding left an entry for options nobody typed, so those are dropped here and the presence
    // of a key means the option was given. With `--fps 30` alone, only "--fps" remains.
    for (const auto& [name, option] : given)
        if (option->count() == 0) raw.values.erase(name);
    std::vector<std::string> errors;
    result._settings = detail::ToSettings(raw, environment, errors);
    if (!errors.empty()) {
        std::string all;
        // The errors "a" and "b" become "a\nvelkarn: b"; ErrorText then prefixes the first and
        // adds the help hint once, after the last.
        for (size_t i = 0; i < errors.size(); ++i) all += (i ? "\nvelkarn: " : "") + errors[i];
        result._errors = ErrorText(all);
        result._exitCode = UsageError;
    }
    return result;
}
