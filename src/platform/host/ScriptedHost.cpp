/*
 * Records each call and, unless the mode is Never, queues the configured success or failure
 * callback a set number of frames ahead. Mode and delay are read when the call is made, so
 * changing them later does not affect answers already queued.
 */
#include "platform/host/ScriptedHost.h"

#include "platform/log/Log.h"

void ScriptedHost::SetAnswerDelayFrames(int frames) {
    if (frames < 1) {
        Log::Error(Log::Str("SetAnswerDelayFrames(", frames,
                            "): an answer comes one frame after its call at the "
                            "soonest; using 1"));
        frames = 1;
    }
    _delayFrames = frames;
}

void ScriptedHost::Call(const std::string& method, const std::vector<std::string>& args) {
    Record(method, args);
    const Answer* answer = FindAnswer(method);
    if (!answer || _mode == HostMode::Never) return;
    SendAfterFrames(_mode == HostMode::Success ? answer->success : answer->fail, {}, _delayFrames);
}

std::optional<HostMode> ScriptedHost::ParseMode(std::string_view name) {
    if (name == "success") return HostMode::Success;
    if (name == "fail") return HostMode::Fail;
    if (name == "never") return HostMode::Never;
    return std::nullopt;
}
