#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/EngineSystem.h"

// What the host sends back into the game: message calls to a named scene object
// (Scene::SendMessage), delivered in the input phase (BeforeUpdate) of the first frame
// at which they are due, in the order they were posted. Being an engine system, it goes
// with its engine, so no answer outlives the scene it was meant for.
class HostMailbox : public EngineSystem {
public:
    // Due from frame `frame` (Clock::FrameCount) on.
    uint64_t PostAtFrame(std::string object, std::string method, std::string text, long long frame);
    // Due once the unscaled clock reaches `unscaledTime` (a simulated video runs on while the
    // game is paused), and never in the frame it was posted in.
    uint64_t PostAtTime(std::string object, std::string method, std::string text, double unscaledTime);
    // False when it was delivered already (or never posted).
    bool Withdraw(uint64_t id);
    bool IsWaiting(uint64_t id) const;
    size_t WaitingCount() const { return _letters.size(); }

    void BeforeUpdate() override;

private:
    struct Letter {
        uint64_t id = 0;
        std::string object;
        std::string method;
        std::string text;
        long long frame = 0;
        double time = 0;
    };
    uint64_t Post(Letter letter);
    static void Deliver(const Letter& letter);

    std::vector<Letter> _letters;
    uint64_t _nextId = 0;
};
