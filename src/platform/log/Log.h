#pragma once
// The one platform log: every line goes to stdout and, once a data folder is known,
// to game.log inside it. Debug lines (chatter the game writes every step or per unit) go
// to game.log and to captures only, so a console or a test run stays readable. UTF-8 throughout; lines are written whole and flushed so a
// killed process leaves a readable log behind.
#include <sstream>
#include <string>
#include <string_view>

enum class LogLevel { Debug, Info, Warning, Error };

class Log {
public:
    static void Debug(std::string_view line) { Write(LogLevel::Debug, line); }
    static void Info(std::string_view line) { Write(LogLevel::Info, line); }
    static void Warning(std::string_view line) { Write(LogLevel::Warning, line); }
    static void Error(std::string_view line) { Write(LogLevel::Error, line); }
    static void Write(LogLevel level, std::string_view line);

    // Starts appending to `path` (game.log in the data folder); an empty path stops it.
    // Returns false, with a line on stdout, when the file cannot be opened.
    static bool OpenFile(const std::string& path);
    static void CloseFile();

    // Tests silence the log around the error they expect and read what was said.
    static void SetEcho(bool toStdout);
    static void BeginCapture();
    static std::string EndCapture();

    // Joins any streamable values into one line: Log::Info(Log::Str("loaded ", n, " items")).
    template <typename... Parts>
    static std::string Str(const Parts&... parts) {
        std::ostringstream out;
        (out << ... << parts);
        return out.str();
    }
};

// Silences stdout and collects the lines said while it lives.
class LogCapture {
public:
    LogCapture() { Log::BeginCapture(); }
    ~LogCapture() {
        if (!_done) Log::EndCapture();
    }
    std::string Text() {
        _done = true;
        _text = Log::EndCapture();
        return _text;
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

private:
    bool _done = false;
    std::string _text;
};
