/*
 * Runs coroutines across frames, each held in a slot of `_entries` and named outside by slot plus
 * generation. A routine that waits leaves a slot and token in a wait list, a timer heap or another
 * routine's waiters, and that record counts only while the token still matches the slot. Each tick
 * phase gathers the waits that are due into `_due`, then resumes them in the order the routines
 * were started. After a resume, AfterRun either leaves the routine suspended, finishes it, or
 * destroys it if it was stopped meanwhile. A stop marks the routine and its chain of children
 * first, and destroys them only when none of their code is on the stack.
 */
#include "platform/time/RoutineRunner.h"

#include <algorithm>
#include <limits>
#include <string>
#include <utility>

#include "platform/log/Log.h"
#include "platform/time/Clock.h"

namespace {

RoutineRunner* current = nullptr;
constexpr uint32_t NoSlot = detail::RoutineEntry::NoSlot;

// Destructors run while routines stop may start new ones; a few sweeps catch those.
constexpr int StopEverythingSweeps = 8;

}  // namespace

RoutineRunner::~RoutineRunner() {
    // Runs while this runner can still be the current one, so destructors of stopped routines that
    // call Current() still find it.
    StopEverything();
    if (current == this) current = nullptr;
}

RoutineRunner* RoutineRunner::Current() {
    return current;
}

void RoutineRunner::SetCurrent(RoutineRunner* runner) {
    current = runner;
}

// ---- starting and stopping -------------------------------------------------------------

RoutineHandle RoutineRunner::Start(Routine routine, const void* owner) {
    Handle handle = routine.Release();
    if (!handle) {
        Log::Error("RoutineRunner::Start was given an empty Routine: one already started or moved from");
        return {};
    }
    uint32_t slot = Allocate(handle, owner);
    // The handle is made before the first resume: a routine that never waits ends inside Resume,
    // its slot is released, and the slot's generation then no longer belongs to it.
    RoutineHandle started(slot, _entries[slot].generation);
    Resume(slot);
    return started;
}

void RoutineRunner::Stop(RoutineHandle handle) {
    if (IsRunning(handle)) StopTree(handle._slot);
}

void RoutineRunner::StopAll(const void* owner) {
    // Children carry their parent's owner, so the list can hold both. Stopping the parent first
    // ends the child too, and the child's pinned handle is then ignored by Stop.
    std::vector<uint32_t> slots;
    _owners.Collect(owner, slots);
    StopSlots(slots);
}

void RoutineRunner::StopEverything() {
    for (int sweep = 0; sweep < StopEverythingSweeps && _live > 0; ++sweep) {
        std::vector<uint32_t> slots;
        // Only roots are gathered, since StopTree takes their children along.
        for (uint32_t slot = 0; slot < _entries.size(); ++slot)
            if (IsLive(slot) && _entries[slot].parent == NoSlot) slots.push_back(slot);
        if (slots.empty()) return;  // what is left runs right now and goes when it suspends
        std::sort(slots.begin(), slots.end(),
                  [&](uint32_t a, uint32_t b) { return _entries[a].sequence < _entries[b].sequence; });
        StopSlots(slots);
    }
}

// Each stop runs destructors that may stop or start routines, so the slots are pinned to
// the routines they hold now before any of them goes.
void RoutineRunner::StopSlots(std::vector<uint32_t>& slots) {
    std::vector<RoutineHandle> handles;
    handles.reserve(slots.size());
    for (uint32_t slot : slots) handles.push_back(RoutineHandle(slot, _entries[slot].generation));
    for (RoutineHandle handle : handles) Stop(handle);
}

// False as soon as a stop is marked, even if the routine's code is still on the stack. The
// generation test turns away handles whose slot has since been given to another routine.
bool RoutineRunner::IsRunning(RoutineHandle handle) const {
    return handle._generation != 0 && handle._slot < _entries.size() &&
           _entries[handle._slot].generation == handle._generation && IsLive(handle._slot);
}

// The slot must be in range. `stopping` marks a routine that was stopped, while `dying` also
// covers one that ended by itself and whose frame is being destroyed.
bool RoutineRunner::IsLive(uint32_t slot) const {
    const Entry& entry = _entries[slot];
    return entry.alive && !entry.stopping && !entry.dying;
}

// ---- slots --------------------------------------------------------------------------------

uint32_t RoutineRunner::Allocate(Handle handle, const void* owner) {
    uint32_t slot;
    if (!_free.empty()) {
        slot = _free.back();
        _free.pop_back();
    } else {
        slot = uint32_t(_entries.size());
        // Growing the vector can move the entries, so a reference taken before anything that may
        // start a routine must be fetched again by index afterwards.
        _entries.emplace_back();
    }
    Entry& entry = _entries[slot];
    entry.handle = handle;
    entry.owner = owner;
    entry.sequence = ++_nextSequence;
    entry.alive = true;
    // The promise learns its runner and slot before the first resume, because the routine may
    // reach a wait during it.
    handle.promise().runner = this;
    handle.promise().slot = slot;
    _owners.Add(owner, slot);
    ++_live;
    return slot;
}

void RoutineRunner::Release(uint32_t slot) {
    uint32_t generation = _entries[slot].generation + 1;
    _entries[slot] = Entry{};
    // The raised generation makes old handles to this slot fail. Generation 0 means an empty
    // handle, so a wrap from 4294967295 goes to 1 instead.
    _entries[slot].generation = generation != 0 ? generation : 1;
    _free.push_back(slot);
}

// ---- running ----------------------------------------------------------------------------

void RoutineRunner::Resume(uint32_t slot) {
    Entry& entry = _entries[slot];
    // The old wait is cleared before the code runs, because the routine may begin its next wait
    // before `resume` returns; clearing later would wipe that one.
    entry.wait = Kind::None;
    entry.waitToken = 0;
    entry.condition = nullptr;
    entry.running = true;
    // Copied out of the entry, which can move if the routine starts others.
    Handle handle = entry.handle;
    handle.resume();
    AfterRun(slot);
}

void RoutineRunner::AfterRun(uint32_t slot) {
    _entries[slot].running = false;
    // A stop is looked for before the end: a routine stopped while it ran is destroyed with its
    // tree and never reaches Finish, even if it ran to its end. If an ancestor is still on the
    // stack, the ancestor's own AfterRun does the destroying.
    uint32_t top = TopStopping(slot);
    if (top != NoSlot) {
        if (!TreeRunning(top)) DestroyTree(top);
        return;
    }
    if (_entries[slot].handle.done()) Finish(slot);
}

// Ends a routine that ran to completion. Its parent goes on first, then the routines that waited
// for its handle, all within this call rather than in a later phase.
void RoutineRunner::Finish(uint32_t slot) {
    Entry& entry = _entries[slot];
    _owners.Remove(entry.owner, slot);
    --_live;
    uint32_t parent = entry.parent;
    // Destroying the frame also destroys the coroutine's parameter copies, which may stop the
    // parent and let its slot be reused. ResumeParent compares this generation to notice that.
    uint32_t parentGeneration = parent != NoSlot ? _entries[parent].generation : 0;
    std::vector<detail::WaitItem> waiters = std::move(entry.waiters);
    entry.dying = true;
    Handle handle = entry.handle;
    handle.destroy();  // parked at its final suspend: the locals are gone already
    Release(slot);
    if (parent != NoSlot) ResumeParent(parent, parentGeneration, slot);
    ResumeWaiters(waiters);
}

void RoutineRunner::ResumeParent(uint32_t parent, uint32_t generation, uint32_t child) {
    Entry& entry = _entries[parent];
    if (!entry.alive || entry.generation != generation || entry.child != child) return;
    entry.child = NoSlot;
    if (entry.running) {
        entry.childEndedInline = true;  // it is still starting the child; StartChild lets it go on
        return;
    }
    if (entry.wait == Kind::Child && !entry.stopping) Resume(parent);
}

void RoutineRunner::ResumeWaiters(std::vector<detail::WaitItem>& waiters) {
    // Stale waiters go before the sort, which would otherwise order them by the sequence of
    // whatever now holds their slots. The loop below tests again because one waiter may stop the
    // next as it resumes.
    std::erase_if(waiters, [&](const detail::WaitItem& item) { return !IsWaiting(item); });
    std::sort(waiters.begin(), waiters.end(), [&](const detail::WaitItem& a, const detail::WaitItem& b) {
        return _entries[a.slot].sequence < _entries[b.slot].sequence;
    });
    for (const detail::WaitItem& item : waiters)
        if (IsWaiting(item)) Resume(item.slot);
}

// ---- destruction --------------------------------------------------------------------------

void RoutineRunner::StopTree(uint32_t slot) {
    if (!IsLive(slot)) return;
    MarkStopping(slot);
    if (TreeRunning(slot)) return;  // AfterRun destroys it once its code is off the stack
    DestroyTree(slot);
}

void RoutineRunner::MarkStopping(uint32_t slot) {
    for (uint32_t node = slot; node != NoSlot; node = _entries[node].child) {
        Entry& entry = _entries[node];
        // A child may have been stopped before its parent; skipping it keeps `_live` and the
        // owner's list from being reduced twice.
        if (entry.stopping) continue;
        entry.stopping = true;
        _owners.Remove(entry.owner, node);
        --_live;
    }
}

// Finds the outermost stopped routine at or above `slot`, or NoSlot if there is none, so that a
// tree is destroyed from its top and not in pieces.
uint32_t RoutineRunner::TopStopping(uint32_t slot) const {
    uint32_t top = NoSlot;
    for (uint32_t node = slot; node != NoSlot; node = _entries[node].parent)
        if (_entries[node].stopping) top = node;
    return top;
}

// A parent that is starting a child is on the stack together with it, so one running node is
// enough to hold back the whole chain.
bool RoutineRunner::TreeRunning(uint32_t slot) const {
    for (uint32_t node = slot; node != NoSlot; node = _entries[node].child)
        if (_entries[node].running) return true;
    return false;
}

void RoutineRunner::DestroyTree(uint32_t slot) {
    uint32_t parent = _entries[slot].parent;
    uint32_t parentGeneration = parent != NoSlot ? _entries[parent].generation : 0;
    DestroyNode(slot);
    if (parent == NoSlot) return;
    Entry& entry = _entries[parent];
    // The destructors just run may have stopped the parent or put another routine in its slot. It
    // is moved on only if it is still the same routine and still waits for this child.
    if (!entry.alive || entry.generation != parentGeneration || entry.child != slot || entry.stopping) return;
    // A child stopped on its own did not end: its parent goes on in the next routine phase.
    entry.child = NoSlot;
    WaitNextFrame(parent);
}

void RoutineRunner::DestroyNode(uint32_t slot) {
    uint32_t child = _entries[slot].child;
    if (child != NoSlot) DestroyNode(child);  // innermost first, as a stack unwinds
    AbandonWait(slot);
    Entry& entry = _entries[slot];
    entry.dying = true;
    std::vector<detail::WaitItem> waiters = std::move(entry.waiters);
    Handle handle = entry.handle;
    handle.destroy();  // the locals' destructors run here, and may start or stop routines
    Release(slot);
    // Those who waited for a stopped routine go on in a later tick, whereas Finish resumes them at
    // once.
    for (const detail::WaitItem& item : waiters)
        if (IsWaiting(item)) WaitNextFrame(item.slot);
}

// The wait is cleared before any compaction, so the liveness tests already reject this slot's
// record. The other lists need no notice: they drop stale items through IsWaiting when they are
// collected.
void RoutineRunner::AbandonWait(uint32_t slot) {
    Entry& entry = _entries[slot];
    Kind kind = entry.wait;
    entry.wait = Kind::None;
    entry.waitToken = 0;
    auto timerLive = [&](const detail::TimerItem& item) { return IsWaiting({item.slot, item.token}); };
    auto itemLive = [&](const detail::WaitItem& item) { return IsWaiting(item); };
    if (kind == Kind::GameTime && _gameTimers.NoteStale()) _gameTimers.Compact(timerLive);
    if (kind == Kind::RealTime && _realTimers.NoteStale()) _realTimers.Compact(timerLive);
    if (kind == Kind::FixedStep) _fixedStep.NoteStale(itemLive);
}

// ---- waits --------------------------------------------------------------------------------

uint64_t RoutineRunner::BeginWait(uint32_t slot, Kind kind) {
    const Clock* clock = TimeSource();
    Entry& entry = _entries[slot];
    entry.wait = kind;
    entry.waitToken = ++_nextToken;
    // Without a clock the wait counts as begun before any frame, so the next Tick finds it due.
    entry.waitFrame = clock ? clock->FrameCount() : std::numeric_limits<long long>::min();
    return entry.waitToken;
}

const Clock* RoutineRunner::TimeSource() const {
    return _clock ? _clock : Clock::Current();
}

bool RoutineRunner::IsWaiting(const detail::WaitItem& item) const {
    if (item.slot >= _entries.size()) return false;
    const Entry& entry = _entries[item.slot];
    return entry.alive && entry.waitToken == item.token && !entry.stopping;
}

void RoutineRunner::WaitNextFrame(uint32_t slot) {
    _nextFrame.Add({slot, BeginWait(slot, Kind::NextFrame)});
}

void RoutineRunner::WaitSeconds(uint32_t slot, float seconds, bool realtime) {
    // A wait too short to tell from "now" would be due in the phase that started it.
    if (!(seconds > detail::TimerHeap::Tolerance)) {
        WaitNextFrame(slot);
        return;
    }
    const Clock* clock = TimeSource();
    if (!clock) {
        Log::Error(
            "a routine waited for seconds, but its runner has no clock (make the RoutineRunner with "
            "one or set Clock::Current); it goes on next frame");
        WaitNextFrame(slot);
        return;
    }
    double now = realtime ? clock->UnscaledTime() : clock->GameTime();
    uint64_t token = BeginWait(slot, realtime ? Kind::RealTime : Kind::GameTime);
    (realtime ? _realTimers : _gameTimers).Push({now + double(seconds), token, slot, token});
}

void RoutineRunner::WaitCondition(uint32_t slot, const std::function<bool()>* condition, bool wanted) {
    uint64_t token = BeginWait(slot, Kind::Condition);
    // Only the pointer is kept, so the function must stay alive until the routine resumes or is
    // destroyed.
    _entries[slot].condition = condition;
    _entries[slot].conditionWanted = wanted;
    _conditions.Add({slot, token});
}

void RoutineRunner::WaitEndOfFrame(uint32_t slot) {
    _endOfFrame.Add({slot, BeginWait(slot, Kind::EndOfFrame)});
}

void RoutineRunner::WaitFixedStep(uint32_t slot) {
    _fixedStep.Add({slot, BeginWait(slot, Kind::FixedStep)});
}

// Returns true if the parent must stay suspended, false if the child already ended and the parent
// can go on without suspending.
bool RoutineRunner::StartChild(uint32_t parent, Handle& child) {
    if (_entries[parent].stopping) return true;  // the child stays unstarted and dies with the parent
    const void* owner = _entries[parent].owner;
    // The exchange empties the caller's handle, so that the frame has one owner, this runner.
    uint32_t slot = Allocate(std::exchange(child, {}), owner);
    _entries[slot].parent = parent;
    _entries[parent].child = slot;
    _entries[parent].childEndedInline = false;
    // The wait begins before the child runs. If the child stops itself at once, DestroyTree
    // replaces this wait with one for the next frame, and `childEndedInline` stays false so the
    // parent suspends.
    BeginWait(parent, Kind::Child);
    Resume(slot);
    Entry& entry = _entries[parent];
    if (!entry.childEndedInline) return true;
    entry.childEndedInline = false;
    entry.wait = Kind::None;
    entry.waitToken = 0;
    return false;
}

// False means there is nothing to wait for and the caller goes on at once, as when the target has
// already ended.
bool RoutineRunner::WaitForRoutine(uint32_t waiter, RoutineHandle target) {
    if (!IsRunning(target)) return false;
    if (target._slot == waiter) {
        Log::Error("a routine waited for its own handle, which could never resume it; it goes on at once");
        return false;
    }
    uint64_t token = BeginWait(waiter, Kind::Routine);
    _entries[target._slot].waiters.push_back({waiter, token});
    return true;
}

// ---- phases -------------------------------------------------------------------------------

void RoutineRunner::Tick(const Clock& clock) {
    // The clock should be the one the waits were begun on, since their due times and frame numbers
    // are compared with it.
    if (!BeginTick("Tick")) return;
    CollectNextFrame(clock.FrameCount());
    CollectTimers(_gameTimers, clock.GameTime());
    CollectTimers(_realTimers, clock.UnscaledTime());
    // Conditions are tested before anything resumes, so they don't see changes that routines
    // resumed in this same tick will make.
    CollectConditions(clock.FrameCount());
    ResumeDue();
    _ticking = false;
}

// Resumes game time waits alone, leaving waits for the next frame, for real time and for
// conditions to Tick.
void RoutineRunner::TickGameTimers(const Clock& clock) {
    if (!BeginTick("TickGameTimers")) return;
    CollectTimers(_gameTimers, clock.GameTime());
    ResumeDue();
    _ticking = false;
}

void RoutineRunner::TickEndOfFrame(const Clock&) {
    if (!BeginTick("TickEndOfFrame")) return;
    CollectList(_endOfFrame);
    ResumeDue();
    _ticking = false;
}

void RoutineRunner::TickAfterFixedStep(const Clock&) {
    if (!BeginTick("TickAfterFixedStep")) return;
    CollectList(_fixedStep);
    ResumeDue();
    _ticking = false;
}

bool RoutineRunner::BeginTick(const char* phase) {
    // A nested phase would clear `_due` while ResumeDue is still walking it.
    if (_ticking) {
        Log::Error(std::string("RoutineRunner::") + phase +
                   " was called while the runner was already resuming routines; a routine cannot tick its "
                   "own runner");
        return false;
    }
    _ticking = true;
    _due.clear();
    return true;
}

// Everything due is gathered before anything resumes, so what a routine starts or waits
// for while this phase runs is left for the next one.
void RoutineRunner::CollectList(detail::WaitList& list) {
    // There is no frame test here: a wait begun in the same frame, before this phase, is already
    // due.
    list.TakeAll(_work);
    for (const detail::WaitItem& item : _work)
        if (IsWaiting(item)) _due.push_back({_entries[item.slot].sequence, item});
}

void RoutineRunner::CollectNextFrame(long long frame) {
    _nextFrame.TakeAll(_work);
    for (const detail::WaitItem& item : _work) {
        if (!IsWaiting(item)) continue;
        // A wait begun in frame 7 is put back by a tick of frame 7 and becomes due in frame 8.
        if (_entries[item.slot].waitFrame < frame)
            _due.push_back({_entries[item.slot].sequence, item});
        else
            _nextFrame.Add(item);
    }
}

void RoutineRunner::CollectTimers(detail::TimerHeap& timers, double now) {
    while (timers.HasDue(now)) {
        detail::TimerItem timer = timers.Pop();
        detail::WaitItem item{timer.slot, timer.token};
        // Timers of stopped routines can remain in the heap until a compaction; here they are
        // popped and dropped.
        if (IsWaiting(item)) _due.push_back({_entries[item.slot].sequence, item});
    }
}

void RoutineRunner::CollectConditions(long long frame) {
    _conditions.TakeAll(_work);
    for (size_t i = 0; i < _work.size(); ++i) {
        detail::WaitItem item = _work[i];
        if (!IsWaiting(item)) continue;
        if (_entries[item.slot].waitFrame >= frame) {
            _conditions.Add(item);
            continue;
        }
        bool met = ConditionMet(item.slot);
        // The condition is outside code and may have stopped its own routine, or thrown and so
        // ended it; such an item must be neither resumed nor put back.
        if (!IsWaiting(item)) continue;
        if (met)
            _due.push_back({_entries[item.slot].sequence, item});
        else
            _conditions.Add(item);
    }
}

bool RoutineRunner::ConditionMet(uint32_t slot) {
    Entry& entry = _entries[slot];
    // Both fields are read before the call, since the condition may start routines and move the
    // entries.
    const std::function<bool()>* condition = entry.condition;
    bool wanted = entry.conditionWanted;
    entry.running = true;  // a condition that stops its own routine must not destroy itself
    bool met = false;
    bool threw = false;
    try {
        // With `wanted` false the wait ends when the condition turns false.
        met = (*condition)() == wanted;
    } catch (...) {
        detail::RoutinePromise::ReportException();
        threw = true;
    }
    _entries[slot].running = false;
    uint32_t top = TopStopping(slot);
    if (top != NoSlot) {
        if (!TreeRunning(top)) DestroyTree(top);
        return false;
    }
    // A throwing condition ends its routine as a stop does: a parent waiting for it goes on in a
    // later tick.
    if (threw) StopTree(slot);
    return met && !threw;
}

void RoutineRunner::ResumeDue() {
    // Routines that wait again as they resume re-enter their list in creation order, so a
    // phase fed by one list is usually sorted already.
    auto earlier = [](const Due& a, const Due& b) { return a.sequence < b.sequence; };
    // Sorting by sequence lets start order decide across kinds of wait: routine 3 on a timer
    // resumes before routine 5 from the next-frame list, though that list was collected first.
    if (!std::is_sorted(_due.begin(), _due.end(), earlier)) std::sort(_due.begin(), _due.end(), earlier);
    // Tested again because a routine resumed earlier in this loop may have stopped a later one.
    for (const Due& due : _due)
        if (IsWaiting(due.item)) Resume(due.item.slot);
}
