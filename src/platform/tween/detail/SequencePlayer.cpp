/*
 * Plays a sequence by moving a position along its timeline and telling the tween player how far
 * into its own span a child should be. Advance does this for one frame and Complete for all that
 * is left; both go through Play, which cuts the time at loop ends, and then through DriveForward
 * or DriveBackward, which cut it again at item edges so that things happen in timeline order. Game
 * code run on the way may end the sequence, so a false result is passed up and the callers stop
 * there.
 */
#include "platform/tween/detail/SequencePlayer.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "platform/tween/detail/TweenPlayer.h"
#include "platform/tween/detail/TweenStore.h"

namespace detail {
namespace {

constexpr double Forever = std::numeric_limits<double>::infinity();

// The nearest start or end of an item after `position`, or `limit` if none comes first.
double NextEdgeAfter(const std::vector<SequenceItem>& items, double position, double limit) {
    // With items over 0 to 1 and 1 to 3, going from 0 to 2.5 stops at 1 and then at 2.5.
    double next = limit;
    for (const SequenceItem& item : items)
        for (double edge : {item.at, item.at + item.span})
            if (edge > position && edge < next) next = edge;
    return next;
}

double NextEdgeBefore(const std::vector<SequenceItem>& items, double position, double limit) {
    double next = limit;
    for (const SequenceItem& item : items)
        for (double edge : {item.at, item.at + item.span})
            if (edge < position && edge > next) next = edge;
    return next;
}

}  // namespace

void SequencePlayer::Advance(uint32_t slot, double dt) {
    TweenSlot& s = _store.Slot(slot);
    if (!_store.TargetsAlive(s)) return Kill(slot);
    double seconds = dt;
    if (!s.started) {
        s.elapsed += dt;
        if (s.elapsed < s.delay) return;
        seconds = s.elapsed - s.delay;
        // Play adds the time it uses to elapsed, so the part past the delay is taken back out
        // here. With a delay of 0.5, going from 0.4 by 0.2 leaves elapsed at 0.5 and 0.1 seconds
        // to play.
        s.elapsed = s.delay;
        Begin(slot);
    }
    if (!Play(slot, seconds, MaxLoopsPerFrame, false)) return;
    if (!_tweens.RunUpdate(slot)) return;
    if (_store.Slot(slot).reachedEnd) Finish(slot);
}

void SequencePlayer::Complete(uint32_t slot) {
    TweenSlot& s = _store.Slot(slot);
    if (!_store.TargetsAlive(s)) return Kill(slot);
    if (!s.started) {
        s.elapsed = s.delay;
        Begin(slot);
    }
    bool endless = _store.Slot(slot).loops < 0;
    // Unlimited time carries a finite sequence through its remaining loops. An endless one has no
    // last loop, so it stops at the end of the current one.
    if (!Play(slot, Forever, std::numeric_limits<int>::max(), endless)) return;
    if (_store.Slot(slot).alive) Finish(slot);
}

void SequencePlayer::Kill(uint32_t slot) {
    // The children are found through the sequence's items, so they are ended while it is still
    // live.
    EndChildren(slot);
    _store.End(slot, false);
}

void SequencePlayer::Begin(uint32_t slot) {
    _store.Slot(slot).started = true;
    auto& items = _store.Hooks(slot).items;
    // Stable, so items placed at the same time keep the order in which they were added.
    std::stable_sort(items.begin(), items.end(),
                     [](const SequenceItem& a, const SequenceItem& b) { return a.at < b.at; });
}

// False when the sequence ended on the way (killed, completed or its target gone).
bool SequencePlayer::Play(uint32_t slot, double seconds, int maxLoops, bool stopAtLoopEnd) {
    for (int crossed = 0;;) {
        TweenSlot& s = _store.Slot(slot);
        if (s.reachedEnd) return true;
        double length = s.duration;
        if (length <= 0) return PlayEmpty(slot);
        if (s.preparedLoop != s.loopIndex) PrepareLoop(slot);
        double from = s.loopPos;
        // Landing on length itself, not on a rounded sum, makes the loop-end test below exact, and
        // works for infinite time too. At 2.5 of 3 with 1 second to play, this loop takes 0.5 and
        // the next gets the rest.
        double to = seconds >= length - from ? length : from + seconds;
        if (!(to > from)) return true;
        bool forward = !(s.loopType == LoopType::Yoyo && (s.loopIndex & 1));
        // On a backward leg the position is mirrored: with a length of 3, going from 0.5 to 1
        // drives the timeline from 2.5 down to 2.
        if (!(forward ? DriveForward(slot, from, to) : DriveBackward(slot, length - from, length - to)))
            return false;
        TweenSlot& now = _store.Slot(slot);
        now.loopPos = to;
        now.elapsed += to - from;
        seconds -= to - from;
        if (to < length) return true;
        if (now.loops > 0 && now.loopIndex + 1 >= now.loops) {
            now.reachedEnd = true;
            return true;
        }
        ++now.loopIndex;
        now.loopPos = 0;
        // Any time still left when the loop limit is reached is dropped.
        if (stopAtLoopEnd || ++crossed >= maxLoops) return true;
    }
}

// A timeline of no length (callbacks only, or nothing) plays once, whatever its loops.
bool SequencePlayer::PlayEmpty(uint32_t slot) {
    PrepareLoop(slot);
    if (!DriveForward(slot, 0, 0)) return false;
    _store.Slot(slot).reachedEnd = true;
    return true;
}

void SequencePlayer::PrepareLoop(uint32_t slot) {
    TweenSlot& s = _store.Slot(slot);
    s.preparedLoop = s.loopIndex;
    for (SequenceItem& item : _store.Hooks(slot).items) item.done = false;
}

// The items never change once the sequence plays, and its hooks do not move, so the
// references below survive whatever the callbacks do.
bool SequencePlayer::DriveForward(uint32_t slot, double from, double to) {
    std::vector<SequenceItem>& items = _store.Hooks(slot).items;
    double position = from;
    // The body must run once even when from equals to, since PlayEmpty relies on that to fire
    // callbacks at 0.
    do {
        double next = NextEdgeAfter(items, position, to);
        for (SequenceItem& item : items) {
            if (item.done || item.at > next) continue;
            double local = std::min(next - item.at, item.span);
            // Marked before the call, so a callback that completes its own sequence is not fired
            // again in the same loop.
            item.done = local >= item.span;
            if (item.slot != NoSlot)
                _tweens.Drive(item.slot, item.generation, local, true);
            else if (item.callback)
                item.callback();
            if (!StillPlaying(slot)) return false;
        }
        position = next;
    } while (position < to);
    return true;
}

bool SequencePlayer::DriveBackward(uint32_t slot, double from, double to) {
    std::vector<SequenceItem>& items = _store.Hooks(slot).items;
    double position = from;
    do {
        double next = NextEdgeBefore(items, position, to);
        // Items are rewound last to first, so where two tweens move the same thing the earlier one
        // has the final say. Callbacks are skipped and do not fire on a backward leg.
        for (size_t i = items.size(); i-- > 0;) {
            SequenceItem& item = items[i];
            if (item.done || item.slot == NoSlot || item.at + item.span <= next) continue;
            double local = std::max(next - item.at, 0.0);
            item.done = local <= 0;
            _tweens.Drive(item.slot, item.generation, local, false);
            if (!StillPlaying(slot)) return false;
        }
        position = next;
    } while (position > to);
    return true;
}

bool SequencePlayer::StillPlaying(uint32_t slot) {
    TweenSlot& s = _store.Slot(slot);
    if (!s.alive) return false;
    if (_store.TargetsAlive(s)) return true;
    Kill(slot);
    return false;
}

void SequencePlayer::EndChildren(uint32_t slot) {
    // A child may have been killed on its own and its slot reused, so the generation is checked
    // before ending it. Its own reachedEnd is passed on, whether the sequence was killed or played
    // out.
    for (const SequenceItem& item : _store.Hooks(slot).items)
        if (item.slot != NoSlot)
            if (TweenSlot* child = _store.Live(item.slot, item.generation))
                _store.End(item.slot, child->reachedEnd);
}

void SequencePlayer::Finish(uint32_t slot) {
    EndChildren(slot);
    _tweens.Finish(slot);
}

}  // namespace detail
