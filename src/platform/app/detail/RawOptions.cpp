/*
 * Turns the sorted command-line words into checked settings. ToSettings copies the flags, then
 * passes one reader through the options that carry values: an absent option leaves its default
 * alone, and a bad one adds a message to the shared list while reading goes on, so a single run
 * reports several mistakes. Defaults taken from the environment are set before the option that may
 * replace them. The caller has to look at the list before using the settings.
 */
#include "platform/app/detail/RawOptions.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>

#include "platform/app/AssetsFolder.h"
#include "platform/app/DataFolder.h"
#include "platform/app/detail/LocalTime.h"
#include "platform/app/detail/Numbers.h"
#include "platform/net/detail/HttpUrl.h"

namespace detail {

namespace {

// Reads one option's value into the settings, adding a message when it is bad.
class OptionReader {
public:
    // Keeps references to both arguments, so they must outlive the reader.
    OptionReader(const RawOptions& raw, std::vector<std::string>& errors) : _raw(raw), _errors(errors) {}

    const std::string* Value(const std::string& name) const {
        auto found = _raw.values.find(name);
        return found == _raw.values.end() ? nullptr : &found->second;
    }

    // Call it only for an option that was given, because it dereferences Value(name) to quote what
    // was typed.
    void Bad(const std::string& name, const std::string& expected) {
        _errors.push_back(name + ": expected " + expected + ", got " + Quote(*Value(name)));
    }

    // The range is checked as long long before the cast, so the limits passed in must fit T. With
    // 1 to 1000, both 0 and 1001 are refused and `out` keeps its default.
    template <typename T>
    void Whole(const std::string& name, T& out, long long low, long long high, const std::string& expected) {
        const std::string* text = Value(name);
        if (!text) return;
        std::optional<long long> value = ParseWhole(*text);
        if (value && *value >= low && *value <= high)
            out = static_cast<T>(*value);
        else
            Bad(name, expected);
    }

    // The match is exact, case included: "ZH" is refused where "zh" is a choice.
    void Choice(const std::string& name, std::string& out, const std::vector<std::string>& choices,
                const std::string& expected) {
        const std::string* text = Value(name);
        if (!text) return;
        for (const std::string& choice : choices)
            if (*text == choice) {
                out = choice;
                return;
            }
        Bad(name, expected);
    }

    // An option given with an empty value is an error and leaves `out` as it was, so it can't be
    // used to clear a default.
    void Text(const std::string& name, std::string& out, const std::string& expected) {
        const std::string* text = Value(name);
        if (!text) return;
        if (text->empty())
            Bad(name, expected);
        else
            out = *text;
    }

private:
    const RawOptions& _raw;
    std::vector<std::string>& _errors;
};

void ReadNumbers(OptionReader& read, AppSettings& settings) {
    if (const std::string* seed = read.Value("--seed")) {
        if (auto value = ParseUnsigned(*seed))
            settings.seed = *value;
        else
            read.Bad("--seed", "a whole number from 0 to 18446744073709551615");
    }
    read.Whole("--fps", settings.fps, 1, 1000, "a whole number from 1 to 1000");
    // Zero means absent or refused, since the lowest accepted value is 1; settings.frames is then
    // left as it was.
    long long frames = 0;
    read.Whole("--frames", frames, 1, LLONG_MAX, "a whole number above 0");
    if (frames > 0) settings.frames = frames;
    if (const std::string* seconds = read.Value("--seconds")) {
        // Zero parses as a number but is refused here, as a time limit has to be above it.
        if (auto value = ParseDecimal(*seconds); value && *value > 0)
            settings.seconds = *value;
        else
            read.Bad("--seconds", "a number of seconds above 0");
    }
}

void ReadScript(OptionReader& read, AppSettings& settings, std::vector<std::string>& errors) {
    read.Text("--script", settings.scriptPath, "a script file");
    if (settings.scriptPath.empty()) return;
    // Opened only to learn whether it can be, so that a wrong path is reported along with the
    // other option errors. Nothing is read from it here.
    std::FILE* file = std::fopen(settings.scriptPath.c_str(), "rb");
    if (!file) {
        errors.push_back("--script: cannot open " + Quote(settings.scriptPath) + ": " + std::strerror(errno));
        return;
    }
    std::fclose(file);
}

void ReadNow(OptionReader& read, AppSettings& settings) {
    const std::string* now = read.Value("--now");
    if (!now) return;
    // A time that fails to parse leaves settings.now empty, which is what the next line tests.
    settings.now = ParseLocalTime(*now);
    if (!settings.now) read.Bad("--now", "an existing local time like 2026-12-23T10:00:00");
}

// A scene asked for by name must be there now: a typo should stop the run before it
// makes its data folder, and say which scenes there are.
void ReadScene(OptionReader& read, AppSettings& settings, const Environment& environment,
               std::vector<std::string>& errors) {
    const std::string* scene = read.Value("--scene");
    if (!scene) return;
    if (scene->empty()) return read.Bad("--scene", "a scene name");
    // The assets are looked up only when a scene was asked for, so other runs don't depend on them
    // at this point.
    std::string assets = AssetsFolder::Find(environment);
    std::vector<std::string> names = AssetsFolder::SceneNames(assets);
    if (std::find(names.begin(), names.end(), *scene) != names.end()) {
        settings.scene = *scene;
        return;
    }
    std::string known;
    for (const std::string& name : names) known += (known.empty() ? "" : ", ") + name;
    errors.push_back("--scene: there is no scene " + Quote(*scene) + " in " +
                     AssetsFolder::ScenesFolder(assets) +
                     (known.empty() ? " (it has no scenes)" : " (the scenes there: " + known + ")"));
}

// The plan's path is added to the host, so a query or a fragment would end up in the middle
// of the address; anything the HTTP client cannot fetch would fail only in the log.
void ReadPlanHost(OptionReader& read, AppSettings& settings, std::vector<std::string>& errors) {
    read.Text("--plan-host", settings.planHost, "a URL");
    if (settings.planHost.empty()) return;
    std::string why;
    // The second test runs only for an address that parsed, so a bad host gets one message, not
    // two.
    if (!ParseHttpUrl(settings.planHost, why))
        errors.push_back("--plan-host: " + why);
    else if (settings.planHost.find_first_of("?#") != std::string::npos)
        errors.push_back("--plan-host: expected http://HOST[:PORT][/PATH] without ?query or #fragment, got " +
                         Quote(settings.planHost));
}

}  // namespace

std::string LanguageFromEnvironment(const Environment& environment) {
    // The first variable that is set and not empty decides alone. LC_ALL=en_US.UTF-8 with
    // LANG=zh_CN.UTF-8 gives "en", while an empty LC_ALL is passed over.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        std::optional<std::string> value = environment.Get(name);
        // rfind with position 0 can match only at the start, so this is a prefix test:
        // "zh_TW.UTF-8" counts as zh.
        if (value && !value->empty()) return value->rfind("zh", 0) == 0 ? "zh" : "en";
    }
    return "en";
}

AppSettings ToSettings(const RawOptions& raw, const Environment& environment,
                       std::vector<std::string>& errors) {
    AppSettings settings;
    settings.headless = raw.headless;
    settings.offline = raw.offline;
    settings.autoplay = raw.autoplay;
    settings.fixedFrameTime = raw.fixedFrameTime;
    OptionReader read(raw, errors);
    ReadNumbers(read, settings);
    // The default goes in first; Text then overwrites it only when a usable --data-dir was given.
    settings.dataDir = DataFolder::DefaultPath(environment);
    read.Text("--data-dir", settings.dataDir, "a folder");
    ReadScript(read, settings, errors);
    read.Text("--dump", settings.dumpPath, "a file name");
    // Same order as the data folder: the environment proposes a language and --lang, read next,
    // overrules it.
    settings.language = LanguageFromEnvironment(environment);
    read.Choice("--lang", settings.language, {"zh", "en"}, "zh or en");
    ReadNow(read, settings);
    read.Text("--app-id", settings.appId, "an application id");
    read.Text("--screenshot", settings.screenshotPath, "a file name");
    ReadPlanHost(read, settings, errors);
    read.Choice("--host", settings.host, {"desktop", "success", "fail", "never"},
                "desktop, success, fail or never");
    ReadScene(read, settings, environment, errors);
    read.Text("--autoplay-plan", settings.autoplayPlan, "the bot's words");
    // A plan for the bot turns autoplay on by itself, without the --autoplay flag.
    if (!settings.autoplayPlan.empty()) settings.autoplay = true;
    return settings;
}

}  // namespace detail
