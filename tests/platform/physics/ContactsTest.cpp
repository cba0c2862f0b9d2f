/*
 * Places objects so that they overlap or part, runs fixed steps and compares the exact list of
 * contact messages with the expected one. Messages travel from the step into the ContactLog
 * handlers, through the static Journal pointer and into the vector that the live ContactJournal
 * owns, which Take returns and empties. A journal therefore has to exist before the step whose
 * messages are wanted, and a Take between two phases keeps their lines apart. Since whole lists
 * are compared, a missing, repeated or reordered message fails a test just as a wrong one does.
 */
#include <gtest/gtest.h>

#include "ContactLog.h"

using Lines = std::vector<std::string>;

namespace {

// What the visitor carries besides its shape. None leaves a bare collider, while Character swaps
// the ball for a CharacterController and adds no Rigidbody.
enum class Body { None, Kinematic, Dynamic, Character };
// What is switched off after the first step, while the visitor is still far away, so the contact
// never begins. Switching off during an overlap is tested separately below.
enum class Off { None, Collider, Object };

// One row of the table. visitorTrigger has no effect with Body::Character, because RunVisit sets
// isTrigger on the ball alone.
struct Visit {
    bool zoneTrigger;
    bool visitorTrigger;
    Body body;
    bool layersMeet;
    Off off;
};

// A 2 x 2 x 2 zone at the origin, entered and left by a ball of radius 0.5 (or a mover
// of the default size) placed by its transform.
Lines RunVisit(const Visit& v) {
    // The journal is declared after the engine and so destroyed before it. By the time the scene
    // is torn down Journal is null again, and a late message cannot reach a dead vector.
    Engine engine;
    ContactJournal journal;
    Scene& scene = engine.GetScene();
    GameObject& zone = scene.CreateObject("Zone");
    // Zone and visitor sit on different layers, 3 and 4, so that ignoring that one pair is enough
    // to separate them.
    zone.SetLayer(3);
    zone.AddComponent<BoxCollider>().size = {2, 2, 2};
    zone.GetComponent<BoxCollider>()->isTrigger = v.zoneTrigger;
    zone.AddComponent<ContactLog>();

    GameObject& visitor = scene.CreateObject("Visitor");
    visitor.SetLayer(4);
    // At z = 10 the ball reaches down to 9.5 and the zone ends at z = 1, so the first step finds
    // the two apart and the later Enter is a real change.
    visitor.GetTransform().SetPosition({0, 0, 10});
    // Held through the base class so that the ball and the character mover can be disabled by the
    // same line further down.
    Collider* shape;
    if (v.body == Body::Character) {
        shape = &visitor.AddComponent<CharacterController>();
    } else {
        auto& ball = visitor.AddComponent<SphereCollider>();
        ball.isTrigger = v.visitorTrigger;
        shape = &ball;
        if (v.body != Body::None) {
            auto& rb = visitor.AddComponent<Rigidbody>();
            rb.isKinematic = v.body == Body::Kinematic;
            rb.useGravity = false;
        }
    }
    visitor.AddComponent<ContactLog>();
    if (!v.layersMeet) Physics::IgnoreLayerCollision(3, 4);
    Step(engine);

    if (v.off == Off::Collider) shape->enabled = false;
    if (v.off == Off::Object) visitor.SetActive(false);
    // The ball now spans z from 0.4 to 1.4 and the zone ends at 1, so they overlap by 0.6. This
    // step produces the Enter or Collision lines, and the next one, with the visitor back at 10,
    // the Exit lines.
    visitor.GetTransform().SetPosition({0, 0, 0.9f});
    Step(engine);
    visitor.GetTransform().SetPosition({0, 0, 10});
    Step(engine);
    return journal.Take();
}

}  // namespace

// The zone has no body of its own, so the rows show what the visitor must bring. A trigger pair
// reports once the visitor has a Rigidbody of either kind or is a character mover; a solid pair
// reports only for the dynamic body.
TEST(Contacts, WhoHearsWhat) {
    // Both enters come from the second step and both exits from the third. Within each pair the
    // zone is told first, as it was created first.
    const Lines triggerBoth = {"Zone.Enter(Visitor)", "Visitor.Enter(Zone)", "Zone.Exit(Visitor)",
                               "Visitor.Exit(Zone)"};
    // There are no lines for the parting, because ContactLog overrides no handler for the end of a
    // collision.
    const Lines collisionBoth = {"Zone.Collision(Visitor)", "Visitor.Collision(Zone)"};
    struct Case {
        const char* name;
        Visit visit;
        Lines expected;
    };
    const Case cases[] = {
        {"trigger and a collider without a body", {true, false, Body::None, true, Off::None}, {}},
        {"trigger and a kinematic body", {true, false, Body::Kinematic, true, Off::None}, triggerBoth},
        {"trigger and a dynamic body", {true, false, Body::Dynamic, true, Off::None}, triggerBoth},
        {"trigger and a character mover", {true, false, Body::Character, true, Off::None}, triggerBoth},
        {"a trigger carried by a kinematic body into a solid",
         {false, true, Body::Kinematic, true, Off::None},
         triggerBoth},
        {"two triggers, one with a body", {true, true, Body::Kinematic, true, Off::None}, triggerBoth},
        {"solid and a kinematic body", {false, false, Body::Kinematic, true, Off::None}, {}},
        {"solid and a character mover", {false, false, Body::Character, true, Off::None}, {}},
        {"solid and a dynamic body", {false, false, Body::Dynamic, true, Off::None}, collisionBoth},
        {"layers that do not meet, trigger", {true, false, Body::Kinematic, false, Off::None}, {}},
        {"layers that do not meet, solid", {false, false, Body::Dynamic, false, Off::None}, {}},
        {"disabled collider", {true, false, Body::Kinematic, true, Off::Collider}, {}},
        {"inactive object", {true, false, Body::Kinematic, true, Off::Object}, {}},
        {"disabled mover", {true, false, Body::Character, true, Off::Collider}, {}},
        {"disabled dynamic body's collider", {false, false, Body::Dynamic, true, Off::Collider}, {}},
    };
    // RunVisit builds a new engine and scene for each row, so no objects or contacts carry over;
    // the row's name tells failures apart.
    for (const Case& c : cases) EXPECT_EQ(RunVisit(c.visit), c.expected) << c.name;
}

// Two orders are fixed here. The pair with Older is reported before the pair with Newer, and
// inside a pair the object created earlier is told first. That is why the visitor comes second
// with Older but first with Newer.
TEST(Contacts, OrderFollowsTheOrderPairsWereMade) {
    Engine engine;
    ContactJournal journal;
    Scene& scene = engine.GetScene();
    // Builds a trigger sphere with a log. The zones stand at x = -0.6 and 0.6 with radius 0.5, so
    // they are 1.2 apart and do not touch each other, yet each overlaps a visitor at the origin by
    // 0.4.
    auto zone = [&](const char* name, float x) {
        GameObject& go = scene.CreateObject(name);
        go.AddComponent<SphereCollider>().isTrigger = true;
        go.AddComponent<ContactLog>();
        go.GetTransform().SetPosition({x, 0, 0});
        return &go;
    };
    // The order of creation is what is being tested: Older, then Visitor, then Newer. Moving one
    // of these blocks changes the expected lists.
    zone("Older", -0.6f);
    GameObject& visitor = scene.CreateObject("Visitor");
    visitor.AddComponent<SphereCollider>();
    visitor.AddComponent<Rigidbody>().isKinematic = true;
    visitor.AddComponent<ContactLog>();
    visitor.GetTransform().SetPosition({0, 0, 10});
    zone("Newer", 0.6f);
    // A step with the visitor far away, so that both contacts start together in the next one and
    // their order cannot come from different steps.
    Step(engine);
    visitor.GetTransform().SetPosition({0, 0, 0});
    Step(engine);
    EXPECT_EQ(journal.Take(), (Lines{"Older.Enter(Visitor)", "Visitor.Enter(Older)", "Visitor.Enter(Newer)",
                                     "Newer.Enter(Visitor)"}));
    visitor.GetTransform().SetPosition({0, 0, 10});
    Step(engine);
    // Exits keep the order of the enters instead of reversing it.
    EXPECT_EQ(journal.Take(), (Lines{"Older.Exit(Visitor)", "Visitor.Exit(Older)", "Visitor.Exit(Newer)",
                                     "Newer.Exit(Visitor)"}));
}

// Both visitors overlap the zone from the start, so one step has two contacts to report, and the
// first handler to run destroys something that is still to be told or told about. Messages to or
// about a destroyed object must be dropped while the others still arrive.
TEST(Contacts, DestroyingInsideAHandlerSkipsTheRest) {
    enum class Victim { Self, Other, Third };
    struct Case {
        const char* name;
        Victim victim;
        Lines expected;
    };
    // Without the destruction the list would be Zone-First, First-Zone, Zone-Second, Second-Zone.
    // Self stops after the first line, Other loses only First's own message, and Third loses both
    // lines of the second pair.
    const Case cases[] = {
        {"the zone destroys itself", Victim::Self, {"Zone.Enter(First)"}},
        {"the zone destroys the visitor it hears of",
         Victim::Other,
         {"Zone.Enter(First)", "Zone.Enter(Second)", "Second.Enter(Zone)"}},
        {"the zone destroys a third object in the same contact list",
         Victim::Third,
         {"Zone.Enter(First)", "First.Enter(Zone)"}},
    };
    for (const Case& c : cases) {
        Engine engine;
        ContactJournal journal;
        Scene& scene = engine.GetScene();
        GameObject& zone = scene.CreateObject("Zone");
        zone.AddComponent<BoxCollider>().isTrigger = true;
        auto& log = zone.AddComponent<ContactLog>();
        GameObject* visitors[2];
        const char* names[2] = {"First", "Second"};
        // The visitors overlap each other as well, but two solid kinematic bodies report nothing,
        // so no First-Second lines appear.
        for (int i = 0; i < 2; ++i) {
            visitors[i] = &scene.CreateObject(names[i]);
            visitors[i]->AddComponent<SphereCollider>().radius = 0.2f;
            visitors[i]->AddComponent<Rigidbody>().isKinematic = true;
            visitors[i]->AddComponent<ContactLog>();
        }
        Ref<GameObject> second(visitors[1]);
        // Limits the reaction to the first Enter. In the Other case the zone hears of Second too,
        // and without the flag it would destroy that one as well, losing the line
        // Second.Enter(Zone).
        bool done = false;
        // ContactLog writes its line before calling onEnter, so the message that triggers the
        // destruction is still in the journal. The captured locals live to the end of the loop
        // body, past both steps.
        log.onEnter = [&](ContactLog& self, Collider& other) {
            if (done) return;
            done = true;
            // Destroying the zone ends this very handler's owner: read nothing after it.
            GameObject* victim = c.victim == Victim::Self    ? &self.GetGameObject()
                                 : c.victim == Victim::Other ? &other.GetGameObject()
                                                             : second.Get();
            DestroyImmediate(victim);
        };
        Step(engine);
        EXPECT_EQ(journal.Take(), c.expected) << c.name;
        Step(engine);  // the world copes with the holes on the next step too
        // A surviving pair is still overlapping and has been reported already, and a destroyed one
        // sends no exit, so the second step has nothing to say.
        EXPECT_TRUE(journal.Take().empty()) << c.name;
    }
}

// The visitor stays inside the zone throughout; only its ability to make contact changes. Losing
// it ends the contact silently, and regaining it counts as a new contact with a new Enter.
TEST(Contacts, SwitchingOffDropsTheContactWithoutAnExit) {
    struct Case {
        const char* name;
        // Exactly one of the two is a trigger at the start, since the ball gets the opposite
        // value.
        bool zoneTrigger;  // the visitor starts as a trigger when the zone is solid
        std::function<void(GameObject&)> off;
        std::function<void(GameObject&)> on;
    };
    // Each off must leave a pair that reports nothing, and each on must undo it. A trigger turned
    // solid becomes a kinematic solid against a solid, and a removed body leaves a trigger and a
    // collider without a body; both are silent rows in WhoHearsWhat.
    const Case cases[] = {
        {"collider disabled and enabled", true,
         [](GameObject& g) { g.GetComponent<SphereCollider>()->enabled = false; },
         [](GameObject& g) { g.GetComponent<SphereCollider>()->enabled = true; }},
        {"object deactivated and activated", true, [](GameObject& g) { g.SetActive(false); },
         [](GameObject& g) { g.SetActive(true); }},
        {"trigger turned solid and back", false,
         [](GameObject& g) { g.GetComponent<SphereCollider>()->isTrigger = false; },
         [](GameObject& g) { g.GetComponent<SphereCollider>()->isTrigger = true; }},
        {"body removed and added back", true,
         [](GameObject& g) { g.GetScene().DestroyImmediate(*g.GetComponent<Rigidbody>()); },
         [](GameObject& g) { g.AddComponent<Rigidbody>().isKinematic = true; }},
    };
    for (const Case& c : cases) {
        Engine engine;
        ContactJournal journal;
        GameObject& zone = engine.GetScene().CreateObject("Zone");
        zone.AddComponent<BoxCollider>().isTrigger = c.zoneTrigger;
        zone.AddComponent<ContactLog>();
        GameObject& visitor = engine.GetScene().CreateObject("Visitor");
        auto& ball = visitor.AddComponent<SphereCollider>();
        ball.radius = 0.2f;
        ball.isTrigger = !c.zoneTrigger;
        visitor.AddComponent<Rigidbody>().isKinematic = true;
        visitor.AddComponent<ContactLog>();
        Step(engine);
        EXPECT_EQ(journal.Take(), (Lines{"Zone.Enter(Visitor)", "Visitor.Enter(Zone)"})) << c.name;
        c.off(visitor);
        // Two steps, so that an exit sent one step late would be caught too.
        Step(engine, 2);
        EXPECT_TRUE(journal.Take().empty()) << c.name << ": no exit when switched off";
        c.on(visitor);
        Step(engine);
        EXPECT_EQ(journal.Take(), (Lines{"Zone.Enter(Visitor)", "Visitor.Enter(Zone)"}))
            << c.name << ": enters anew";
    }
}

// Neither side hears an exit, not even the zone, which lives on. Code that counts visitors by
// enters and exits has to allow for this.
TEST(Contacts, DestroyedWhileOverlappingSendsNoExit) {
    Engine engine;
    ContactJournal journal;
    GameObject& zone = engine.GetScene().CreateObject("Zone");
    zone.AddComponent<BoxCollider>().isTrigger = true;
    zone.AddComponent<ContactLog>();
    GameObject& visitor = engine.GetScene().CreateObject("Visitor");
    visitor.AddComponent<SphereCollider>();
    visitor.AddComponent<Rigidbody>().isKinematic = true;
    visitor.AddComponent<ContactLog>();
    Step(engine);
    // Throws away the two Enter lines so that the final check sees what came after the
    // destruction.
    journal.Take();
    Destroy(visitor);
    Step(engine);  // destroyed at the end of this frame
    Step(engine);
    EXPECT_TRUE(journal.Take().empty());
}

// Part has a collider but no Rigidbody, so its contacts belong to the body of its parent. The
// collider's own object is told first and the body's object second. Zone has no log and adds no
// line.
TEST(Contacts, ChildCollidersTellTheirBodysObjectToo) {
    Engine engine;
    ContactJournal journal;
    GameObject& zone = engine.GetScene().CreateObject("Zone");
    zone.AddComponent<BoxCollider>().isTrigger = true;
    GameObject& body = engine.GetScene().CreateObject("Body");
    body.AddComponent<Rigidbody>().isKinematic = true;
    body.AddComponent<ContactLog>();
    body.GetTransform().SetPosition({0, 0, 5});
    GameObject& part = engine.GetScene().CreateObject("Part", &body.GetTransform());
    part.AddComponent<SphereCollider>().radius = 0.3f;
    part.AddComponent<ContactLog>();
    // Local z = -5 under a body at z = 5 puts the part at the origin, inside the zone, while the
    // body's own object stays outside it.
    part.GetTransform().SetLocalPosition({0, 0, -5});
    Step(engine);
    EXPECT_EQ(journal.Take(), (Lines{"Part.Enter(Zone)", "Body.Enter(Zone)"}));
}

// A solid sphere and a trigger sphere with a kinematic body would report an Enter if they belonged
// to different objects. Here the part has no body of its own and falls under its parent's, so the
// pair is left out.
TEST(Contacts, CollidersOfOneBodyNeverMeet) {
    Engine engine;
    ContactJournal journal;
    GameObject& body = engine.GetScene().CreateObject("Body");
    body.AddComponent<Rigidbody>().isKinematic = true;
    body.AddComponent<SphereCollider>();
    body.AddComponent<ContactLog>();
    GameObject& part = engine.GetScene().CreateObject("Part", &body.GetTransform());
    part.AddComponent<SphereCollider>().isTrigger = true;
    part.AddComponent<ContactLog>();
    Step(engine, 2);
    EXPECT_TRUE(journal.Take().empty());
}

// Disabling the behaviour does not mute its contact handlers, so a handler that should rest while
// disabled has to check for that itself. The visitor has no log, hence the single line.
TEST(Contacts, DisabledBehavioursHearContactsToo) {
    Engine engine;
    ContactJournal journal;
    GameObject& zone = engine.GetScene().CreateObject("Zone");
    zone.AddComponent<BoxCollider>().isTrigger = true;
    zone.AddComponent<ContactLog>().SetEnabled(false);
    GameObject& visitor = engine.GetScene().CreateObject("Visitor");
    visitor.AddComponent<SphereCollider>();
    visitor.AddComponent<Rigidbody>().isKinematic = true;
    Step(engine);
    EXPECT_EQ(journal.Take(), (Lines{"Zone.Enter(Visitor)"}));
}

TEST(Contacts, HandlersSeeTheFixedStep) {
    Engine engine;
    GameObject& zone = engine.GetScene().CreateObject("Zone");
    zone.AddComponent<BoxCollider>().isTrigger = true;
    // A value no time step can have, so a handler that never ran fails the check.
    float seen = -1;
    zone.AddComponent<ContactLog>().onEnter = [&](ContactLog&, Collider&) { seen = Time::DeltaTime(); };
    GameObject& visitor = engine.GetScene().CreateObject("Visitor");
    visitor.AddComponent<SphereCollider>();
    visitor.AddComponent<Rigidbody>().isKinematic = true;
    // With steps of 0.02 a frame of 0.05 holds two and leaves 0.01 over. The handler must read
    // 0.02 from DeltaTime, not the length of the frame.
    engine.Frame(0.05f);  // two fixed steps in a longer frame
    EXPECT_FLOAT_EQ(seen, Time::FixedDeltaTime());
}
