/*
 * Turns a statistics call into one JSON line and appends it to the configured file, opening and
 * closing the file around each event. Append checks the argument count before Line reads the first
 * two arguments, and finishes a broken last line before it writes its own.
 */
#include "platform/host/detail/StatisticsLog.h"

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <nlohmann/json.hpp>

#include "platform/log/Log.h"

namespace detail {

namespace {

std::string Line(long long frame, const std::vector<std::string>& args) {
    // ordered_json keeps the fields in insertion order, where the plain json type would sort them
    // by key.
    nlohmann::ordered_json event;
    event["frame"] = frame;
    event["event"] = args[0];
    event["type"] = args[1];
    if (args.size() > 2) {
        long long count = 0;
        const std::string& text = args[2];
        auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), count);
        // The whole text must be a number to be stored as one: "12" gives 12, while "12x" stays
        // the string "12x".
        if (error == std::errc() && end == text.data() + text.size())
            event["count"] = count;
        else
            event["count"] = text;
    }
    // Text that is not UTF-8 is mended rather than lost; real UTF-8 stays as it is.
    return event.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

// A file whose last line was cut short (a killed process) gets its newline first.
bool EndsMidLine(std::FILE* file) {
    if (std::fseek(file, 0, SEEK_END) != 0) return false;
    long size = std::ftell(file);
    if (size <= 0 || std::fseek(file, -1, SEEK_END) != 0) return false;
    bool midLine = std::fgetc(file) != '\n';
    // C requires a reposition between reading and writing on one stream, and Append writes right
    // after this.
    std::fseek(file, 0, SEEK_END);
    return midLine;
}

}  // namespace

void StatisticsLog::Configure(std::string method, std::string path) {
    _method = std::move(method);
    _path = std::move(path);
}

bool StatisticsLog::Append(long long frame, const std::vector<std::string>& args) const {
    if (args.size() < 2) {
        Log::Error(_method + " was called with " + std::to_string(args.size()) +
                   " argument(s); it needs an event id and an event type, so nothing was recorded");
        return false;
    }
    if (_path.empty()) return true;
    std::string line = Line(frame, args);
    std::FILE* file = std::fopen(_path.c_str(), "a+");
    if (!file) {
        Log::Error("statistics event lost: cannot open " + _path + " (" + std::strerror(errno) + ")");
        return false;
    }
    if (EndsMidLine(file)) line.insert(line.begin(), '\n');
    bool written = std::fwrite(line.data(), 1, line.size(), file) == line.size();
    // The call stands before && so that the flush runs even after a short write; fclose below is
    // placed the same way, so the file gets closed on failure too.
    written = std::fflush(file) == 0 && written;
    int writeError = errno;
    written = std::fclose(file) == 0 && written;
    if (!written) {
        Log::Error("statistics event lost: cannot write to " + _path + " (" + std::strerror(writeError) +
                   ")");
        return false;
    }
    return true;
}

}  // namespace detail
