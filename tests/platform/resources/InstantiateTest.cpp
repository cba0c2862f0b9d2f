/*
 * Tests how a template becomes live objects: the whole tree is built and its references are set,
 * then Awake runs on the active objects, all inside the Instantiate call. The Probes template has
 * references running both up and down the tree and an inactive branch, so its TestProbes can
 * record what they saw when they awoke. Further tests cover placement by parent or by world pose,
 * separate copies, failures that return null with one log line, and spawning through a TemplateRef
 * field.
 */
#include <gtest/gtest.h>

#include "TempAssets.h"
#include "TestComponents.h"

namespace {

// Root (probe: Peer -> Child/Grandchild, Partner -> Child's probe)
//   Child (probe: Peer -> Root, Partner -> Root's probe)
//     Grandchild
//   Sleeper (inactive; probe)
//     Dreamer (probe)
constexpr const char* Probes = R"({
  "name": "Root",
  "components": [{"type": "TestProbe", "Peer": {"ref": "Child/Grandchild"},
                  "Partner": {"ref": "Child", "component": "TestProbe"}}],
  "children": [
    {"name": "Child", "components": [{"type": "TestProbe", "Peer": {"ref": ""},
                                      "Partner": {"ref": "", "component": "TestProbe"}}],
     "children": [{"name": "Grandchild"}]},
    {"name": "Sleeper", "active": false, "components": [{"type": "TestProbe"}],
     "children": [{"name": "Dreamer", "components": [{"type": "TestProbe"}]}]}
  ]
})";

// The empty path stands for the root and is answered without calling Find. A missing object or
// probe throws, which ends the test as a failure, so callers can use the returned reference
// without a check.
TestProbe& ProbeAt(GameObject& root, std::string_view path) {
    Transform* at = path.empty() ? &root.GetTransform() : root.GetTransform().Find(path);
    if (!at || !at->GetGameObject().GetComponent<TestProbe>())
        throw std::runtime_error("no probe at " + std::string(path));
    return *at->GetGameObject().GetComponent<TestProbe>();
}

}  // namespace

TEST(Instantiate, AwakeRunsOnceWhenTheWholeTreeExists) {
    AssetWorld world;
    world.assets.Write("Test/Probes", Probes);
    // Must exist before Instantiate, because Awake has already run when that call returns.
    ProbeJournal journal;
    GameObject* root = Instantiate(world.Load("Test/Probes"));
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"Root.Awake", "Child.Awake"}))
        << "active objects wake in creation order, inactive ones not at all";
    // Root's Peer is a grandchild, and Child's references point back up to Root. No order of
    // creation alone could serve both, so each reference has to be set before the first Awake. The
    // five objects counted are Root, Child, Grandchild, Sleeper and Dreamer.
    for (const char* path : {"", "Child"}) {
        SCOPED_TRACE(path);
        TestProbe& probe = ProbeAt(*root, path);
        EXPECT_EQ(probe.awakeCount, 1);
        EXPECT_TRUE(probe.peerSetAtAwake);
        EXPECT_TRUE(probe.partnerSetAtAwake);
        EXPECT_EQ(probe.objectsAtAwake, 5u) << "every object of the tree existed at Awake";
    }
    // A later frame must not awaken the objects a second time.
    world.engine.Frame(1.0f / 60);
    EXPECT_EQ(ProbeAt(*root, "").awakeCount, 1);
}

TEST(Instantiate, InactiveObjectsWakeWhenFirstActivated) {
    AssetWorld world;
    world.assets.Write("Test/Probes", Probes);
    GameObject* root = Instantiate(world.Load("Test/Probes"));
    TestProbe& sleeper = ProbeAt(*root, "Sleeper");
    // Dreamer is not marked inactive itself; it is its parent Sleeper that holds it back.
    TestProbe& dreamer = ProbeAt(*root, "Sleeper/Dreamer");
    EXPECT_EQ(sleeper.awakeCount, 0);
    EXPECT_EQ(dreamer.awakeCount, 0) << "below an inactive object counts as inactive";
    EXPECT_FALSE(dreamer.GetGameObject().ActiveInHierarchy());

    // Both counts are read straight after this call, with no frame between, so activation awakens
    // the object and the active objects below it at once.
    sleeper.GetGameObject().SetActive(true);
    EXPECT_EQ(sleeper.awakeCount, 1);
    EXPECT_EQ(dreamer.awakeCount, 1);
    sleeper.GetGameObject().SetActive(false);
    sleeper.GetGameObject().SetActive(true);
    EXPECT_EQ(sleeper.awakeCount, 1) << "Awake runs once, not per activation";
}

TEST(Instantiate, PlacesTheRootInWorldOrUnderItsParent) {
    AssetWorld world;
    world.assets.Write("Test/Placed", R"({"transform": {"position": [1, 2, 3], "rotation": [0, 0, 30]},
                                          "children": [{"name": "Tip", "transform": {"position": [0, 0, 1]}}]})");
    const Template& placed = world.Load("Test/Placed");
    GameObject& holder = world.engine.GetScene().CreateObject("Holder");
    // Holder is both moved and turned, so local and world values differ and a mix-up between them
    // shows in the checks.
    holder.GetTransform().SetPosition({10, 0, 0});
    holder.GetTransform().SetRotation(Quat::Euler(0, 90, 0));

    GameObject* local = Instantiate(placed, &holder.GetTransform());
    EXPECT_EQ(local->GetTransform().Parent(), &holder.GetTransform());
    EXPECT_EQ(local->GetTransform().LocalPosition(), Vector3(1, 2, 3))
        << "without a pose: the template's, local";
    EXPECT_LT(Quat::Angle(local->GetTransform().LocalRotation(), Quat::Euler(0, 0, 30)), 0.01f);

    Quaternion turn = Quat::Euler(0, 45, 0);
    // With a parent, the world pose has to be turned into local values and back, so the results
    // are compared with a small tolerance. The instance without a parent further down is compared
    // exactly.
    GameObject* world1 = Instantiate(placed, Vector3(-5, 0, 7), turn, &holder.GetTransform());
    EXPECT_EQ(world1->GetTransform().Parent(), &holder.GetTransform());
    Vector3 position = world1->GetTransform().Position();
    EXPECT_NEAR(position.x, -5, 1e-4f);
    EXPECT_NEAR(position.z, 7, 1e-4f);
    EXPECT_LT(Quat::Angle(world1->GetTransform().Rotation(), turn), 0.01f)
        << "a given pose is in world space";
    EXPECT_EQ(world1->GetTransform().Find("Tip")->LocalPosition(), Vector3(0, 0, 1)) << "children stay local";

    GameObject* free = Instantiate(placed, Vector3(4, 5, 6), Quat::Identity());
    EXPECT_EQ(free->GetTransform().Parent(), nullptr);
    EXPECT_EQ(free->GetTransform().Position(), Vector3(4, 5, 6));
}

TEST(Instantiate, InstancesAreIndependentCopies) {
    Engine engine;
    Resources::SetRoot(DataRoot());
    GameObject* a = Instantiate("Test/Coin");
    GameObject* b = Instantiate("Test/Coin");
    ASSERT_TRUE(a && b);
    EXPECT_NE(a, b);
    // The fixture gives Value 5, and a change in one instance must not show in the other.
    a->GetComponent<TestProbe>()->Value = 99;
    EXPECT_EQ(b->GetComponent<TestProbe>()->Value, 5);
    EXPECT_EQ(
        b->GetComponent<TestProbe>()->Partner->GetGameObject().GetTransform().Root().GetGameObject().Name(),
        "Coin");
    // Both instances have a root named Coin, so the name above cannot tell them apart; being below
    // b's own transform can.
    EXPECT_TRUE(b->GetComponent<TestProbe>()->Partner->GetTransform().IsChildOf(b->GetTransform()))
        << "refs point into their own copy";
    // Two coins of five objects each.
    EXPECT_EQ(engine.GetScene().ObjectCount(), 10u);
}

TEST(Instantiate, ByPathOrFieldFailsWithOneLoggedLine) {
    AssetWorld world;
    {
        // The inner block ends this capture before the next one begins, so the count covers the
        // two failed calls by path: one line each, 2 in all.
        LogCapture capture;
        EXPECT_EQ(Instantiate("Test/Nope"), nullptr);
        EXPECT_EQ(Instantiate("Test/Nope", Vector3(1, 1, 1), Quat::Identity()), nullptr);
        std::string logged = capture.Text();
        EXPECT_EQ(std::count(logged.begin(), logged.end(), '\n'), 2) << logged;
        EXPECT_NE(logged.find("no resource \"Test/Nope\""), std::string::npos) << logged;
    }
    TemplateRef empty;
    LogCapture capture;
    EXPECT_EQ(Instantiate(empty), nullptr);
    EXPECT_NE(capture.Text().find("the template field is empty"), std::string::npos);
    EXPECT_EQ(world.engine.GetScene().ObjectCount(), 0u) << "nothing half made";
}

TEST(Instantiate, ThroughATemplateField) {
    AssetWorld world;
    // Gun may be written before Bullet, because the path in Spawn is looked up when Gun is loaded
    // and both files exist by then.
    world.assets.Write("Test/Gun", R"({"components": [{"type": "TestKinds", "Spawn": "Test/Bullet"}]})");
    world.assets.Write("Test/Bullet", R"({"components": [{"type": "TestLink", "Id": 7}]})");
    GameObject* gun = Instantiate(world.Load("Test/Gun"));
    GameObject* bullet =
        Instantiate(gun->GetComponent<TestKinds>()->Spawn, Vector3(0, 0, 5), Quat::Identity());
    ASSERT_NE(bullet, nullptr);
    // The file gives no name, so the object takes the last part of its path, Bullet from
    // Test/Bullet.
    EXPECT_EQ(bullet->Name(), "Bullet");
    EXPECT_EQ(bullet->GetComponent<TestLink>()->Id, 7);
    EXPECT_EQ(bullet->GetTransform().Position(), Vector3(0, 0, 5));

    TemplateRef assigned;
    std::string error;
    EXPECT_TRUE(assigned.Assign("Test/Bullet", error)) << error;
    // The field holds the cached template, so it has the same address that Load returns.
    EXPECT_EQ(assigned.Get(), Resources::Load("Test/Bullet"));
    LogCapture capture;
    EXPECT_FALSE(assigned.Assign("Test/Nope", error));
    EXPECT_NE(error.find("no resource \"Test/Nope\""), std::string::npos) << error;
    // An empty path is a valid way to clear the field, unlike Resources::Load, which reports it as
    // an error.
    EXPECT_TRUE(assigned.Assign("", error));
    EXPECT_FALSE(assigned);
}
