/*
 * Carries single tweens through their life: waiting out the delay, capturing the start, applying
 * values, running callbacks and ending. Advance adds frame time for a tween playing alone, while
 * Drive is handed its position by a sequence and leaves the tween alive at its end so that it can
 * be played again. Both stop as soon as a callback or a lost target has ended the tween.
 */
#include "platform/tween/detail/TweenPlayer.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>

#include "platform/tween/detail/TweenMotion.h"
#include "platform/tween/detail/TweenStore.h"

namespace detail {

void TweenPlayer::Advance(uint32_t slot, double dt) {
    TweenSlot& s = _store.Slot(slot);
    if (!_store.TargetsAlive(s)) return _store.End(slot, false);
    s.elapsed += dt;
    if (s.elapsed < s.delay) return;
    if (!s.started && !Start(slot)) return;
    ApplyAt(_store, slot, _store.Slot(slot).elapsed - _store.Slot(slot).delay);
    if (!RunUpdate(slot)) return;
    const TweenSlot& now = _store.Slot(slot);
    if (now.elapsed - now.delay >= TotalLength(now)) Finish(slot);
}

void TweenPlayer::Drive(uint32_t slot, uint32_t generation, double local, bool forward) {
    TweenSlot* s = _store.Live(slot, generation);
    if (!s) return;
    if (!_store.TargetsAlive(*s)) return _store.End(slot, false);
    double t = local - s->delay;
    if (t < 0) {
        // Going backwards into the delay puts a started tween on its start value: delay 1 and
        // local 0.4 give t = -0.6, raised to 0. One that never started is left untouched.
        if (forward || !s->started) return;
        t = 0;
    }
    s->elapsed = local;
    if (!s->started && !Start(slot)) return;
    ApplyAt(_store, slot, t);
    if (!RunUpdate(slot)) return;
    if (forward && t >= TotalLength(_store.Slot(slot))) ReachEnd(slot);
}

void TweenPlayer::Complete(uint32_t slot) {
    TweenSlot& s = _store.Slot(slot);
    if (!_store.TargetsAlive(s)) return _store.End(slot, false);
    if (!s.started) {
        // Skips what is left of the delay, so the time played worked out below is not negative.
        s.elapsed = std::max<double>(s.elapsed, s.delay);
        if (!Start(slot)) return;
    }
    const TweenSlot& now = _store.Slot(slot);
    double end = TotalLength(now);
    if (now.loops < 0 && now.duration > 0) {
        double played = now.elapsed - now.delay;
        // Rounds up to the end of the current loop: duration 2 with 5 seconds played gives 6. The
        // minimum of 1 covers a tween that has played nothing yet.
        end = std::max(1.0, std::ceil(played / now.duration)) * now.duration;
    }
    ApplyAt(_store, slot, end);
    if (_store.Slot(slot).alive) Finish(slot);
}

void TweenPlayer::From(uint32_t slot) {
    Capture(_store, slot);
    TweenSlot& s = _store.Slot(slot);
    if (!s.alive) return;
    // Capture left the current value in `from` and the given one in `to`; swapping makes the tween
    // run back to where it was.
    std::swap(s.from, s.to);
    ApplyAt(_store, slot, 0);
}

void TweenPlayer::Finish(uint32_t slot) {
    TweenSlot& s = _store.Slot(slot);
    bool targetsAlive = _store.TargetsAlive(s);
    s.reachedEnd = true;
    // Ended before the callback runs, so the tween is no longer alive when the caller's code sees
    // it.
    _store.End(slot, targetsAlive);
    if (!targetsAlive) return;
    // Moved out, so it runs once even if it completes its own tween again, and setting a
    // new OnComplete from inside it cannot destroy the function while it runs.
    std::function<void()> callback = std::move(_store.Hooks(slot).onComplete);
    // A moved-from std::function is in an unspecified state, so it is emptied explicitly.
    _store.Hooks(slot).onComplete = nullptr;
    if (callback) callback();
}

bool TweenPlayer::RunUpdate(uint32_t slot) {
    if (!_store.Slot(slot).alive) return false;
    if (!_store.Slot(slot).hasOnUpdate) return true;
    if (auto& onUpdate = _store.Hooks(slot).onUpdate) onUpdate();
    TweenSlot& s = _store.Slot(slot);
    if (!s.alive) return false;
    if (_store.TargetsAlive(s)) return true;
    _store.End(slot, false);
    return false;
}

bool TweenPlayer::Start(uint32_t slot) {
    TweenSlot& s = _store.Slot(slot);
    s.started = true;
    if (!s.captured) Capture(_store, slot);
    return _store.Slot(slot).alive;
}

void TweenPlayer::ReachEnd(uint32_t slot) {
    _store.Slot(slot).reachedEnd = true;
    // A copy: inside a looping sequence it runs again on every loop.
    std::function<void()> callback = _store.Hooks(slot).onComplete;
    if (callback) callback();
}

}  // namespace detail
