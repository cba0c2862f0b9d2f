/*
 * Holds what hosts share: the configured answers, the record of calls and the way messages reach
 * the game. Record numbers a call by frame and passes it to the statistics if they handle its
 * method. Both send functions go through CanSend, then post to the current engine's mailbox, so
 * the answer object must be set before anything is sent.
 */
#include "platform/host/HostActivity.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/host/HostMailbox.h"
#include "platform/log/Log.h"
#include "platform/time/Clock.h"

namespace {
long long CurrentFrame() {
    const Clock* clock = Clock::Current();
    return clock ? clock->FrameCount() : 0;
}
}  // namespace

void HostActivity::SetAnswer(std::string method, std::string successCallback, std::string failCallback) {
    // Setting a method again replaces both of its callbacks.
    _answers[std::move(method)] = {std::move(successCallback), std::move(failCallback)};
}

void HostActivity::SetStatistics(std::string method, std::string filePath) {
    _statistics.Configure(std::move(method), std::move(filePath));
}

void HostActivity::Post(const std::string& callback, const std::string& text) {
    SendAfterFrames(callback, text, 1);
}

void HostActivity::Record(const std::string& method, const std::vector<std::string>& args) {
    long long frame = CurrentFrame();
    _calls.Add(method, args, frame);
    if (_statistics.Handles(method)) _statistics.Append(frame, args);
}

const HostActivity::Answer* HostActivity::FindAnswer(const std::string& method) const {
    auto it = _answers.find(method);
    // The pointer leads into _answers, so a later SetAnswer for the same method changes what it
    // shows.
    return it == _answers.end() ? nullptr : &it->second;
}

HostMailbox* HostActivity::Mailbox() {
    Engine* engine = Engine::CurrentOrNull();
    return engine ? &engine->GetSystem<HostMailbox>() : nullptr;
}

bool HostActivity::CanSend(const std::string& callback) const {
    if (_answerObject.empty()) {
        Log::Error("host answer " + callback +
                   " dropped: no answer object was set (call SetAnswerObject first)");
        return false;
    }
    if (!Engine::CurrentOrNull()) {
        Log::Error("host answer " + callback + " dropped: no engine is running to deliver it");
        return false;
    }
    return true;
}

uint64_t HostActivity::SendAfterFrames(const std::string& callback, const std::string& text, int frames) {
    if (!CanSend(callback)) return 0;
    // CanSend has already found an engine, so Mailbox() is not null here. At least one frame is
    // added: at frame 10, a request for 0 or 1 frames is due at frame 11.
    return Mailbox()->PostAtFrame(_answerObject, callback, text, CurrentFrame() + std::max(frames, 1));
}

uint64_t HostActivity::SendAfterSeconds(const std::string& callback, const std::string& text,
                                        double unscaledSeconds) {
    if (!CanSend(callback)) return 0;
    const Clock* clock = Clock::Current();
    // Unscaled time keeps the delay independent of the game's time scale; without a clock it
    // counts from 0.
    double now = clock ? clock->UnscaledTime() : 0;
    return Mailbox()->PostAtTime(_answerObject, callback, text, now + unscaledSeconds);
}
