#pragma once
#include <functional>

#include "platform/tween/Tween.h"

// A timeline of tweens and callbacks, played as one tween. Build it in the frame it is
// made; the tweens put in it are then driven by it alone (their own Pause, SetDelay or
// SetLoops no longer apply) and take their start values when the timeline reaches them.
// Unless given a target, a sequence dies with the target of the first tween put in it.
class Sequence : public Tween {
public:
    Sequence() = default;  // names no sequence
    static Sequence Create();

    Sequence Append(Tween tween) const;            // after everything so far
    Sequence Join(Tween tween) const;              // at the same time as the last appended
    Sequence Insert(float at, Tween tween) const;  // at `at` seconds from the start
    Sequence AppendInterval(float seconds) const;  // a gap at the end
    Sequence AppendCallback(std::function<void()> callback) const;
    Sequence InsertCallback(float at, std::function<void()> callback) const;

    // Loops replay the timeline (Restart) or play it backwards and forwards (Yoyo).
    Sequence SetLoops(int loops, LoopType type = LoopType::Restart) const;
    Sequence SetDelay(float seconds) const;
    Sequence OnComplete(std::function<void()> callback) const;
    Sequence OnUpdate(std::function<void()> callback) const;
    Sequence SetUnscaled(bool unscaled = true) const;
    Sequence SetTarget(Ref<Object> lifetimeTarget) const;

    // These shape a single tween's values; ease or reverse the tweens inside instead.
    Tween SetEase(Ease) const = delete;
    Tween SetRelative(bool = true) const = delete;
    Tween From() const = delete;

private:
    friend class TweenSystem;
    explicit Sequence(Tween tween) : Tween(tween) {}
};
