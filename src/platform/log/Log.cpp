/*
 * Formats a line once and sends it to a capture or stdout, and also to the log file when one is
 * open. The functions share one LogState and hold its mutex while touching it, so lines from
 * different threads don't mix.
 */
#include "platform/log/Log.h"

#include <cstdio>
#include <mutex>

namespace {

struct LogState {
    std::mutex mutex;
    std::FILE* file = nullptr;
    bool echo = true;
    int captureDepth = 0;
    std::string captured;
    std::string text;  // the line being written, its buffer kept: a line mid-run allocates nothing
};

LogState& State() {
    static LogState state;
    return state;
}

const char* Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Debug: return "[debug] ";
        case LogLevel::Warning: return "[warn] ";
        case LogLevel::Error: return "[error] ";
        default: return "";
    }
}

}  // namespace

void Log::Write(LogLevel level, std::string_view line) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);  // the HTTP worker may log too
    std::string& text = s.text;
    text.assign(Prefix(level));
    text.append(line);
    text.push_back('\n');
    // A capture takes the place of stdout only, and it keeps Debug lines too.
    if (s.captureDepth > 0) {
        s.captured += text;
    } else if (s.echo && level != LogLevel::Debug) {
        std::fwrite(text.data(), 1, text.size(), stdout);
        std::fflush(stdout);
    }
    if (s.file) {
        std::fwrite(text.data(), 1, text.size(), s.file);
        std::fflush(s.file);
    }
}

bool Log::OpenFile(const std::string& path) {
    CloseFile();
    if (path.empty()) return true;
    std::FILE* file = std::fopen(path.c_str(), "a");
    if (!file) {
        Error("cannot open the log file " + path);
        return false;
    }
    // Locked only now because CloseFile and Error take this non-recursive mutex themselves.
    std::lock_guard lock(State().mutex);
    State().file = file;
    return true;
}

void Log::CloseFile() {
    std::lock_guard lock(State().mutex);
    if (State().file) std::fclose(State().file);
    State().file = nullptr;
}

void Log::SetEcho(bool toStdout) {
    std::lock_guard lock(State().mutex);
    State().echo = toStdout;
}

void Log::BeginCapture() {
    std::lock_guard lock(State().mutex);
    if (State().captureDepth++ == 0) State().captured.clear();
}

std::string Log::EndCapture() {
    std::lock_guard lock(State().mutex);
    LogState& s = State();
    if (s.captureDepth > 0) --s.captureDepth;
    // Nested captures share one text: after "a" in the outer and "b" in the inner, both ends
    // return both lines. An end without a begin returns an empty string.
    std::string text = s.captured;
    if (s.captureDepth == 0) s.captured.clear();
    return text;
}
