#include "platform/tween/TweenSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/log/Log.h"
#include "platform/time/Clock.h"
#include "platform/time/FrameRate.h"
#include "platform/tween/Tween.h"
#include "platform/tween/detail/TweenMotion.h"

using detail::NoSlot;
using detail::TweenKind;
using detail::TweenSlot;

namespace {

bool Names(ObjectId id, const ObjectId (&ids)[2]) {
    // Generation 0 names no object. Without this check an unset id could match the empty second
    // entry that KillAll passes for a target that is not a game object.
    return id.generation != 0 && (id == ids[0] || id == ids[1]);
}

bool Targets(const TweenSlot& s, const ObjectId (&ids)[2]) {
    return Names(s.lifetime, ids) || Names(s.subject, ids);
}

}  // namespace

void TweenSystem::AfterRoutines() {
    const Clock* clock = Clock::Current();
    if (!clock) return;
    double scaled = clock->DeltaTime();
    double unscaled = clock->UnscaledDeltaTime();
    long long frame = clock->FrameCount();
    std::vector<uint32_t>& order = _store.Order();
    // Tweens made by callbacks from here on join the end of the order; they wait a frame.
    size_t count = order.size();
    for (size_t i = 0; i < count; ++i) {
        uint32_t slot = order[i];
        const TweenSlot& s = _store.Slot(slot);
        if (!s.alive || s.owner != NoSlot) continue;
        if (s.onReferenceFrames) {
            PlayReferenceFramesUpTo(slot,
                                    FrameRate::ReferenceFramesEnded(clock->GameTime()) - s.referenceStart);
            continue;
        }
        if (s.createdFrame == frame) continue;
        double dt = s.unscaled ? unscaled : scaled;
        if (s.paused || !(dt > 0)) {
            // Not moving, but not kept past its target either.
            if (!_store.TargetsAlive(s)) Kill(slot, false);
            continue;
        }
        if (s.kind == TweenKind::Sequence)
            _sequences.Advance(slot, dt);
        else
            _tweens.Advance(slot, dt);
    }
    _store.Flush();
}

// A step runs inside a 60 Hz frame, before that frame's tween phase: it sees the frames
// before it played.
void TweenSystem::BeforeFixedUpdate() {
    const Clock* clock = Clock::Current();
    if (clock) PlayReferenceFramesBefore(FrameRate::ReferenceFrameAt(clock->FixedTime()));
}

// A 60 Hz frame replayed between the steps of a longer frame (Engine), and the frame's own
// last one in its input phase, see the frames before them played, as a 60 Hz frame's
// Update did; at 60 Hz the last frame's tween phase has already played them.
void TweenSystem::BeforeReferenceFrame() {
    const Clock* clock = Clock::Current();
    if (clock) PlayReferenceFramesBefore(FrameRate::ReferenceFramesEnded(clock->GameTime()));
}

void TweenSystem::BeforeUpdate() {
    BeforeReferenceFrame();
}

void TweenSystem::PlayReferenceFramesBefore(long long frame) {
    if (!_anyOnReferenceFrames) return;
    long long seen = frame - 1;
    std::vector<uint32_t>& order = _store.Order();
    size_t count = order.size();
    // Once the last of them is gone the steps stop walking the tweens, until one asks
    // again (also from a callback played here).
    _anyOnReferenceFrames = false;
    for (size_t i = 0; i < count; ++i) {
        uint32_t slot = order[i];
        const TweenSlot& s = _store.Slot(slot);
        if (!s.alive || !s.onReferenceFrames) continue;
        _anyOnReferenceFrames = true;
        if (s.owner == NoSlot) PlayReferenceFramesUpTo(slot, seen - s.referenceStart);
    }
    _store.Flush();
}

// Each 60 Hz frame moves it by the headless 60 Hz frame's time, so at 60 Hz it plays
// exactly as a tween on frame time does.
void TweenSystem::PlayReferenceFramesUpTo(uint32_t slot, long long framesDue) {
    Clock* clock = Clock::Current();
    while (_store.Slot(slot).alive && !_store.Slot(slot).paused &&
           _store.Slot(slot).referencePlayed < framesDue) {
        long long frame = _store.Slot(slot).referenceStart + ++_store.Slot(slot).referencePlayed;
        // Played late for an earlier 60 Hz frame, it plays at that frame's time, so what its
        // callbacks start (a delayed call, the next tween) keeps its 60 Hz time.
        bool early = clock && clock->BeginEarlierFrame(frame);
        _tweens.Advance(slot, double(FrameRate::ReferenceFrame));
        if (early) clock->EndEarlierFrame();
    }
    TweenSlot& s = _store.Slot(slot);
    // Frames that pass while paused are not owed afterwards.
    if (s.alive && s.paused) s.referencePlayed = std::max(s.referencePlayed, framesDue);
}

void TweenSystem::PlayOnReferenceFrames(const Tween& tween) {
    TweenSlot* s = Edit(tween);
    const Clock* clock = Clock::Current();
    if (!s || !clock || s->onReferenceFrames) return;
    s->onReferenceFrames = true;
    s->referenceStart = clock->ReferenceFrameNow();
    s->referencePlayed = 0;
    _anyOnReferenceFrames = true;
}

Tween TweenSystem::Create(TweenKind kind, float seconds) {
    if (!(seconds >= 0)) {
        Log::Error(Log::Str("a tween was given ", seconds,
                            " seconds; a duration cannot be negative, so it takes none"));
        seconds = 0;
    }
    const Clock* clock = Clock::Current();
    uint32_t slot = _store.Allocate(kind, clock ? clock->FrameCount() : 0);
    TweenSlot& s = _store.Slot(slot);
    s.duration = seconds;
    return Tween(slot, s.generation);
}

TweenSlot* TweenSystem::Edit(const Tween& tween) {
    return _store.Live(tween._slot, tween._generation);
}

const TweenSlot* TweenSystem::Find(const Tween& tween) const {
    return _store.Live(tween._slot, tween._generation);
}

// Goes by the slot number alone, with no generation check, so the handle must have been confirmed
// with Edit or Find first; a stale one would reach whatever uses the slot now.
detail::TweenHooks& TweenSystem::HooksOf(const Tween& tween) {
    return _store.Hooks(tween._slot);
}

bool TweenSystem::IsComplete(const Tween& tween) const {
    return _store.EndedComplete(tween._slot, tween._generation);
}

void TweenSystem::Kill(uint32_t slot, bool complete) {
    if (_store.Slot(slot).kind == TweenKind::Sequence) {
        if (complete)
            _sequences.Complete(slot);
        else
            _sequences.Kill(slot);
    } else if (complete) {
        _tweens.Complete(slot);
    } else {
        _store.End(slot, false);
    }
}

void TweenSystem::From(const Tween& tween) {
    TweenSlot* s = Edit(tween);
    if (!s) return;
    if (s->kind == TweenKind::Delay || s->kind == TweenKind::Sequence)
        Log::Error("From() was called on a delay or a sequence, which has no value to start from");
    else if (s->captured)
        Log::Error(
            "From() was called on a tween that already took its start value (it started, or From() ran)");
    else if (_store.TargetsAlive(*s))
        _tweens.From(tween._slot);
}

void TweenSystem::KillAll(const Object& target, bool complete) {
    ObjectId ids[2] = {target.Id(), {}};
    if (const auto* object = dynamic_cast<const GameObject*>(&target)) ids[1] = object->GetTransform().Id();
    // Tweens made by callbacks during the loop get this serial or a later one and are spared.
    // Otherwise an OnComplete that starts another tween on the same target could keep the loop
    // going without end.
    uint64_t before = _store.NextSerial();
    // By index and re-read each time: completing runs callbacks that may make tweens.
    for (uint32_t slot = 0; slot < _store.SlotCount(); ++slot) {
        const TweenSlot& s = _store.Slot(slot);
        if (!s.alive || s.serial >= before || !Targets(s, ids)) continue;
        // A sequence that is going too takes its tweens with it, in its own order.
        if (s.owner != NoSlot && _store.Slot(s.owner).alive && Targets(_store.Slot(s.owner), ids)) continue;
        Kill(slot, complete);
    }
}

void TweenSystem::KillAll(bool complete) {
    uint64_t before = _store.NextSerial();
    for (uint32_t slot = 0; slot < _store.SlotCount(); ++slot) {
        const TweenSlot& s = _store.Slot(slot);
        // A tween inside a sequence is passed over here, because killing or completing its owner
        // ends it too.
        if (s.alive && s.serial < before && s.owner == NoSlot) Kill(slot, complete);
    }
}

bool TweenSystem::IsPlaying(const Tween& tween) const {
    const TweenSlot* s = Find(tween);
    if (!s || s->paused) return false;
    // A tween in a sequence is driven by its owner, so the owner's pause counts as well.
    return s->owner == NoSlot || !_store.Slot(s->owner).paused;
}

float TweenSystem::Elapsed(const Tween& tween, bool includeLoops) const {
    const TweenSlot* s = Find(tween);
    if (!s) return 0;
    if (s->kind == TweenKind::Sequence)
        return static_cast<float>(includeLoops ? std::max(0.0, s->elapsed - s->delay) : s->loopPos);
    double total = detail::TotalLength(*s);
    // The elapsed time includes the delay, so that comes off first. With a delay of 1, three loops
    // of 2 seconds and 6 seconds elapsed, 5 have been played; floor(5 / 2) gives 2 full loops,
    // which leaves 1 second in the current one.
    double played = std::clamp(s->elapsed - s->delay, 0.0, total);
    if (includeLoops) return static_cast<float>(played);
    if (s->duration <= 0) return 0;
    // At the very end the remainder below would come out as 0, so the full length is given
    // instead.
    if (played >= total) return s->duration;
    return static_cast<float>(played - std::floor(played / s->duration) * s->duration);
}

void TweenSystem::Place(const Sequence& sequence, const Tween& tween, Placement placement, double at) {
    _builder.Place(sequence._slot, sequence._generation, tween._slot, tween._generation, placement, at);
}

void TweenSystem::PlaceCallback(const Sequence& sequence, std::function<void()> callback, double at,
                                bool append) {
    _builder.PlaceCallback(sequence._slot, sequence._generation, std::move(callback), at, append);
}

void TweenSystem::AppendInterval(const Sequence& sequence, double seconds) {
    _builder.AppendInterval(sequence._slot, sequence._generation, seconds);
}
