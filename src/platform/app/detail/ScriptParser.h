#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "platform/app/detail/ScriptCommand.h"

namespace detail {

// Reads one script line. Blank and '#' lines give no command. False with the message
// (without the file and line, which the caller adds) when the line is wrong.
bool ParseScriptLine(std::string_view line, std::optional<ScriptCommand>& command, std::string& error);

}  // namespace detail
