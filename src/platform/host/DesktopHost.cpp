/*
 * Plays an answered call as a simulated video. Call logs and records every call; if the method has
 * an answer, it queues the success message and keeps its letter in _showing. PendingOverlay checks
 * that state against mailbox and clock, and CloseOverlay replaces the queued message with the one
 * the close earned.
 */
#include "platform/host/DesktopHost.h"

#include <algorithm>

#include "platform/host/HostMailbox.h"
#include "platform/log/Log.h"
#include "platform/time/Clock.h"

namespace {
// Into `text`, whose buffer is reused: a vibration on every hit mid-run makes no string.
void Describe(const std::string& method, const std::vector<std::string>& args, std::string& text) {
    text.assign("host: ").append(method).append("(");
    for (size_t i = 0; i < args.size(); ++i) text.append(i ? ", " : "").append(args[i]);
    text.append(")");
}
}  // namespace

void DesktopHost::Call(const std::string& method, const std::vector<std::string>& args) {
    Describe(method, args, _line);
    Log::Info(_line);
    Record(method, args);
    const Answer* answer = FindAnswer(method);
    if (!answer) return;
    Withdraw();
    uint64_t letter = _waitForClose ? 0 : SendAfterSeconds(answer->success, {}, _videoSeconds);
    // Zero in wait mode means nothing is queued until the close; otherwise the send failed, so no
    // video shows.
    if (letter == 0 && !_waitForClose) return;
    const Clock* clock = Clock::Current();
    _showing = Showing{method, letter, (clock ? clock->UnscaledTime() : 0) + _videoSeconds};
}

std::optional<HostOverlay> DesktopHost::PendingOverlay() const {
    if (!_showing) return std::nullopt;
    HostMailbox* mailbox = Mailbox();
    const Clock* clock = Clock::Current();
    bool waitingForClose = _showing->letter == 0;
    // A letter no longer waiting in the mailbox ends the overlay, although _showing stays set
    // until the next Withdraw.
    if (!mailbox || !clock || (!waitingForClose && !mailbox->IsWaiting(_showing->letter)))
        return std::nullopt;
    float left = static_cast<float>(_showing->endsAt - clock->UnscaledTime());
    return HostOverlay{_showing->method, std::max(left, 0.f)};
}

void DesktopHost::CloseOverlay(bool rewarded) {
    if (!PendingOverlay()) return;
    const Answer* answer = FindAnswer(_showing->method);
    // Withdraw clears _showing, so the answer is looked up by its method beforehand.
    Withdraw();
    if (answer) SendAfterFrames(rewarded ? answer->success : answer->fail, {}, 1);
}

void DesktopHost::Withdraw() {
    if (!_showing) return;
    if (HostMailbox* mailbox = Mailbox(); mailbox && _showing->letter) mailbox->Withdraw(_showing->letter);
    _showing.reset();
}
