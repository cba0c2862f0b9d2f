/*
 * Checks that a tween does not outlive the object or component it acts on, and that callbacks may
 * destroy, kill or create tweens while the tween phase is running. Tests start tweens on objects
 * in a TweenWorld, end something part way, then play on long enough for a surviving tween to give
 * itself away through a counter or a moved value. Order matters throughout: tweens are played in
 * the order they were made, and one made during the phase waits for the next frame. Run plays
 * frames of 1/8 s, which is where the expected counts come from.
 */
#include <memory>

#include "TweenWorld.h"
#include "platform/time/Time.h"

namespace {

// The ways a target can go: at once, deferred to the end of the frame, along with its parent, or
// as a single component while its object stays.
enum class Ending { DestroyImmediate, DestroyAtEndOfFrame, DestroyParent, DestroyComponent };

}  // namespace

// The generic tween's setter writes into the component; were it called after the component
// is gone, AddressSanitizer would stop the test.
TEST(Tween, DiesSilentlyWithItsTarget) {
    const Ending endings[] = {Ending::DestroyImmediate, Ending::DestroyAtEndOfFrame, Ending::DestroyParent,
                              Ending::DestroyComponent};
    for (Ending ending : endings) {
        SCOPED_TRACE(static_cast<int>(ending));
        TweenWorld world;
        GameObject& parent = world.Object("Parent");
        // Made a child so that destroying the parent takes it along without naming it.
        GameObject& go = world.Object("Thing", {0, 0, 0}, &parent.GetTransform());
        Gauge& gauge = go.AddComponent<Gauge>();
        int callbacks = 0;
        auto count = [&] { ++callbacks; };
        Tween move = Tween::LocalMoveX(go.GetTransform(), 10, 1).OnComplete(count).OnUpdate(count);
        Tween fill = Tween::To(
                         &gauge, [&] { return gauge.value; }, [&](float v) { gauge.value = v; }, 1, 1)
                         .OnComplete(count);
        world.Run(0.5f);
        // The first half second has already counted four updates of the move. Clearing them leaves
        // only calls made from the destruction on.
        callbacks = 0;
        switch (ending) {
            case Ending::DestroyImmediate: DestroyImmediate(go); break;
            case Ending::DestroyAtEndOfFrame: Destroy(go); break;
            case Ending::DestroyParent: DestroyImmediate(parent); break;
            case Ending::DestroyComponent: world.engine.GetScene().DestroyImmediate(gauge); break;
        }
        // Longer than the half second both tweens had left, so a survivor would have reached its
        // completion by now.
        world.Run(2);
        EXPECT_FALSE(fill.IsActive());
        // Losing the target is not playing out: the fill ends without counting as complete.
        EXPECT_FALSE(fill.IsComplete());
        if (ending == Ending::DestroyComponent) {
            EXPECT_TRUE(move.IsComplete());  // only the gauge went; the move played out
            EXPECT_EQ(callbacks, 5);  // its last four updates and its completion; nothing from the fill
            continue;
        }
        EXPECT_FALSE(move.IsActive());
        // Destroy() takes effect at the end of the frame: that frame's tween phase still ran.
        EXPECT_EQ(callbacks, ending == Ending::DestroyAtEndOfFrame ? 1 : 0);
        EXPECT_EQ(Tween::ActiveCount(), 0);
    }
}

TEST(Tween, PausedOrStalledTweensAreLetGoWithTheirTarget) {
    TweenWorld world;
    GameObject& go = world.Object();
    Tween paused = Tween::LocalMoveX(go.GetTransform(), 1, 1);
    paused.Pause();
    // The sequence is given no target of its own; only the tween inside it has one, and the
    // sequence must still end when that object goes.
    Tween stalled = Sequence::Create().Append(Tween::Scale(go.GetTransform(), 2.0f, 1));
    // Scaled time stands still from here, so neither tween can reach its end. They must be let go
    // because the target is gone, not because they finished.
    Time::SetTimeScale(0);
    world.Run(0.25f);
    DestroyImmediate(go);
    world.Run(0.25f);
    EXPECT_FALSE(paused.IsActive());
    EXPECT_FALSE(stalled.IsActive());
    EXPECT_EQ(Tween::ActiveCount(), 0);
}

TEST(Tween, AnOnCompleteMayDestroyItsOwnTargetMidFrame) {
    TweenWorld world;
    GameObject& go = world.Object();
    bool laterCompleted = false;
    // Both tweens last 0.25 s and so would end in the same frame. This one is made first and plays
    // first, so its callback removes the object just before the second tween's turn.
    Tween::LocalMoveX(go.GetTransform(), 1, 0.25f).OnComplete([&] { DestroyImmediate(go); });
    // Made later, so played later in the same tween phase, after its object is gone.
    Tween later = Tween::Scale(go.GetTransform(), 2.0f, 0.25f).OnComplete([&] { laterCompleted = true; });
    world.Run(0.25f);
    EXPECT_FALSE(later.IsActive());
    EXPECT_FALSE(laterCompleted);
    // The object was the only one in the scene, so the destruction really happened inside the
    // callback.
    EXPECT_EQ(world.engine.GetScene().ObjectCount(), 0u);
}

TEST(Tween, ATweenStartedByACallbackWaitsForTheNextFrame) {
    TweenWorld world;
    Transform& t = world.Mover();
    Tween second;
    Tween::LocalMoveX(t, 10, 0.5f).SetEase(Ease::Linear).OnComplete([&] {
        // Starts from 10, where the first tween has just landed.
        second = Tween::LocalMoveX(t, 20, 0.5f).SetEase(Ease::Linear);
    });
    world.Run(0.5f);
    // Had the new tween played in the frame that made it, x would already be 12.5, a quarter of
    // the way from 10 to 20.
    EXPECT_EQ(t.LocalPosition().x, 10);
    EXPECT_TRUE(second.IsPlaying());
    world.Run(0.25f);
    EXPECT_FLOAT_EQ(t.LocalPosition().x, 15);
}

TEST(Tween, ACallbackMayKillEveryTweenThenStartNewOnes) {
    TweenWorld world;
    Transform& a = world.Mover();
    Transform& b = world.Mover();
    int otherCompletions = 0;
    Tween fresh;
    Tween::LocalMoveX(a, 1, 0.125f).OnComplete([&] {
        // Also covers the tween whose callback is running. The one started on the next line comes
        // after the kill and must survive it.
        Tween::KillAll();
        fresh = Tween::LocalMoveY(a, 4, 0.25f).SetEase(Ease::Linear);
    });
    Tween other = Tween::LocalMoveX(b, 8, 1).SetEase(Ease::Linear).OnComplete([&] { ++otherCompletions; });
    world.Run(0.125f);
    EXPECT_FALSE(other.IsActive());
    // One played frame would have put it at 8 * 0.125 = 1.
    EXPECT_EQ(b.LocalPosition().x, 0);  // killed before its turn in that frame
    world.Run(1);
    EXPECT_EQ(otherCompletions, 0);
    EXPECT_EQ(a.LocalPosition().y, 4);
    EXPECT_TRUE(fresh.IsComplete());
}

TEST(Tween, CallbacksMayEndTheirOwnOrOtherTweens) {
    TweenWorld world;
    Transform& t = world.Mover();
    int updates = 0;
    int selfCompletions = 0;
    // Declared before it is assigned because the OnUpdate lambda refers to it by reference. By the
    // time a frame runs that lambda, the handle is set.
    Tween self;
    self = Tween::LocalMoveX(t, 10, 1)
               .SetEase(Ease::Linear)
               .OnUpdate([&] {
                   if (++updates == 2) self.Kill();
               })
               .OnComplete([&] { ++selfCompletions; });
    int otherCompletions = 0;
    Tween other = Tween::LocalMoveY(t, 3, 1).OnComplete([&] { ++otherCompletions; });
    // A delay serves as a timer here: at 0.25 s its callback completes another tween, which jumps
    // to 3 and reports once, well before its own second is over.
    Tween::Delay(0.25f).OnComplete([&] { other.Complete(); });
    world.Run(2);
    EXPECT_EQ(updates, 2);
    EXPECT_EQ(selfCompletions, 0);
    EXPECT_FLOAT_EQ(t.LocalPosition().x, 2.5f);  // two frames of 1/8 s
    EXPECT_EQ(otherCompletions, 1);
    EXPECT_EQ(t.LocalPosition().y, 3);
}

// An ended tween's storage is handed to the next tween made. By then the old tween's
// functions must be gone, with whatever they held, and nothing of them may run for the
// new one, whatever kind of value it moves.
TEST(Tween, AnEndedTweenLetsGoOfItsFunctionsBeforeItsStorageIsReused) {
    // The ways an old tween can end before its storage is used again; each one has to release the
    // functions.
    enum class End { PlaysOut, Killed, Completed, TargetDestroyed };
    for (End end : {End::PlaysOut, End::Killed, End::Completed, End::TargetDestroyed}) {
        SCOPED_TRACE(static_cast<int>(end));
        TweenWorld world;
        GameObject& holder = world.Object("Holder");
        Gauge& gauge = holder.AddComponent<Gauge>();
        // Each function below keeps a copy of this pointer, and the weak pointer expires only when
        // the last copy is gone.
        auto held = std::make_shared<int>(0);
        std::weak_ptr<int> watch = held;
        int oldWrites = 0;
        // The old tween moves a colour and the next one a float, so a setter left over from the
        // old kind would show in oldWrites.
        Color shown = Color::White;
        Tween old = Tween::To(
                        &gauge, [held, &shown] { return shown; },
                        [held, &shown, &oldWrites](Color c) {
                            shown = c;
                            ++oldWrites;
                        },
                        Color::Clear, 0.25f)
                        .OnUpdate([held] {})
                        .OnComplete([held] {});
        // Drops the test's own copy, leaving the tween's functions as the only owners.
        held.reset();
        world.Run(0.125f);
        switch (end) {
            case End::PlaysOut: world.Run(0.125f); break;
            case End::Killed: old.Kill(); break;
            case End::Completed: old.Complete(); break;
            case End::TargetDestroyed: DestroyImmediate(holder); break;
        }
        world.Run(0.125f);
        EXPECT_FALSE(old.IsActive());
        EXPECT_TRUE(watch.expired()) << "what its functions held is let go once it ends";

        // Counted after the end, since playing and completing write through the old setter too.
        int writesSoFar = oldWrites;
        float counted = 0;
        Tween next = Tween::Value(0, 8, 1, [&counted](float v) { counted = v; }).SetEase(Ease::Linear);
        old.Kill();  // an old handle stays inert, even with its storage in use again
        // Half of 0 to 8 in one second gives 4, so the new tween plays at its own pace.
        world.Run(0.5f);
        EXPECT_EQ(oldWrites, writesSoFar) << "the old setter is never called again";
        EXPECT_FLOAT_EQ(counted, 4);
        EXPECT_TRUE(next.IsPlaying());
    }
}

TEST(Tween, AnEngineGoingDownWithTweensRunningIsClean) {
    // Lives outside the block so that it can still be read after the world is gone.
    int completions = 0;
    {
        TweenWorld world;
        Transform& t = world.Mover();
        Tween::LocalMoveX(t, 1, 1).OnComplete([&] { ++completions; });
        Sequence::Create().Append(Tween::Scale(t, 2.0f, 1)).AppendCallback([&] { ++completions; });
        // Both the tween and the sequence are a quarter of the way in when the block ends and
        // takes the world down. Neither may report completion on the way out.
        world.Run(0.25f);
    }
    EXPECT_EQ(completions, 0);
}
