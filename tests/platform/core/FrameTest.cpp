/*
 * Runs whole engine frames and checks the order of the callbacks and the time they see. Behaviours
 * and a system write into one shared journal, so their lines fall in the order they ran, and each
 * Take leaves it empty for the next stretch. A behaviour gets its Start in the first frame after
 * it is added, so tests that count or compare later frames run one frame beforehand.
 */
#include <gtest/gtest.h>

#include "Recorder.h"
#include "platform/time/Time.h"

using Lines = std::vector<std::string>;

namespace {

// A system that notes its hooks, to place them among the behaviours' callbacks.
struct NotingSystem : EngineSystem {
    void AfterFixedUpdate() override { Note("physics"); }
    void BeforeUpdate() override { Note("input"); }
    void AfterRoutines() override { Note("tweens"); }
    void Render() override { Note("render"); }
    void EndOfFrame() override { Note("endOfFrame"); }
    static void Note(const char* what) {
        // The journal pointer is null when no test is listening, and then nothing is noted.
        if (Recorder::Journal) Recorder::Journal->push_back(std::string("system.") + what);
    }
};

// Queues three kinds of deferred work from Start, each due in a different phase, to show where a
// frame picks them up.
struct TimedWork : Recorder {
    void Start() override {
        Note("Start");
        StartRoutine(Tick());
        StartRoutine(AtEnd());
        // A delay of 0 does not call at once: the method runs in the same frame, after Update.
        Invoke("Delayed", 0);
    }
    Routine Tick() {
        // Resumes one frame later, between Update and the tweens.
        co_await NextFrame();
        Note("routine");
    }
    Routine AtEnd() {
        // Resumes in the same frame, after Render and before the systems' EndOfFrame.
        co_await WaitForEndOfFrame();
        Note("endOfFrameRoutine");
    }
    void Delayed() { Note("invoke"); }
    // Invoke looks the method up by this name.
    void DescribeMethods(MethodTable& m) override { m.Add("Delayed", &TimedWork::Delayed); }
};

}  // namespace

TEST(Frame, PhasesRunInTheHouseOrder) {
    Engine engine;
    JournalScope journal;
    engine.AddSystem(std::make_unique<NotingSystem>());
    GameObject& go = engine.GetScene().CreateObject("W");
    go.AddComponent<TimedWork>();
    // Drops the Awake and OnEnable written when the component was added.
    journal.Take();
    engine.Frame(0.02f);
    EXPECT_EQ(journal.Take(), (Lines{"W.Start", "W.FixedUpdate", "system.physics", "system.input", "W.Update",
                                     "W.invoke", "system.tweens", "W.LateUpdate", "system.render",
                                     "W.endOfFrameRoutine", "system.endOfFrame"}));
    // Destroy only marks the object: it still gets a full frame, and OnDisable and OnDestroy come
    // after everything else.
    Destroy(go);
    engine.Frame(0.02f);
    EXPECT_EQ(journal.Take(), (Lines{"W.FixedUpdate", "system.physics", "system.input", "W.Update",
                                     "W.routine", "system.tweens", "W.LateUpdate", "system.render",
                                     "system.endOfFrame", "W.OnDisable", "W.OnDestroy"}));
}

TEST(Frame, FixedStepsFollowScaledTime) {
    struct Case {
        float dt;
        float timeScale;
        int frames;
        int expectedFixedSteps;
    };
    // Steps are 0.02 s of scaled time: 60 frames of 1/60 s make 1 s and 50 steps, or 25 at half
    // scale. Three clamped frames make 0.6 s and 30 steps.
    const Case cases[] = {
        {1.0f / 60, 1, 60, 50}, {1.0f / 30, 1, 30, 50}, {1.0f / 60, 0.5f, 60, 25},
        {1.0f / 60, 0, 60, 0},  {1.0f, 1, 3, 30},  // each long frame is clamped to 0.2 s
    };
    for (const Case& c : cases) {
        Engine engine;
        struct Counter : Behaviour {
            int fixed = 0;
            float seenDt = 0;
            void FixedUpdate() override {
                ++fixed;
                seenDt = Time::DeltaTime();
            }
        };
        Counter& counter = engine.GetScene().CreateObject("C").AddComponent<Counter>();
        engine.GetClock().SetTimeScale(c.timeScale);
        engine.Frame(0);  // start it
        for (int i = 0; i < c.frames; ++i) engine.Frame(c.dt);
        EXPECT_EQ(counter.fixed, c.expectedFixedSteps) << "dt " << c.dt << " scale " << c.timeScale;
        // At time scale 0 no step ran, so there is no delta to check.
        if (counter.fixed) {
            EXPECT_FLOAT_EQ(counter.seenDt, 0.02f) << "DeltaTime inside FixedUpdate";
        }
    }
}

TEST(Frame, UpdateRunsWithZeroDeltaWhenPaused) {
    Engine engine;
    struct Watch : Behaviour {
        int updates = 0;
        // Starts at -1, so a 0 read later must have come from Update.
        float lastDt = -1;
        void Update() override {
            ++updates;
            lastDt = Time::DeltaTime();
        }
    };
    Watch& w = engine.GetScene().CreateObject("W").AddComponent<Watch>();
    Time::SetTimeScale(0);
    for (int i = 0; i < 5; ++i) engine.Frame(1.0f / 60);
    EXPECT_EQ(w.updates, 5);
    EXPECT_EQ(w.lastDt, 0);
    EXPECT_GT(Time::UnscaledDeltaTime(), 0);
}

TEST(Frame, BehavioursUpdateInCreationOrder) {
    Engine engine;
    JournalScope journal;
    Scene& scene = engine.GetScene();
    GameObject& a = scene.CreateObject("A");
    GameObject& b = scene.CreateObject("B");
    // The order follows when components are added, not when objects were made or how they are
    // nested: A was created first, yet B runs before it.
    b.AddComponent<Recorder>();
    a.AddComponent<Recorder>();  // added later: runs after B
    GameObject& c = scene.CreateObject("C", &a.GetTransform());
    c.AddComponent<Recorder>();
    // Gets the Start calls out of the way; a zero frame time adds no fixed step.
    engine.Frame(0);
    journal.Take();
    engine.Frame(0);
    EXPECT_EQ(journal.Take(),
              (Lines{"B.Update", "A.Update", "C.Update", "B.LateUpdate", "A.LateUpdate", "C.LateUpdate"}));
}
