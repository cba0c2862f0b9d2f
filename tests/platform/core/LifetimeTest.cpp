/*
 * Follows objects and behaviours from creation to destruction and checks which callbacks they hear
 * and when. Awake and OnEnable run as soon as an added behaviour is active, while Start waits for
 * the next frame. Destroy and LoadScene wait for the end of a frame, while DestroyImmediate and
 * LoadSceneNow act within the call. The tests read the outcome from the journal, from Ref handles
 * that go empty, or from what the scene still holds.
 */
#include <gtest/gtest.h>

#include "Recorder.h"

using Lines = std::vector<std::string>;

namespace {
// Shorter than a fixed step of 0.02 s, so fixed steps fall unevenly over such frames. Tests that
// compare the full list of callbacks use 0.02 or 0 instead.
constexpr float Frame60 = 1.0f / 60;
}

TEST(Lifetime, CallbacksRunInTheHouseOrder) {
    Engine engine;
    JournalScope journal;
    GameObject& go = engine.GetScene().CreateObject("A");
    go.AddComponent<Recorder>();
    EXPECT_EQ(journal.Take(), (Lines{"A.Awake", "A.OnEnable"})) << "Awake and OnEnable run when added";

    engine.Frame(0.02f);  // exactly one fixed step
    EXPECT_EQ(journal.Take(), (Lines{"A.Start", "A.FixedUpdate", "A.Update", "A.LateUpdate"}));

    Destroy(go);
    EXPECT_TRUE(journal.Take().empty()) << "Destroy waits for the end of the frame";
    // The doomed object still gets this frame's Update and LateUpdate; with no time passing there
    // is no FixedUpdate.
    engine.Frame(0);
    EXPECT_EQ(journal.Take(), (Lines{"A.Update", "A.LateUpdate", "A.OnDisable", "A.OnDestroy"}));
    EXPECT_EQ(engine.GetScene().ObjectCount(), 0u);
}

TEST(Lifetime, ActivationTable) {
    // Each case: build an object, flip states, and expect the journal.
    struct Case {
        const char* name;
        // The steps capture nothing, so plain function pointers hold them; each case runs on a
        // fresh engine.
        void (*steps)(Engine&, GameObject& parent, GameObject& child, Recorder& r);
        Lines expected;
    };
    const Case cases[] = {
        {"deactivate parent disables child",
         [](Engine&, GameObject& p, GameObject&, Recorder&) { p.SetActive(false); },
         {"C.OnDisable"}},
        {"reactivate parent enables child without a second Awake",
         [](Engine&, GameObject& p, GameObject&, Recorder&) {
             p.SetActive(false);
             p.SetActive(true);
         },
         {"C.OnDisable", "C.OnEnable"}},
        {"child inactive itself stays off when parent returns",
         [](Engine&, GameObject& p, GameObject& c, Recorder&) {
             // The child's own flag is off, so it has nothing more to hear when the parent goes
             // and returns.
             c.SetActive(false);
             p.SetActive(false);
             p.SetActive(true);
         },
         {"C.OnDisable"}},
        {"disabling the behaviour only",
         [](Engine&, GameObject&, GameObject&, Recorder& r) {
             r.SetEnabled(false);
             // Repeating the same state must be silent: only one OnDisable is expected.
             r.SetEnabled(false);
             r.SetEnabled(true);
         },
         {"C.OnDisable", "C.OnEnable"}},
        {"disabled behaviour under a deactivated parent hears nothing",
         [](Engine&, GameObject& p, GameObject&, Recorder& r) {
             // Already disabled here, so the parent's switching changes nothing for it.
             r.SetEnabled(false);
             p.SetActive(false);
             p.SetActive(true);
         },
         {"C.OnDisable"}},
        {"destroying the parent takes the child",
         [](Engine&, GameObject& p, GameObject&, Recorder&) { DestroyImmediate(p); },
         {"C.OnDisable", "C.OnDestroy"}},
    };
    for (const Case& c : cases) {
        Engine engine;
        JournalScope journal;
        GameObject& parent = engine.GetScene().CreateObject("P");
        GameObject& child = engine.GetScene().CreateObject("C", &parent.GetTransform());
        Recorder& r = child.AddComponent<Recorder>();
        // Drops the Awake and OnEnable from the setup, so the journal holds only what the steps
        // cause.
        journal.Take();
        c.steps(engine, parent, child, r);
        EXPECT_EQ(journal.Take(), c.expected) << c.name;
    }
}

TEST(Lifetime, CreatedInactiveAwakensOnFirstActivation) {
    Engine engine;
    JournalScope journal;
    GameObject& parent = engine.GetScene().CreateObject("P");
    // Off before the child exists, so the child has never been active and its Awake is held back.
    parent.SetActive(false);
    GameObject& child = engine.GetScene().CreateObject("C", &parent.GetTransform());
    child.AddComponent<Recorder>();
    EXPECT_FALSE(child.ActiveInHierarchy());
    engine.Frame(0);  // no fixed step
    EXPECT_TRUE(journal.Take().empty()) << "no callback before activation";

    // Activation runs Awake and OnEnable within the call; Start still waits for a frame.
    parent.SetActive(true);
    EXPECT_EQ(journal.Take(), (Lines{"C.Awake", "C.OnEnable"}));
    engine.Frame(0);  // no fixed step
    EXPECT_EQ(journal.Take(), (Lines{"C.Start", "C.Update", "C.LateUpdate"}));
}

TEST(Lifetime, ObjectsCreatedDuringAFrameStartInTheNext) {
    struct Spawner : Behaviour {
        bool spawned = false;
        void Update() override {
            // Without this guard a new Late would appear every frame and muddle the second list.
            if (spawned) return;
            spawned = true;
            // Added while the engine is running Updates: the newcomer awakens at once, but must be
            // passed over for the rest of this frame because it has not started.
            GetGameObject().GetScene().CreateObject("Late").AddComponent<Recorder>();
        }
    };
    Engine engine;
    JournalScope journal;
    engine.GetScene().CreateObject("S").AddComponent<Spawner>();
    engine.Frame(0);  // no fixed step
    EXPECT_EQ(journal.Take(), (Lines{"Late.Awake", "Late.OnEnable"})) << "no LateUpdate before Start";
    engine.Frame(0);  // no fixed step
    EXPECT_EQ(journal.Take(), (Lines{"Late.Start", "Late.Update", "Late.LateUpdate"}));
}

TEST(Lifetime, ConstructionDefersAwakeUntilTheTreeIsBuilt) {
    struct SeesSibling : Behaviour {
        bool sawChild = false;
        void Awake() override { sawChild = GetTransform().Find("Child") != nullptr; }
    };
    Engine engine;
    Scene& scene = engine.GetScene();
    // Outside a construction, AddComponent would run Awake at once, before Child is made, and
    // sawChild would stay false.
    scene.BeginConstruction();
    GameObject& root = scene.CreateObject("Root");
    SeesSibling& s = root.AddComponent<SeesSibling>();
    scene.CreateObject("Child", &root.GetTransform());
    EXPECT_FALSE(s.HasAwoken());
    // Runs the held Awake calls itself; no frame is needed.
    scene.EndConstruction();
    EXPECT_TRUE(s.HasAwoken());
    EXPECT_TRUE(s.sawChild);
}

TEST(Lifetime, DelayedDestroyUsesGameTime) {
    Engine engine;
    GameObject& go = engine.GetScene().CreateObject("A");
    Ref<GameObject> ref(go);
    Destroy(go, 0.5f);
    engine.GetClock().SetTimeScale(0);
    // A full second of real time passes, twice the delay, but no game time.
    for (int i = 0; i < 60; ++i) engine.Frame(Frame60);
    EXPECT_TRUE(ref) << "time scale 0 stalls a delayed destroy";
    engine.GetClock().SetTimeScale(1);
    // The delay is 30 frames of 1/60 s. 29 frames make about 0.483 s and 31 about 0.517 s, so one
    // frame on either side absorbs float rounding.
    for (int i = 0; i < 29; ++i) engine.Frame(Frame60);
    EXPECT_TRUE(ref);
    for (int i = 0; i < 2; ++i) engine.Frame(Frame60);
    EXPECT_FALSE(ref);
}

TEST(Lifetime, RefsReadNoneOnceDestroyedEvenWhenTheSlotIsReused) {
    Engine engine;
    GameObject& a = engine.GetScene().CreateObject("A");
    Recorder& r = a.AddComponent<Recorder>();
    Ref<GameObject> goRef(a);
    Ref<Recorder> compRef(r);
    // A handle to the derived type converts to one of its base, and must go empty along with it.
    Ref<Behaviour> baseRef = compRef;
    EXPECT_TRUE(goRef && compRef && baseRef);
    DestroyImmediate(a);
    EXPECT_FALSE(goRef);
    EXPECT_FALSE(compRef);
    EXPECT_TRUE(compRef == nullptr);
    GameObject& b = engine.GetScene().CreateObject("B");  // likely takes the freed slot
    EXPECT_FALSE(goRef) << "a new object in an old slot must not revive an old handle";
    EXPECT_TRUE(Ref<GameObject>(b));
}

TEST(Lifetime, DestroyInsideCallbacksIsSafe) {
    // A behaviour that destroys another object, itself, and its own parent while
    // the engine walks the lists; the run must stay consistent (ASan watches).
    struct Wrecker : Behaviour {
        Ref<GameObject> victim;
        void Update() override {
            // Removes an object whose behaviour stands earlier in the update order, while that
            // order is being walked.
            if (victim) DestroyImmediate(*victim);
            // Takes the Wrecker itself along with its root, so nothing of it may be used after
            // this line.
            DestroyImmediate(GetTransform().Root().GetGameObject());
        }
        // Creates an object in the midst of a destruction, so the scene grows while it is being
        // taken apart.
        void OnDestroy() override { GetGameObject().GetScene().CreateObject("Phoenix"); }
    };
    Engine engine;
    JournalScope journal;
    Scene& scene = engine.GetScene();
    GameObject& root = scene.CreateObject("Root");
    GameObject& mid = scene.CreateObject("Mid", &root.GetTransform());
    GameObject& other = scene.CreateObject("Other");
    other.AddComponent<Recorder>();
    mid.AddComponent<Wrecker>().victim = &other;
    // Updates after the Wrecker, so it shows that the walk goes on past the removed entries.
    GameObject& after = scene.CreateObject("After");
    after.AddComponent<Recorder>();
    engine.Frame(Frame60);
    // The second frame shows that the lists left behind by the first can still be walked.
    engine.Frame(Frame60);
    // Of the four objects made above, Root, Mid and Other are gone, and Phoenix has come.
    EXPECT_EQ(scene.ObjectCount(), 2u);  // After and Phoenix
    EXPECT_NE(scene.Find("Phoenix"), nullptr);
    EXPECT_EQ(scene.Find("Root"), nullptr);
    Lines lines = journal.Take();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Other.OnDestroy"), 1);
    EXPECT_GE(std::count(lines.begin(), lines.end(), "After.Update"), 2);
}

TEST(Lifetime, PersistentObjectsSurviveSceneLoads) {
    Engine engine;
    int builds = 0;
    engine.SetSceneLoader([&](Scene& scene, const std::string& name) {
        ++builds;
        scene.CreateObject("From" + name);
        // The loader's result tells the engine whether the load worked; Broken builds its object
        // and then reports failure.
        return name != "Broken";
    });
    Scene& scene = engine.GetScene();
    GameObject& keeper = scene.CreateObject("Keeper");
    GameObject& keptChild = scene.CreateObject("KeptChild", &keeper.GetTransform());
    // Marking a child keeps the whole tree it belongs to, so Keeper must survive too.
    DontDestroyOnLoad(keptChild);  // marks the root
    scene.CreateObject("Temp");
    // Clears the unmarked objects and runs the loader before it returns.
    ASSERT_TRUE(engine.LoadSceneNow("First"));
    EXPECT_NE(scene.Find("Keeper"), nullptr);
    EXPECT_NE(scene.Find("Keeper/KeptChild"), nullptr);
    EXPECT_EQ(scene.Find("Temp"), nullptr);
    EXPECT_NE(scene.Find("FromFirst"), nullptr);

    engine.LoadScene("Second");
    EXPECT_NE(scene.Find("FromFirst"), nullptr) << "a requested load waits for the end of the frame";
    // The requested load is carried out by the end of this frame.
    engine.Frame(Frame60);
    EXPECT_EQ(scene.Find("FromFirst"), nullptr);
    EXPECT_NE(scene.Find("FromSecond"), nullptr);
    EXPECT_EQ(scene.Name(), "Second");
    {
        LogCapture quiet;
        EXPECT_FALSE(engine.LoadSceneNow("Broken"));
        EXPECT_NE(quiet.Text().find("Broken"), std::string::npos);
    }
    // The failed load counts too: First, Second and Broken each reached the loader once.
    EXPECT_EQ(builds, 3);
}
