#pragma once
// Tweens: values that move to a target over time, played in the engine's tween phase
// (after routines, before LateUpdate).
//
//   Tween::LocalMove(stickman, Vec3::Zero(), 0.5f);                  // OutQuad unless told
//   Tween::MoveY(gate, -3, 1).SetEase(Ease::InOutSine).SetDelay(0.2f);
//   Tween::Scale(button, 0.1f, 1).SetRelative().SetLoops(-1, LoopType::Yoyo);   // endless pulse
//   Tween::LocalRotate(camera, {20, 0, 0}, 1).SetEase(Ease::InOutQuad);
//   Tween::To(label, [&] { return shown; }, [&](float v) { shown = v; }, 250, 1).SetEase(Ease::Linear);
//   Tween::Delay(2).OnComplete([] { ... });
//   Sequence::Create()                                                // a coin's flight
//       .Append(Tween::LocalMove(coin, offset, random.Range(0.3f, 0.7f)).SetRelative())
//       .Append(Tween::LocalMove(coin, Vec3::Zero(), 1))
//       .AppendCallback([ref = Ref<GameObject>(go)] { if (ref) Destroy(*ref); });
//   co_await tween;                                                   // inside a Routine
//   tween.Kill();  tween.Complete();  tween.Pause();  Tween::KillAll(go);
//
// Handles: a Tween is a small value naming one tween. Once the tween has ended (played
// out, completed or killed) the handle is inert: setters do nothing, IsActive() and
// IsPlaying() read false. Keep handles within the engine that made them.
//
// Timing: a tween starts when made and first moves in the tween phase of the NEXT frame
// (one made between frames moves in the next Frame()). It takes its start value when it
// actually starts, after its delay, so tweens set one after another chain naturally. On
// the frame it reaches its end it lands exactly on its end value; with loops, the time
// left over goes on into the next loop. Scaled tweens stall while the time scale is 0;
// SetUnscaled ones keep going.
//
// Loops: SetLoops(n) plays n times in all, -1 forever (an endless tween never
// completes). A yo-yo leg counts as one loop: SetLoops(2, Yoyo) goes there and back and
// ends where it began. Yo-yo legs play the ease backwards, as if time ran back.
//
// Rotations: an absolute rotation turns the shortest way (a quaternion slerp), so at most
// half a turn; a relative one adds its Euler degrees, so relative (0, 360, 0) spins fully.
//
// Lifetime: a transform tween dies with its transform, a generic one with the target it
// was given (none: it lives until done); SetTarget names another. A tween whose target
// is destroyed stops silently: no OnComplete. Callbacks may create, kill or complete any
// tween and destroy any object, their own target included.
//
// Storage: an ended tween's storage is reused by later ones, and a getter, setter or
// callback is kept as given, so tweens made again and again allocate nothing once warm
// as long as their functions capture little (a Ref, a pointer or two).
#include <cstdint>
#include <functional>

#include "platform/core/Ref.h"
#include "platform/math/Math.h"
#include "platform/tween/Ease.h"
#include "platform/tween/LoopType.h"

class Object;
class Transform;
class TweenSystem;
namespace detail {
struct TweenSlot;
enum class TweenKind : uint8_t;
}  // namespace detail

class Tween {
public:
    Tween() = default;  // names no tween

    // Transforms. Positions and rotations are world or local as named; scale is local.
    static Tween Move(Transform& target, Vector3 worldTo, float seconds);
    static Tween LocalMove(Transform& target, Vector3 localTo, float seconds);
    static Tween MoveY(Transform& target, float worldY, float seconds);  // that axis only
    static Tween LocalMoveX(Transform& target, float x, float seconds);
    static Tween LocalMoveY(Transform& target, float y, float seconds);
    static Tween LocalMoveZ(Transform& target, float z, float seconds);
    static Tween Rotate(Transform& target, Vector3 worldEuler, float seconds);
    static Tween LocalRotate(Transform& target, Vector3 localEuler, float seconds);
    static Tween Scale(Transform& target, Vector3 localScaleTo, float seconds);
    static Tween Scale(Transform& target, float uniformScaleTo, float seconds);

    // Anything else, through a getter and a setter (UI fades and counters wrap these).
    static Tween To(Ref<Object> lifetimeTarget, std::function<float()> get, std::function<void(float)> set,
                    float to, float seconds);
    static Tween To(Ref<Object> lifetimeTarget, std::function<Vector3()> get,
                    std::function<void(Vector3)> set, Vector3 to, float seconds);
    static Tween To(Ref<Object> lifetimeTarget, std::function<Color()> get, std::function<void(Color)> set,
                    Color to, float seconds);
    // A number from `from` to `to`, handed to onUpdate every frame it moves.
    static Tween Value(float from, float to, float seconds, std::function<void(float)> onUpdate);
    // Moves nothing: waits, then completes (for OnComplete, or a gap in a sequence).
    static Tween Delay(float seconds);

    // Setters change the tween the handle names and return the handle, for chaining.
    Tween SetEase(Ease ease) const;
    Tween SetDelay(float seconds) const;  // before it starts; not for a tween in a sequence
    Tween SetLoops(int loops, LoopType type = LoopType::Restart) const;
    Tween OnComplete(std::function<void()> callback) const;  // once, when it plays out or is completed
    Tween OnUpdate(std::function<void()> callback) const;    // every frame it moves
    Tween SetUnscaled(bool unscaled = true) const;           // runs on real time
    // Plays in 60 Hz frames of game time, and each physics step first brings it to where
    // a 60 Hz game's step saw it (the frames before the step's own). For tweens that move
    // what the physics touches: the steps meet it alike at any frame rate, and at 60 Hz it
    // plays exactly as before. It moves no smoother than 60 Hz; not for sequences or
    // real-time tweens.
    Tween SetOnReferenceFrames() const;
    Tween SetRelative(bool relative = true) const;      // the end value is an offset from the start
    Tween SetTarget(Ref<Object> lifetimeTarget) const;  // dies with this instead
    // Plays from the given value to the value it has now: captures the end now and jumps
    // to the given value at once (call SetRelative first if wanted).
    Tween From() const;

    // complete = true jumps to the end value and runs OnComplete; false leaves it where it is.
    void Kill(bool complete = false) const;
    void Complete() const { Kill(true); }
    void Pause() const;
    void Play() const;

    bool IsActive() const;    // has not ended (it may be paused or in its delay)
    bool IsPlaying() const;   // active and not paused
    bool IsComplete() const;  // ended by playing out or Complete(), not by a kill
    // Seconds played since its delay ended; all loops, or only the current one.
    float Elapsed(bool includeLoops = true) const;
    // One loop's length, or all loops' (infinite when endless); a sequence's is its timeline.
    float Duration(bool includeLoops = true) const;

    // Every tween whose target is `target` (for a game object, also its Transform).
    static void KillAll(Object& target, bool complete = false);
    static void KillAll(bool complete = false);  // every tween there is
    // Tweens that have not ended; a sequence and each tween in it count one each.
    static int ActiveCount();

    friend bool operator==(const Tween&, const Tween&) = default;

protected:
    detail::TweenSlot* Slot() const;
    static TweenSystem* System();

private:
    friend class TweenSystem;
    Tween(uint32_t slot, uint32_t generation) : _slot(slot), _generation(generation) {}
    static Tween OnTransform(Transform& target, detail::TweenKind kind, Vector4 to, float seconds,
                             int axis = -1);
    template <typename T>
    static Tween Generic(Ref<Object> lifetimeTarget, std::function<T()> get, std::function<void(T)> set,
                         Vector4 to, float seconds);

    uint32_t _slot = 0;
    uint32_t _generation = 0;  // 0 names nothing
};

#include "platform/tween/Sequence.h"
#include "platform/tween/detail/TweenWait.h"
