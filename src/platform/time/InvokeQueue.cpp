#include "platform/time/InvokeQueue.h"

#include <cmath>
#include <exception>
#include <string>
#include <utility>

#include "platform/log/Log.h"
#include "platform/time/Clock.h"

namespace {

InvokeQueue* current = nullptr;

// Owners with delayed calls at once in a busy level (pooled labels, bullets, panels): their
// lists are made with the queue, so a pooled object's first call mid-run allocates none.
constexpr size_t ExpectedOwners = 128;
}  // namespace

InvokeQueue::InvokeQueue() {
    _owners.Reserve(ExpectedOwners);
}

InvokeQueue::InvokeQueue(const Clock& clock) : _clock(&clock) {
    _owners.Reserve(ExpectedOwners);
}

InvokeQueue::~InvokeQueue() {
    // Another queue may have been made current since; that one stays.
    if (current == this) current = nullptr;
}

InvokeQueue* InvokeQueue::Current() {
    return current;
}

void InvokeQueue::SetCurrent(InvokeQueue* queue) {
    current = queue;
}

void InvokeQueue::Invoke(const void* owner, std::string_view name, std::function<void()> call,
                         float delaySeconds) {
    InvokeRepeating(owner, name, std::move(call), delaySeconds, 0);
}

void InvokeQueue::InvokeRepeating(const void* owner, std::string_view name, std::function<void()> call,
                                  float delaySeconds, float repeatRate) {
    if (!call) {
        Log::Error("InvokeQueue was given an empty call for " + std::string(name) + "; nothing was queued");
        return;
    }
    const Clock* clock = _clock ? _clock : Clock::Current();
    if (!clock)
        Log::Error("Invoke of " + std::string(name) +
                   " on a queue with no clock (make the InvokeQueue with one or set Clock::Current); it runs "
                   "in the next Tick");
    uint32_t slot = Allocate();
    Entry& entry = _entries[slot];
    entry.owner = owner;
    entry.name = _names.Intern(name);
    entry.call = std::move(call);
    // At game time 12.5 a delay of 2 is due at 14.5. A negative or NaN delay fails the comparison
    // and counts as 0.
    entry.due = clock ? clock->GameTime() + (delaySeconds > 0 ? double(delaySeconds) : 0) : 0;
    entry.repeatRate = repeatRate > 0 ? repeatRate : 0;
    _owners.Add(owner, slot);
    Queue(slot);
}

// Cancelling everything is what a going owner asks for: its list goes too.
void InvokeQueue::CancelInvoke(const void* owner) {
    CancelWhere(owner, [](const Entry&) { return true; });
    _owners.Forget(owner);
}

void InvokeQueue::CancelInvoke(const void* owner, std::string_view name) {
    uint32_t id = _names.Find(name);
    if (id == detail::InvokeNames::None) return;  // no call ever had that name
    CancelWhere(owner, [id](const Entry& entry) { return entry.name == id; });
}

bool InvokeQueue::IsInvoking(const void* owner) const {
    return _owners.CountFor(owner) > 0;
}

bool InvokeQueue::IsInvoking(const void* owner, std::string_view name) const {
    uint32_t id = _names.Find(name);
    return id != detail::InvokeNames::None &&
           _owners.Any(owner, [&](uint32_t slot) { return _entries[slot].name == id; });
}

// Cancelling frees captured state, whose destructors may add or cancel calls, so the
// slots are pinned to the calls they hold before any goes. The pins are read by index:
// a nested cancel may add a list of its own and move the lists.
void InvokeQueue::CancelWhere(const void* owner, const std::function<bool(const Entry&)>& match) {
    // The depth is fixed here, so this cancel keeps its own list while nested cancels, started
    // from destructors below, use the next ones.
    size_t depth = _cancelDepth;
    PinScratch().clear();
    _owners.Any(owner, [&](uint32_t slot) {
        if (match(_entries[slot])) _pinned[depth].emplace_back(slot, _entries[slot].generation);
        return false;
    });
    ++_cancelDepth;
    for (size_t i = 0; i < _pinned[depth].size(); ++i) {
        auto [slot, generation] = _pinned[depth][i];
        // An earlier cancel in this loop may have freed the slot and let a new call take it; the
        // generation then differs and the new call is left alone.
        if (_entries[slot].alive && _entries[slot].generation == generation) Cancel(slot);
    }
    --_cancelDepth;
}

std::vector<std::pair<uint32_t, uint32_t>>& InvokeQueue::PinScratch() {
    if (_pinned.size() <= _cancelDepth) _pinned.resize(_cancelDepth + 1);
    return _pinned[_cancelDepth];
}

void InvokeQueue::Cancel(uint32_t slot) {
    Entry& entry = _entries[slot];
    _owners.Remove(entry.owner, slot);
    if (entry.running) {
        entry.cancelled = true;  // RunDue releases it once the call returns
        return;
    }
    // A nonzero token means a timer item still refers to this slot. The slot is still alive with
    // that token until Release below, so IsQueued alone would keep the item; the filter has to
    // exclude the slot by number.
    if (entry.token != 0 && _timers.NoteStale())
        _timers.Compact([&](const detail::TimerItem& item) { return IsQueued(item) && item.slot != slot; });
    Release(slot);
}

void InvokeQueue::Tick(const Clock& clock) {
    if (_ticking) {
        Log::Error(
            "InvokeQueue::Tick was called from inside a delayed call; a call cannot tick its own queue");
        return;
    }
    _ticking = true;
    ++_tick;
    double now = clock.GameTime();
    while (_timers.HasDue(now)) {
        detail::TimerItem item = _timers.Pop();
        if (IsQueued(item)) RunDue(item.slot, now);
    }
    _ticking = false;
    // Calls added during the loop join the heap only now, so a zero-delay call that adds another
    // cannot keep this Tick going. Those cancelled meanwhile are dropped.
    for (const detail::TimerItem& item : _added)
        if (IsQueued(item)) _timers.Push(item);
    _added.clear();
}

// The call is moved out while it runs: it may add calls, which can move the slots.
void InvokeQueue::RunDue(uint32_t slot, double now) {
    Entry& entry = _entries[slot];
    // The item has been popped, so zero marks the slot as having none in the heap.
    entry.token = 0;
    bool repeating = entry.repeatRate > 0;
    // A one-off leaves its owner's list before it runs: inside its own call IsInvoking no longer
    // counts it, and a cancel does not find it.
    if (!repeating) _owners.Remove(entry.owner, slot);
    entry.running = true;
    std::function<void()> call = std::move(entry.call);
    try {
        call();
    } catch (const std::exception& error) {
        Log::Error("the delayed call " + _names.Name(_entries[slot].name) + " threw: " + error.what());
    } catch (...) {
        Log::Error("the delayed call " + _names.Name(_entries[slot].name) +
                   " threw something that is not a std::exception");
    }
    // Looked up afresh, since the reference taken above dangles if the call made the slots grow.
    Entry& after = _entries[slot];
    after.running = false;
    if (!repeating || after.cancelled) {
        Release(slot);
        return;
    }
    after.call = std::move(call);
    Reschedule(slot, now);
}

void InvokeQueue::Reschedule(uint32_t slot, double now) {
    Entry& entry = _entries[slot];
    if (entry.tick != _tick) {
        entry.tick = _tick;
        entry.runsThisTick = 0;
    }
    entry.due += entry.repeatRate;
    double dueNow = now + detail::TimerHeap::Tolerance;
    if (++entry.runsThisTick >= MaxCatchUpRuns && entry.due <= dueNow) {
        double missed = std::floor((dueNow - entry.due) / entry.repeatRate) + 1;
        entry.due += missed * entry.repeatRate;
        // Far out in game time a short period is lost in the rounding (1e20 + 0.1 is 1e20),
        // and the call would stay due for ever: it waits for the next tick instead.
        if (entry.due <= dueNow) entry.due = std::nextafter(dueNow, HUGE_VAL);
    }
    Queue(slot);
}

void InvokeQueue::Queue(uint32_t slot) {
    Entry& entry = _entries[slot];
    // A fresh token for each queueing makes older items for the same slot stale. Counting starts
    // at 1, leaving 0 free to mean not queued.
    entry.token = ++_nextToken;
    detail::TimerItem item{entry.due, entry.order, slot, entry.token};
    // A repeating call that just ran carries this Tick's stamp and goes straight to the heap, so
    // it can catch up within the same Tick; a newly added one waits in _added.
    if (_ticking && entry.tick != _tick)
        _added.push_back(item);
    else
        _timers.Push(item);
}

bool InvokeQueue::IsQueued(const detail::TimerItem& item) const {
    const Entry& entry = _entries[item.slot];
    return entry.alive && entry.token == item.token;
}

uint32_t InvokeQueue::Allocate() {
    uint32_t slot;
    if (!_free.empty()) {
        slot = _free.back();
        _free.pop_back();
    } else {
        slot = uint32_t(_entries.size());
        _entries.emplace_back();
        // Every slot may come back at once: room for all of them now, not at a release.
        _free.reserve(_entries.capacity());
    }
    Entry& entry = _entries[slot];
    entry.alive = true;
    // Set once per call and kept through reschedules, so a repeating call keeps its place among
    // calls due at the same time.
    entry.order = ++_nextOrder;
    ++_live;
    return slot;
}

void InvokeQueue::Release(uint32_t slot) {
    uint32_t generation = _entries[slot].generation + 1;
    std::function<void()> call = std::move(_entries[slot].call);
    _entries[slot] = Entry{};
    // The generation outlives the reset, so pins on the old call no longer match. On wrapping
    // around it skips 0 and restarts at 1.
    _entries[slot].generation = generation != 0 ? generation : 1;
    _free.push_back(slot);
    --_live;
    call = nullptr;  // captured state dies last, once the slot is consistent again
}
