#pragma once
#include <string>
#include <string_view>

#include "platform/app/AppSettings.h"
#include "platform/app/Environment.h"

// Turns velkarn's arguments into AppSettings. Parsing never exits the process: it says
// whether to run, what to print on stdout (help, version) or stderr (what was wrong,
// naming the option) and with which exit code to stop (0 after help or version, 2 for a
// bad command line).
class CommandLine {
public:
    static CommandLine Parse(int argc, const char* const* argv, std::string_view version,
                             const Environment& environment);

    bool ShouldRun() const { return _exitCode < 0; }
    int ExitCode() const { return _exitCode < 0 ? 0 : _exitCode; }
    const std::string& Output() const { return _output; }
    const std::string& Errors() const { return _errors; }
    const AppSettings& Settings() const { return _settings; }

    static constexpr int UsageError = 2;

private:
    AppSettings _settings;
    int _exitCode = -1;
    std::string _output;
    std::string _errors;
};
