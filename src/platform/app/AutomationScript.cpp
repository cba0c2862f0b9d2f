/*
 * Reads an automation script into a checked list of commands and carries them out one at a time
 * against a ScriptHost. Parse goes through the whole text and gives a script only when no line was
 * bad; Load feeds it a file's bytes. RunLine hands one command to the host, a hook, the store, the
 * device or the log, and gets back either nothing, to go on, or the way the script ended. The
 * helpers supply only the bare reason of a failure; RunLine puts file, line number and source text
 * in front of it. Run is a plain loop over RunLine, which a caller that needs control between
 * lines can drive with its own index.
 */
#include "platform/app/AutomationScript.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/app/AutomationHooks.h"
#include "platform/app/Device.h"
#include "platform/app/ScriptHost.h"
#include "platform/app/detail/ScriptParser.h"
#include "platform/log/Log.h"
#include "platform/store/Store.h"

using detail::ScriptCommand;
using detail::ScriptOp;

namespace {

// What running one line asks of the run: go on, or end it this way.
using Next = std::optional<ScriptEnd>;
// Empty means go on, so a Next tests true exactly when the script must end.
constexpr Next GoOn = std::nullopt;

Next Frames(ScriptHost& host, long long count) {
    return host.RunFrames(count) ? GoOn : Next(ScriptEnd::Stopped);
}

Next Seconds(ScriptHost& host, double seconds) {
    return host.RunSeconds(seconds) ? GoOn : Next(ScriptEnd::Stopped);
}

// Sets the reason and yields Failed in one expression, so a helper can leave with a single return.
Next Fail(std::string reason, std::string& error) {
    error = std::move(reason);
    return ScriptEnd::Failed;
}

// A hook call; `missing` names the system that would have set it.
template <typename Hook, typename... Args>
Next CallHook(const Hook& hook, const char* missing, std::string& error, Args&&... args) {
    // Tested first because calling an empty std::function throws std::bad_function_call.
    if (!hook) return Fail(std::string("no ") + missing + " in this build", error);
    std::string reason;
    // The reason goes last, after the forwarded arguments, as the hook signatures have it. A hook
    // that fails without giving one still gets a readable message.
    if (!hook(std::forward<Args>(args)..., reason))
        return Fail(reason.empty() ? "it did not happen" : reason, error);
    return GoOn;
}

// The op picks which one of the three setters runs. Their outcome is read from LastWriteFailed
// straight afterwards, so a failed write ends the script at this line and not later.
Next RunStore(const ScriptCommand& command, std::string& error) {
    Store* store = Store::Current();
    if (!store) return Fail("no store is open", error);
    if (command.op == ScriptOp::StoreInt) store->SetInt(command.text, static_cast<int>(command.whole));
    if (command.op == ScriptOp::StoreFloat)
        store->SetFloat(command.text, static_cast<float>(command.numbers[0]));
    if (command.op == ScriptOp::StoreString) store->SetString(command.text, command.value);
    if (store->LastWriteFailed()) return Fail("the store could not write it (see the log)", error);
    return GoOn;
}

// The hook only starts the gesture, so the same length of frames is then asked of the host for it
// to play out. `drag 100 0 0.5` calls the hook with 100, 0 and 0.5, then asks for half a second.
// When the hook fails, no frames are asked for.
Next RunDrag(const ScriptCommand& command, ScriptHost& host, std::string& error) {
    float seconds = static_cast<float>(command.numbers[2]);
    Next hooked = CallHook(host.Hooks().drag, "UI system", error, static_cast<float>(command.numbers[0]),
                           static_cast<float>(command.numbers[1]), seconds);
    if (hooked) return hooked;
    return Seconds(host, command.numbers[2]);
}

Next RunDump(const ScriptCommand& command, ScriptHost& host, std::string& error) {
    std::string reason;
    if (!host.WriteDump(command.text, reason)) return Fail(reason, error);
    return GoOn;
}

// There is no default case, so a compiler that warns about unhandled enumerators points here when
// a ScriptOp is added.
Next RunCommand(const ScriptCommand& command, ScriptHost& host, std::string& error) {
    switch (command.op) {
        case ScriptOp::Wait: return Seconds(host, command.numbers[0]);
        case ScriptOp::Frames: return Frames(host, command.whole);
        case ScriptOp::Click: return CallHook(host.Hooks().click, "UI system", error, command.text);
        case ScriptOp::Drag: return RunDrag(command, host, error);
        case ScriptOp::Key: return CallHook(host.Hooks().key, "input system", error, command.text);
        case ScriptOp::StoreInt:
        case ScriptOp::StoreFloat:
        case ScriptOp::StoreString: return RunStore(command, error);
        case ScriptOp::Screenshot: return CallHook(host.Hooks().screenshot, "renderer", error, command.text);
        case ScriptOp::Dump: return RunDump(command, host, error);
        case ScriptOp::Log: Log::Info(command.text); return GoOn;
        case ScriptOp::Network: Device::SetNetworkReachable(command.on); return GoOn;
        case ScriptOp::Clock: Device::AdvanceClock(command.numbers[0]); return GoOn;
        case ScriptOp::TimeScale: host.SetTimeScale(static_cast<float>(command.numbers[0])); return GoOn;
        case ScriptOp::Quit: return ScriptEnd::Quit;
    }
    return GoOn;
}

}  // namespace

std::optional<AutomationScript> AutomationScript::Load(const std::string& path,
                                                       std::vector<std::string>& errors) {
    // The error_code overload does not throw: a path that does not exist counts as no folder and
    // is reported by the open below. Folders are refused here because on some systems opening one
    // as a stream succeeds and then reads as empty, which would pass for an empty script.
    std::error_code ignored;
    if (std::filesystem::is_directory(path, ignored)) {
        errors.push_back(path + ": cannot read the script: it is a folder");
        return std::nullopt;
    }
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        errors.push_back(path + ": cannot read the script: " + std::strerror(errno));
        return std::nullopt;
    }
    std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    return Parse(text, path, errors);
}

std::optional<AutomationScript> AutomationScript::Parse(std::string_view text, const std::string& fileName,
                                                        std::vector<std::string>& errors) {
    AutomationScript script;
    script._fileName = fileName;
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);  // editors on some systems add a BOM
    // The caller's list may already hold messages, so only growth from here on counts as a failure
    // of this script.
    size_t errorsBefore = errors.size();
    int lineNumber = 0;
    while (!text.empty()) {
        size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // A last line without a newline takes the rest of the text. For "a\nb" the first pass
        // removes two characters and the second, finding no newline, removes the remaining one.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        // Blank and comment lines count too, so the numbers match what an editor shows.
        ++lineNumber;
        std::optional<ScriptCommand> command;
        std::string error;
        // False is a bad line, and the loop goes on so that one pass reports them all. True
        // without a command is a line with nothing to run, which is not stored.
        if (!detail::ParseScriptLine(line, command, error))
            errors.push_back(fileName + ":" + std::to_string(lineNumber) + ": " + error);
        else if (command) {
            command->line = lineNumber;
            script._commands.push_back(std::move(*command));
        }
    }
    if (errors.size() != errorsBefore) return std::nullopt;
    return script;
}

bool AutomationScript::Dumps() const {
    for (const detail::ScriptCommand& command : _commands)
        if (command.op == detail::ScriptOp::Dump) return true;
    return false;
}

ScriptEnd AutomationScript::Run(ScriptHost& host, std::string& error) const {
    for (size_t index = 0; index < _commands.size(); ++index)
        if (std::optional<ScriptEnd> end = RunLine(index, host, error)) return *end;
    return ScriptEnd::Finished;
}

// An index at or past CommandCount() throws std::out_of_range.
std::optional<ScriptEnd> AutomationScript::RunLine(size_t index, ScriptHost& host, std::string& error) const {
    const ScriptCommand& command = _commands.at(index);
    std::string reason;
    Next next = RunCommand(command, host, reason);
    // An empty `next` compares unequal to Failed, so `error` is written only for a failure and
    // keeps its old content otherwise.
    if (next == ScriptEnd::Failed)
        error = _fileName + ":" + std::to_string(command.line) + ": " + command.source + ": " + reason;
    return next;
}
