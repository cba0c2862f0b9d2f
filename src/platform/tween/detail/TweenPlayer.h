#pragma once
#include <cstdint>

namespace detail {

class TweenStore;

// Plays single tweens: a frame of a top-level one, a sequence's drive of one inside it,
// completion and From(). Every caller's function it runs may create, kill or complete
// tweens or destroy objects, so after each it looks the tween up again.
class TweenPlayer {
public:
    explicit TweenPlayer(TweenStore& store) : _store(store) {}

    // One frame of `dt` seconds for a tween that plays on its own.
    void Advance(uint32_t slot, double dt);
    // Sets a tween inside a sequence to `local` seconds into its span (its delay
    // included). Backwards it holds its start value inside its delay and never completes.
    void Drive(uint32_t slot, uint32_t generation, double local, bool forward);
    // Jumps to the end value (the end of its last loop; an endless one, of this loop),
    // ends it and runs OnComplete.
    void Complete(uint32_t slot);
    // Captures the value now as the end and jumps to the given value, the new start.
    void From(uint32_t slot);

    // Ends a tween that has played to its end and runs its OnComplete, unless its target
    // has gone meanwhile: then it ends silently.
    void Finish(uint32_t slot);
    // Runs OnUpdate; false when the tween ended on the way (or its target went).
    bool RunUpdate(uint32_t slot);

private:
    bool Start(uint32_t slot);
    void ReachEnd(uint32_t slot);

    TweenStore& _store;
};

}  // namespace detail
