#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>

#include "platform/core/EngineSystem.h"
#include "platform/tween/detail/SequenceBuilder.h"
#include "platform/tween/detail/SequencePlayer.h"
#include "platform/tween/detail/TweenPlayer.h"
#include "platform/tween/detail/TweenStore.h"

class Object;
class Tween;
class Sequence;

// The engine's tween phase (after routines, before LateUpdate). Made on first use by any
// Tween factory; game code talks to the Tween and Sequence handles, not to this.
class TweenSystem : public EngineSystem {
public:
    // Moves every playing tween on by this frame's time (scaled, or unscaled for those
    // that asked), in the order they were made. One made during a frame first moves in
    // the next.
    void AfterRoutines() override;
    // Brings the tweens on 60 Hz frames up to where a 60 Hz game's physics step saw them.
    void BeforeFixedUpdate() override;
    // ... and where a 60 Hz game's Update saw them, in the 60 Hz frames a longer frame
    // replays between its steps and in its input phase.
    void BeforeReferenceFrame() override;
    void BeforeUpdate() override;
    size_t ActiveCount() const { return _store.LiveCount(); }

private:
    friend class Tween;
    friend class Sequence;
    using Placement = detail::SequenceBuilder::Placement;

    Tween Create(detail::TweenKind kind, float seconds);
    detail::TweenSlot* Edit(const Tween& tween);
    const detail::TweenSlot* Find(const Tween& tween) const;
    detail::TweenHooks& HooksOf(const Tween& tween);
    bool IsComplete(const Tween& tween) const;

    void Kill(uint32_t slot, bool complete);
    void PlayOnReferenceFrames(const Tween& tween);
    void PlayReferenceFramesUpTo(uint32_t slot, long long framesDue);
    // Plays every tween on 60 Hz frames up to the 60 Hz frame before `frame`.
    void PlayReferenceFramesBefore(long long frame);
    void From(const Tween& tween);
    void KillAll(const Object& target, bool complete);
    void KillAll(bool complete);
    bool IsPlaying(const Tween& tween) const;
    float Elapsed(const Tween& tween, bool includeLoops) const;

    void Place(const Sequence& sequence, const Tween& tween, Placement placement, double at);
    void PlaceCallback(const Sequence& sequence, std::function<void()> callback, double at, bool append);
    void AppendInterval(const Sequence& sequence, double seconds);

    detail::TweenStore _store;
    bool _anyOnReferenceFrames = false;  // the steps walk the tweens only once one asked
    detail::TweenPlayer _tweens{_store};
    detail::SequencePlayer _sequences{_store, _tweens};
    detail::SequenceBuilder _builder{_store};
};
