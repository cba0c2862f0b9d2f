#pragma once
#include <cstdint>

namespace detail {

class TweenStore;
class TweenPlayer;

// Plays sequences: moves a sequence's position along its timeline and sets each tween on
// it to match, in timeline order, stopping at every start and end on the way so that a
// long frame still hands each tween its predecessor's end value and fires callbacks in
// order. Yo-yo legs play the timeline backwards (callbacks do not fire backwards).
class SequencePlayer {
public:
    // A sequence much shorter than a frame would replay itself without end; past this
    // many loops in one frame, the rest of that frame is dropped.
    static constexpr int MaxLoopsPerFrame = 64;

    SequencePlayer(TweenStore& store, TweenPlayer& tweens) : _store(store), _tweens(tweens) {}

    void Advance(uint32_t slot, double dt);
    // Plays on to the end (of the last loop, or of this loop when endless), firing what it
    // passes, then completes.
    void Complete(uint32_t slot);
    // Ends the sequence and every tween in it, silently.
    void Kill(uint32_t slot);

private:
    void Begin(uint32_t slot);
    bool Play(uint32_t slot, double seconds, int maxLoops, bool stopAtLoopEnd);
    bool PlayEmpty(uint32_t slot);
    void PrepareLoop(uint32_t slot);
    bool DriveForward(uint32_t slot, double from, double to);
    bool DriveBackward(uint32_t slot, double from, double to);
    bool StillPlaying(uint32_t slot);
    void EndChildren(uint32_t slot);
    void Finish(uint32_t slot);

    TweenStore& _store;
    TweenPlayer& _tweens;
};

}  // namespace detail
