/*
 * Checks how objects are found, moved and messaged within a scene. Most tests build the same small
 * tree, with one branch switched off, because being active in the hierarchy decides what the
 * lookups return and which callbacks run. The static lookups take no scene, so they rely on the
 * engine the test has alive. Refused operations leave the state as it was and say why in the log,
 * which LogCapture collects for the test to read.
 */
#include <gtest/gtest.h>

#include "Recorder.h"

namespace {

// Empty types that serve only as something to look up.
struct Marker : Behaviour {};
struct OtherMarker : Behaviour {};

struct Listener : Behaviour {
    std::vector<std::string> heard;
    void Ping() { heard.push_back("Ping"); }
    void Say(const std::string& text) { heard.push_back("Say:" + text); }
    // SendMessage reaches only the methods named here; Say takes the message's text and Ping takes
    // none.
    void DescribeMethods(MethodTable& m) override {
        m.Add("Ping", &Listener::Ping);
        m.Add("Say", &Listener::Say);
    }
};

// Root
//   Board (tag DigitalBoard)
//     Label
//   Hidden (inactive)
//     Deep
struct Tree {
    Engine engine;
    // These point at objects in the engine's scene and are good only as long as the Tree is.
    GameObject* root;
    GameObject* board;
    GameObject* label;
    GameObject* hidden;
    GameObject* deep;
    Tree() {
        Scene& s = engine.GetScene();
        root = &s.CreateObject("Root");
        board = &s.CreateObject("Board", &root->GetTransform());
        label = &s.CreateObject("Label", &board->GetTransform());
        hidden = &s.CreateObject("Hidden", &root->GetTransform());
        deep = &s.CreateObject("Deep", &hidden->GetTransform());
        board->SetTag("DigitalBoard");
        // Shares Board's tag but sits in the inactive branch, so a tag search shows whether it
        // skips inactive objects.
        deep->SetTag("DigitalBoard");
        // Deep's own flag stays on; it is inactive only through its parent.
        hidden->SetActive(false);
    }
};

}  // namespace

TEST(Hierarchy, FindByNamePathAndTag) {
    Tree t;
    struct Case {
        const char* query;
        // A pointer to member lets the table name a node without a Tree at hand; null means
        // nothing must be found.
        GameObject* Tree::*expected;
    };
    const Case cases[] = {
        {"Root", &Tree::root},
        {"Label", &Tree::label},
        {"Root/Board/Label", &Tree::label},
        {"Deep", nullptr},
        {"Root/Hidden/Deep", nullptr},
        {"Board/Label", nullptr},  // a path starts at a root
        {"Nobody", nullptr},
    };
    for (const Case& c : cases) {
        GameObject* expected = c.expected ? t.*(c.expected) : nullptr;
        EXPECT_EQ(GameObject::Find(c.query), expected) << c.query;
    }
    // A transform's path starts at its children, not at a root.
    EXPECT_EQ(t.root->GetTransform().Find("Hidden/Deep"), &t.deep->GetTransform())
        << "Transform::Find sees inactive";
    EXPECT_EQ(GameObject::FindWithTag("DigitalBoard"), t.board);
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("DigitalBoard").size(), 1u);
    // Switching the parent on brings Deep back too, so the count goes from 1 to 2.
    t.hidden->SetActive(true);
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("DigitalBoard").size(), 2u);
}

TEST(Hierarchy, GetComponentVariants) {
    Tree t;
    Marker& onLabel = t.label->AddComponent<Marker>();
    Marker& onDeep = t.deep->AddComponent<Marker>();
    t.root->AddComponent<OtherMarker>();
    // GetComponent looks at the object alone; the marker two levels down is found only by the
    // search through children.
    EXPECT_EQ(t.root->GetComponent<Marker>(), nullptr);
    EXPECT_EQ(t.root->GetComponentInChildren<Marker>(), &onLabel);
    EXPECT_EQ(t.hidden->GetComponentInChildren<Marker>(), nullptr) << "inactive subtree skipped";
    EXPECT_EQ(t.hidden->GetComponentInChildren<Marker>(true), &onDeep);
    EXPECT_EQ(t.root->GetComponentsInChildren<Marker>(true).size(), 2u);
    // The search climbs from Label past Board, which has none, up to Root.
    EXPECT_NE(t.label->GetComponentInParent<OtherMarker>(), nullptr);
    // The transform can be asked for like other components, from the object or from one of its
    // behaviours.
    EXPECT_EQ(t.label->GetComponent<Transform>(), &t.label->GetTransform());
    EXPECT_EQ(onLabel.GetComponent<Transform>(), &t.label->GetTransform());
    EXPECT_EQ(FindObjectsOfType<Marker>().size(), 1u);
    EXPECT_EQ(FindObjectsOfType<Marker>(true).size(), 2u);
}

TEST(Hierarchy, ReparentingUnderAnInactiveParentDisables) {
    Tree t;
    JournalScope journal;
    GameObject& mover = t.engine.GetScene().CreateObject("Mover");
    mover.AddComponent<Recorder>();
    journal.Take();
    // The mover's own flag is untouched, but its new parent is inactive, so it is disabled at
    // once.
    mover.GetTransform().SetParent(&t.hidden->GetTransform());
    EXPECT_FALSE(mover.ActiveInHierarchy());
    EXPECT_EQ(journal.Take(), std::vector<std::string>{"Mover.OnDisable"});
    // Without a parent it is a root again and active; it hears OnEnable but no second Awake.
    mover.GetTransform().SetParent(nullptr);
    EXPECT_EQ(journal.Take(), std::vector<std::string>{"Mover.OnEnable"});
    LogCapture quiet;
    // Label lies below Root, so this would close a ring; Root must stay a root.
    t.root->GetTransform().SetParent(&t.label->GetTransform());
    EXPECT_EQ(t.root->GetTransform().Parent(), nullptr) << "a cycle is refused";
    EXPECT_NE(quiet.Text().find("own ancestor"), std::string::npos);
}

TEST(Hierarchy, SendMessageReachesRegisteredMethods) {
    Engine engine;
    GameObject& bridge = engine.GetScene().CreateObject("DunmarAdsManager");
    Listener& a = bridge.AddComponent<Listener>();
    bridge.AddComponent<Marker>();  // has no methods: must be skipped quietly
    // A second listener, beyond the marker, shows that the message does not stop at the first
    // behaviour that takes it.
    Listener& b = bridge.AddComponent<Listener>();
    EXPECT_TRUE(engine.GetScene().SendMessage("DunmarAdsManager", "Say", "你好"));
    EXPECT_TRUE(engine.GetScene().SendMessage("DunmarAdsManager", "Ping"));
    EXPECT_EQ(a.heard, (std::vector<std::string>{"Say:你好", "Ping"}));
    EXPECT_EQ(b.heard, a.heard);
    LogCapture quiet;
    // A missing method and a missing object both give false, but each logs its own reason.
    EXPECT_FALSE(engine.GetScene().SendMessage("DunmarAdsManager", "Missing"));
    EXPECT_FALSE(engine.GetScene().SendMessage("Nobody", "Ping"));
    std::string said = quiet.Text();
    EXPECT_NE(said.find("no behaviour there has that method"), std::string::npos);
    EXPECT_NE(said.find("no active object has that name"), std::string::npos);
}

TEST(Hierarchy, LayersAndTags) {
    Engine engine;
    GameObject& go = engine.GetScene().CreateObject("Stickman");
    EXPECT_EQ(go.Tag(), "Untagged");
    go.SetTag("Player");
    go.SetLayer(19);
    EXPECT_TRUE(go.CompareTag("Player"));
    EXPECT_EQ(go.Layer(), 19);
    LogCapture quiet;
    // Layers end at 31, so 32 is the first one refused.
    go.SetLayer(32);
    EXPECT_EQ(go.Layer(), 19) << "an out-of-range layer is refused";
    EXPECT_NE(quiet.Text().find("layers are 0 to 31"), std::string::npos);
}
