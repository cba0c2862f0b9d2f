#pragma once
#include <map>
#include <string>
#include <vector>

#include "platform/app/AppSettings.h"
#include "platform/app/Environment.h"

namespace detail {

// The command line as given, before any value is checked: the parser only sorts words into
// options, so every value error is ours to word ("--fps: expected ...").
struct RawOptions {
    bool headless = false, offline = false, autoplay = false, version = false, fixedFrameTime = false;
    std::map<std::string, std::string> values;  // "--fps" -> "30", for the options given

    bool Has(const std::string& name) const { return values.count(name) > 0; }
};

// Checks and converts every value; one message per bad option, in `errors`.
AppSettings ToSettings(const RawOptions& raw, const Environment& environment,
                       std::vector<std::string>& errors);
// "zh" when the first set locale variable (LC_ALL, LC_MESSAGES, LANG) starts with zh.
std::string LanguageFromEnvironment(const Environment& environment);

}  // namespace detail
