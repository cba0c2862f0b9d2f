#pragma once
#include <string>

namespace detail {

enum class ScriptOp {
    Wait,
    Frames,
    Click,
    Drag,
    Key,
    StoreInt,
    StoreFloat,
    StoreString,
    Screenshot,
    Dump,
    Log,
    Network,
    Clock,
    TimeScale,
    Quit
};

// One checked line of an automation script, its values already converted.
struct ScriptCommand {
    ScriptOp op = ScriptOp::Quit;
    int line = 0;
    std::string source;  // the line as written, trimmed, for messages
    std::string text;    // name, file, key or log text
    std::string value;   // a stored string
    double numbers[3] = {0, 0, 0};
    long long whole = 0;
    bool on = false;
};

}  // namespace detail
