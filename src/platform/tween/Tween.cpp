/*
 * Turns calls on a small handle into changes of the tween's slot in the TweenSystem of the current
 * engine. The makers create a slot, then fill in its end value, its target and, for generic
 * tweens, its accessors. The setters look the slot up again through Slot() on each call, so a
 * handle whose tween has ended finds none and changes nothing. No motion is computed here: the
 * system reads the slot in its own phases, and controls such as Kill and From are passed on to it.
 */
#include "platform/tween/Tween.h"

#include "platform/core/Engine.h"
#include "platform/core/Transform.h"
#include "platform/log/Log.h"
#include "platform/tween/TweenSystem.h"
#include "platform/tween/detail/TweenMotion.h"

using detail::NoSlot;
using detail::TweenKind;
using detail::TweenSlot;

namespace {

// Packs a colour into the four-component value that slots use for their end value, as r, g, b, a.
Vector4 AsValue(Color c) {
    return {c.r, c.g, c.b, c.a};
}

// Must run before Generic, which takes an empty getter as the sign of a Value tween: a To without
// its getter would otherwise be made as the wrong kind instead of being refused.
template <typename Get, typename Set>
bool HasAccessors(const Get& get, const Set& set) {
    if (get && set) return true;
    Log::Error(
        "Tween::To was given an empty getter or setter; it needs both to move a value, so nothing plays");
    return false;
}

bool MovesSomething(const TweenSlot& s) {
    return s.kind != TweenKind::Delay && s.kind != TweenKind::Sequence;
}

// Timing belongs to the sequence a tween is in; say so rather than ignore the call.
bool TimedBySequence(const TweenSlot& s, const char* what) {
    // NoSlot means the tween stands alone. A true result has already logged the error, so callers
    // just return without changing the slot.
    if (s.owner == NoSlot) return false;
    Log::Error(Log::Str(what,
                        " was called on a tween inside a sequence; the sequence times it, so set this "
                        "before putting the tween in, or call it on the sequence"));
    return true;
}

}  // namespace

// Null when there is no current engine, so setters and queries on a leftover handle do nothing
// then. The makers go through Engine::Current() instead, as they need a system to create in.
TweenSystem* Tween::System() {
    Engine* engine = Engine::CurrentOrNull();
    return engine ? engine->FindSystem<TweenSystem>() : nullptr;
}

// The lookup matches both slot and generation, so a handle to an ended tween does not reach a
// later one that reuses its slot. Check for null before each use.
TweenSlot* Tween::Slot() const {
    TweenSystem* system = System();
    return system ? system->Edit(*this) : nullptr;
}

// The transform is recorded both as subject and as lifetime. SetTarget replaces only the lifetime,
// so KillAll on the transform still finds the tween through its subject. An axis of 0, 1 or 2
// picks x, y or z; the default -1 names no single axis.
Tween Tween::OnTransform(Transform& target, TweenKind kind, Vector4 to, float seconds, int axis) {
    TweenSystem& system = Engine::Current().GetSystem<TweenSystem>();
    Tween tween = system.Create(kind, seconds);
    TweenSlot& s = *system.Edit(tween);
    s.transform = &target;
    s.subject = target.Id();
    s.lifetime = target.Id();
    s.to = to;
    s.axis = static_cast<int8_t>(axis);
    return tween;
}

template <typename T>
Tween Tween::Generic(Ref<Object> lifetimeTarget, std::function<T()> get, std::function<void(T)> set,
                     Vector4 to, float seconds) {
    TweenSystem& system = Engine::Current().GetSystem<TweenSystem>();
    // The kind is chosen while get is still intact; Bind below moves it away, so this test cannot
    // come after it.
    Tween tween = system.Create(get ? TweenKind::Custom : TweenKind::Value, seconds);
    system.Edit(tween)->lifetime = lifetimeTarget.Id();
    system.Edit(tween)->to = to;
    system.HooksOf(tween).access.Bind(std::move(get), std::move(set));
    return tween;
}

Tween Tween::Move(Transform& t, Vector3 to, float s) {
    return OnTransform(t, TweenKind::Position, {to, 0}, s);
}
Tween Tween::LocalMove(Transform& t, Vector3 to, float s) {
    return OnTransform(t, TweenKind::LocalPosition, {to, 0}, s);
}
Tween Tween::MoveY(Transform& t, float y, float s) {
    // The target sits in the component that the axis names: MoveY to -3 stores {0, -3, 0, 0} with
    // axis 1, and the zeros are not targets for x and z.
    return OnTransform(t, TweenKind::Position, {0, y, 0, 0}, s, 1);
}
Tween Tween::LocalMoveX(Transform& t, float x, float s) {
    return OnTransform(t, TweenKind::LocalPosition, {x, 0, 0, 0}, s, 0);
}
Tween Tween::LocalMoveY(Transform& t, float y, float s) {
    return OnTransform(t, TweenKind::LocalPosition, {0, y, 0, 0}, s, 1);
}
Tween Tween::LocalMoveZ(Transform& t, float z, float s) {
    return OnTransform(t, TweenKind::LocalPosition, {0, 0, z, 0}, s, 2);
}
Tween Tween::Rotate(Transform& t, Vector3 euler, float s) {
    return OnTransform(t, TweenKind::Rotation, {euler, 0}, s);
}
Tween Tween::LocalRotate(Transform& t, Vector3 euler, float s) {
    return OnTransform(t, TweenKind::LocalRotation, {euler, 0}, s);
}
Tween Tween::Scale(Transform& t, Vector3 to, float s) {
    return OnTransform(t, TweenKind::LocalScale, {to, 0}, s);
}
Tween Tween::Scale(Transform& t, float to, float s) {
    return Scale(t, Vector3(to), s);
}

Tween Tween::To(Ref<Object> target, std::function<float()> get, std::function<void(float)> set, float to,
                float seconds) {
    if (!HasAccessors(get, set)) return {};
    return Generic(target, std::move(get), std::move(set), {to, 0, 0, 0}, seconds);
}

Tween Tween::To(Ref<Object> target, std::function<Vector3()> get, std::function<void(Vector3)> set,
                Vector3 to, float seconds) {
    if (!HasAccessors(get, set)) return {};
    return Generic(target, std::move(get), std::move(set), {to, 0}, seconds);
}

Tween Tween::To(Ref<Object> target, std::function<Color()> get, std::function<void(Color)> set, Color to,
                float seconds) {
    if (!HasAccessors(get, set)) return {};
    return Generic(target, std::move(get), std::move(set), AsValue(to), seconds);
}

Tween Tween::Value(float from, float to, float seconds, std::function<void(float)> onUpdate) {
    Tween tween = Generic<float>({}, nullptr, std::move(onUpdate), {to, 0, 0, 0}, seconds);
    // With no getter to read a start value from, the start is written into the slot here.
    if (TweenSlot* s = tween.Slot()) s->from = {from, 0, 0, 0};
    return tween;
}

Tween Tween::Delay(float seconds) {
    return Engine::Current().GetSystem<TweenSystem>().Create(TweenKind::Delay, seconds);
}

Tween Tween::SetEase(Ease ease) const {
    if (TweenSlot* s = Slot()) {
        if (s->kind == TweenKind::Sequence)
            Log::Error("SetEase was called on a sequence; ease the tweens inside it instead");
        else
            s->ease = ease;
    }
    return *this;
}

Tween Tween::SetDelay(float seconds) const {
    TweenSlot* s = Slot();
    if (!s || TimedBySequence(*s, "SetDelay")) return *this;
    if (s->started) {
        Log::Error("SetDelay was called on a tween that has already started; give the delay when making it");
    } else if (!(seconds >= 0)) {
        // The test is written as a negated >= so that NaN, which fails every comparison, also ends
        // up here and becomes 0.
        Log::Error(
            Log::Str("SetDelay was given ", seconds, " seconds; a delay cannot be negative, so it is 0"));
        s->delay = 0;
    } else {
        s->delay = seconds;
    }
    return *this;
}

Tween Tween::SetLoops(int loops, LoopType type) const {
    TweenSlot* s = Slot();
    if (!s || TimedBySequence(*s, "SetLoops")) return *this;
    if (loops < -1)
        Log::Error(Log::Str("SetLoops was given ", loops, "; use -1 for endless or a count of 1 or more"));
    // -1 stays endless and anything else is raised to at least 1: 3 stays 3, 0 becomes 1, and -5
    // becomes 1 after the error above.
    s->loops = loops == -1 ? -1 : std::max(loops, 1);
    if (s->kind == TweenKind::Sequence && type == LoopType::Incremental) {
        Log::Error("a sequence cannot loop incrementally; it restarts each loop instead");
        type = LoopType::Restart;
    }
    s->loopType = type;
    return *this;
}

Tween Tween::OnComplete(std::function<void()> callback) const {
    // HooksOf goes by slot number alone and ignores the generation. Without the Slot() check, an
    // old handle would overwrite the callback of whichever tween now uses that slot.
    if (Slot()) System()->HooksOf(*this).onComplete = std::move(callback);
    return *this;
}

Tween Tween::OnUpdate(std::function<void()> callback) const {
    if (TweenSlot* s = Slot()) {
        // Set the flag before the move below, since a moved-from function no longer tells whether
        // it held anything. An empty callback clears the flag.
        s->hasOnUpdate = bool(callback);
        System()->HooksOf(*this).onUpdate = std::move(callback);
    }
    return *this;
}

Tween Tween::SetUnscaled(bool unscaled) const {
    TweenSlot* s = Slot();
    if (s && !TimedBySequence(*s, "SetUnscaled")) s->unscaled = unscaled;
    return *this;
}

Tween Tween::SetOnReferenceFrames() const {
    TweenSlot* s = Slot();
    if (!s || TimedBySequence(*s, "SetOnReferenceFrames")) return *this;
    if (s->kind == TweenKind::Sequence || s->unscaled) {
        Log::Error(
            "SetOnReferenceFrames was called on a sequence or a real-time tween; it plays on as it was");
        return *this;
    }
    System()->PlayOnReferenceFrames(*this);
    return *this;
}

Tween Tween::SetRelative(bool relative) const {
    TweenSlot* s = Slot();
    if (!s) return *this;
    if (!MovesSomething(*s))
        Log::Error("SetRelative was called on a delay or a sequence, which has no value to offset");
    else if (s->captured)
        Log::Error("SetRelative was called after the tween took its start value (it started, or From() ran)");
    else
        s->relative = relative;
    return *this;
}

Tween Tween::SetTarget(Ref<Object> lifetimeTarget) const {
    if (TweenSlot* s = Slot()) s->lifetime = lifetimeTarget.Id();
    return *this;
}

Tween Tween::From() const {
    if (TweenSystem* system = System()) system->From(*this);
    return *this;
}

void Tween::Kill(bool complete) const {
    // The system's Kill takes a bare slot number, so the generation has to be checked here first,
    // or an old handle could end an unrelated tween.
    if (Slot()) System()->Kill(_slot, complete);
}

void Tween::Pause() const {
    TweenSlot* s = Slot();
    // Only a flag is set; the system skips the tween while it is on, and the time that passes
    // meanwhile is not made up after Play.
    if (s && !TimedBySequence(*s, "Pause")) s->paused = true;
}

void Tween::Play() const {
    TweenSlot* s = Slot();
    if (s && !TimedBySequence(*s, "Play")) s->paused = false;
}

bool Tween::IsActive() const {
    return Slot() != nullptr;
}

bool Tween::IsPlaying() const {
    TweenSystem* system = System();
    return system && system->IsPlaying(*this);
}

// Asks the system rather than Slot(), which finds only live tweens, while the answer here concerns
// one that has ended.
bool Tween::IsComplete() const {
    TweenSystem* system = System();
    return system && system->IsComplete(*this);
}

float Tween::Elapsed(bool includeLoops) const {
    TweenSystem* system = System();
    return system ? system->Elapsed(*this, includeLoops) : 0;
}

float Tween::Duration(bool includeLoops) const {
    const TweenSlot* s = Slot();
    if (!s) return 0;
    // A 0.5 second tween with 3 loops gives 1.5 with loops included and 0.5 without.
    return includeLoops ? static_cast<float>(detail::TotalLength(*s)) : s->duration;
}

void Tween::KillAll(Object& target, bool complete) {
    if (TweenSystem* system = System()) system->KillAll(target, complete);
}

void Tween::KillAll(bool complete) {
    if (TweenSystem* system = System()) system->KillAll(complete);
}

int Tween::ActiveCount() {
    TweenSystem* system = System();
    return system ? static_cast<int>(system->ActiveCount()) : 0;
}
