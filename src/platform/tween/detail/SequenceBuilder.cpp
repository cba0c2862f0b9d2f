/*
 * Builds a sequence's timeline by adding items to its hooks and stretching its duration to cover
 * them. A call first gets the sequence from Building, which refuses one that has ended or begun to
 * run, and a tween must also pass CanPlace before anything is changed. Items stay in the order of
 * the calls; the player sorts them by time when the sequence starts.
 */
#include "platform/tween/detail/SequenceBuilder.h"

#include <algorithm>

#include "platform/log/Log.h"
#include "platform/tween/detail/TweenMotion.h"
#include "platform/tween/detail/TweenStore.h"

namespace detail {
namespace {

const char* NameOf(SequenceBuilder::Placement placement) {
    switch (placement) {
        case SequenceBuilder::Placement::Append: return "Sequence::Append";
        case SequenceBuilder::Placement::Join: return "Sequence::Join";
        default: return "Sequence::Insert";
    }
}

double CheckedTime(double at, const char* what) {
    // NaN fails this test as well as a negative time, so both become 0.
    if (at >= 0) return at;
    Log::Error(
        Log::Str(what, " was given a time of ", at, " seconds; times on a timeline start at 0, so it is 0"));
    return 0;
}

}  // namespace

void SequenceBuilder::Place(uint32_t sequence, uint32_t generation, uint32_t tween, uint32_t tweenGeneration,
                            Placement placement, double at) {
    const char* what = NameOf(placement);
    TweenSlot* child = _store.Live(tween, tweenGeneration);
    if (!child) {
        Log::Error(Log::Str(what, " was given a tween that has already ended, or none"));
        return;
    }
    TweenSlot* seq = Building(sequence, generation, what);
    if (!seq || !CanPlace(*child, what)) return;
    if (child->loops < 0) {
        Log::Error(Log::Str(what,
                            " was given an endless tween, which would never let the sequence end; "
                            "it plays once there"));
        child->loops = 1;
    }
    TweenHooks& hooks = _store.Hooks(sequence);
    // Append a 1 second tween, then one of 2 seconds: the second starts at 1, the timeline ends at
    // 3 and joinAt is 1. Joining a 3 second tween now starts it at 1 and moves the end to 4, where
    // the next Append begins. Join and Insert leave joinAt alone.
    double start = placement == Placement::Append ? seq->duration
                   : placement == Placement::Join ? hooks.joinAt
                                                  : CheckedTime(at, what);
    if (placement == Placement::Append) hooks.joinAt = start;
    // The child's delay is played inside the timeline: a 1 second tween with a delay of 0.5,
    // placed at 2, ends at 3.5.
    double span = child->delay + TotalLength(*child);
    hooks.items.push_back({start, span, tween, tweenGeneration, nullptr, false});
    seq->duration = static_cast<float>(std::max<double>(seq->duration, start + span));
    _store.Nest(tween, sequence);
    // A sequence with no target of its own takes the first one a child can offer, and later
    // children do not replace it. The whole sequence then stops when that object is destroyed.
    if (!seq->lifetime.generation)
        seq->lifetime = child->lifetime.generation ? child->lifetime : child->subject;
}

void SequenceBuilder::PlaceCallback(uint32_t sequence, uint32_t generation, std::function<void()> callback,
                                    double at, bool append) {
    const char* what = append ? "Sequence::AppendCallback" : "Sequence::InsertCallback";
    TweenSlot* seq = Building(sequence, generation, what);
    if (!seq) return;
    TweenHooks& hooks = _store.Hooks(sequence);
    double start = append ? seq->duration : CheckedTime(at, what);
    if (append) hooks.joinAt = start;
    hooks.items.push_back({start, 0, NoSlot, 0, std::move(callback), false});
    // A callback inserted past the end lengthens the timeline, so it is still reached.
    seq->duration = static_cast<float>(std::max<double>(seq->duration, start));
}

void SequenceBuilder::AppendInterval(uint32_t sequence, uint32_t generation, double seconds) {
    TweenSlot* seq = Building(sequence, generation, "Sequence::AppendInterval");
    if (!seq) return;
    // Set before the duration grows, so a Join after the gap starts together with the gap. On a 2
    // second sequence a gap of 1 gives a joinAt of 2 and an end of 3.
    _store.Hooks(sequence).joinAt = seq->duration;
    seq->duration += static_cast<float>(CheckedTime(seconds, "Sequence::AppendInterval"));
}

TweenSlot* SequenceBuilder::Building(uint32_t sequence, uint32_t generation, const char* what) {
    TweenSlot* seq = _store.Live(sequence, generation);
    if (!seq) {
        Log::Error(Log::Str(what, " was called on a sequence that has already ended, or none"));
        return nullptr;
    }
    // The elapsed time also counts up during the delay, so a sequence that is still waiting is
    // refused too. Once it plays, its items are sorted and held by reference, and must not change.
    if (seq->started || seq->elapsed > 0) {
        Log::Error(Log::Str(what,
                            " was called on a sequence that has started playing; build a sequence in the "
                            "frame it is made"));
        return nullptr;
    }
    return seq;
}

bool SequenceBuilder::CanPlace(const TweenSlot& tween, const char* what) const {
    const char* problem = nullptr;
    if (tween.kind == TweenKind::Sequence)
        problem = " was given a sequence; a sequence cannot go inside another";
    else if (tween.owner != NoSlot)
        problem = " was given a tween that is already in a sequence";
    else if (tween.started || tween.elapsed > 0)
        problem =
            " was given a tween that has started playing; put tweens in a sequence the frame they are made";
    if (!problem) return true;
    Log::Error(Log::Str(what, problem, "; it plays on its own"));
    return false;
}

}  // namespace detail
