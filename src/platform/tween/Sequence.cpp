/*
 * Builds a timeline by passing each step to the TweenSystem. Every step returns the same handle,
 * so calls chain, and does nothing when no engine or TweenSystem is there. The setters repeat
 * those of Tween only to return a Sequence, so that Append or Join can still follow them.
 */
#include "platform/tween/Sequence.h"

#include "platform/core/Engine.h"
#include "platform/tween/TweenSystem.h"

using Placement = detail::SequenceBuilder::Placement;

Sequence Sequence::Create() {
    // Unlike the steps below, this goes through Engine::Current rather than System(), and the
    // sequence starts with a length of 0.
    return Sequence(Engine::Current().GetSystem<TweenSystem>().Create(detail::TweenKind::Sequence, 0));
}

Sequence Sequence::Append(Tween tween) const {
    if (TweenSystem* system = System()) system->Place(*this, tween, Placement::Append, 0);
    return *this;
}

Sequence Sequence::Join(Tween tween) const {
    if (TweenSystem* system = System()) system->Place(*this, tween, Placement::Join, 0);
    return *this;
}

Sequence Sequence::Insert(float at, Tween tween) const {
    if (TweenSystem* system = System()) system->Place(*this, tween, Placement::Insert, at);
    return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
    if (TweenSystem* system = System()) system->AppendInterval(*this, seconds);
    return *this;
}

Sequence Sequence::AppendCallback(std::function<void()> callback) const {
    // The final true asks for the end of the timeline; InsertCallback passes false with a time of
    // its own.
    if (TweenSystem* system = System()) system->PlaceCallback(*this, std::move(callback), 0, true);
    return *this;
}

Sequence Sequence::InsertCallback(float at, std::function<void()> callback) const {
    if (TweenSystem* system = System()) system->PlaceCallback(*this, std::move(callback), at, false);
    return *this;
}

Sequence Sequence::SetLoops(int loops, LoopType type) const {
    // The Tween:: prefix is needed here and in the setters below: without it each would call
    // itself for ever. An Incremental type is logged there and becomes Restart.
    Tween::SetLoops(loops, type);
    return *this;
}

Sequence Sequence::SetDelay(float seconds) const {
    Tween::SetDelay(seconds);
    return *this;
}

Sequence Sequence::OnComplete(std::function<void()> callback) const {
    Tween::OnComplete(std::move(callback));
    return *this;
}

Sequence Sequence::OnUpdate(std::function<void()> callback) const {
    Tween::OnUpdate(std::move(callback));
    return *this;
}

Sequence Sequence::SetUnscaled(bool unscaled) const {
    Tween::SetUnscaled(unscaled);
    return *this;
}

Sequence Sequence::SetTarget(Ref<Object> lifetimeTarget) const {
    Tween::SetTarget(lifetimeTarget);
    return *this;
}
