/*
 * Holds posted letters in one list until both their frame and their unscaled time have come, then
 * sends them to their scene objects. A letter leaves the list before it is delivered, so during
 * delivery IsWaiting and Withdraw already return false for it. Ids count up from 1, which leaves 0
 * for callers to mean no letter.
 */
#include "platform/host/HostMailbox.h"

#include <algorithm>
#include <iterator>

#include "platform/core/Engine.h"
#include "platform/log/Log.h"
#include "platform/time/Clock.h"

uint64_t HostMailbox::PostAtFrame(std::string object, std::string method, std::string text, long long frame) {
    return Post({0, std::move(object), std::move(method), std::move(text), frame, 0});
}

uint64_t HostMailbox::PostAtTime(std::string object, std::string method, std::string text,
                                 double unscaledTime) {
    const Clock* clock = Clock::Current();
    // Both limits must be met: a letter posted in frame 10 with a time already past still waits
    // for frame 11.
    long long nextFrame = clock ? clock->FrameCount() + 1 : 0;
    return Post({0, std::move(object), std::move(method), std::move(text), nextFrame, unscaledTime});
}

uint64_t HostMailbox::Post(Letter letter) {
    letter.id = ++_nextId;
    _letters.push_back(std::move(letter));
    return _nextId;
}

bool HostMailbox::Withdraw(uint64_t id) {
    auto it = std::find_if(_letters.begin(), _letters.end(), [id](const Letter& l) { return l.id == id; });
    if (it == _letters.end()) return false;
    _letters.erase(it);
    return true;
}

bool HostMailbox::IsWaiting(uint64_t id) const {
    return std::any_of(_letters.begin(), _letters.end(), [id](const Letter& l) { return l.id == id; });
}

void HostMailbox::BeforeUpdate() {
    const Clock* clock = Clock::Current();
    if (!clock || _letters.empty()) return;
    auto isDue = [clock](const Letter& l) {
        return clock->FrameCount() >= l.frame && clock->UnscaledTime() >= l.time;
    };
    // Letters posted while these are delivered wait for a later frame.
    std::vector<Letter> due;
    // The stable partition keeps posting order among both due and kept letters. The due ones move
    // to a vector of their own because a receiver may post or withdraw, which would invalidate
    // iterators into _letters.
    auto firstKept = std::stable_partition(_letters.begin(), _letters.end(), isDue);
    std::move(_letters.begin(), firstKept, std::back_inserter(due));
    _letters.erase(_letters.begin(), firstKept);
    for (const Letter& letter : due) Deliver(letter);
}

void HostMailbox::Deliver(const Letter& letter) {
    Engine* engine = Engine::CurrentOrNull();
    if (!engine) return;
    Scene& scene = engine->GetScene();
    if (!scene.Find(letter.object)) {
        Log::Warning("host answer " + letter.method + " dropped: no active object named " + letter.object +
                     " (destroyed or deactivated since the call)");
        return;
    }
    scene.SendMessage(letter.object, letter.method, letter.text);
}
