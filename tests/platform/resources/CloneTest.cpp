/*
 * Tests cloning of live objects with Instantiate: references inside the copied tree must move to
 * the copy's own objects, while references out of it keep their targets. LiveTree builds one tree
 * holding both kinds, together with an inactive child and a disabled component, and three of the
 * tests clone it and compare by address or value. The other two set up their own engine, one to
 * see a clone refused and one to clone an object that itself came from a template file.
 */
#include <gtest/gtest.h>

#include "TempAssets.h"
#include "TestComponents.h"

namespace {

// Has no registered description of its fields, which is the reason Instantiate must refuse an
// object that carries it.
class Unlisted : public Component {};

// Original
//   Inner (TestLink 1 -> Original's TestLink)
//   Off (inactive; TestProbe)
// Outside (TestLink 9): referenced from the tree, not part of it
struct LiveTree {
    // Owns the engine and so the scene; the raw pointers below own nothing and are good only while
    // the engine lives and their object has not been destroyed.
    AssetWorld world;
    GameObject* original;
    GameObject* inner;
    GameObject* off;
    GameObject* outside;
    TestKinds* kinds;

    LiveTree() {
        // Spawn.Assign further down loads this path and fails if there is no such file, so it is
        // written first.
        world.assets.Write("Test/Bullet", R"({"name": "Bullet"})");
        Scene& scene = world.engine.GetScene();
        outside = &scene.CreateObject("Outside");
        outside->AddComponent<TestLink>().Id = 9;
        original = &scene.CreateObject("Original");
        original->SetTag("Crowd");
        original->SetLayer(5);
        original->GetTransform().SetLocalPosition({1, 2, 3});
        inner = &scene.CreateObject("Inner", &original->GetTransform());
        inner->GetTransform().SetLocalScale({2, 2, 2});
        off = &scene.CreateObject("Off", &original->GetTransform());
        off->SetActive(false);
        off->AddComponent<TestProbe>().Value = 4;

        auto& rootLink = original->AddComponent<TestLink>();
        rootLink.Id = 3;
        auto& innerLink = inner->AddComponent<TestLink>();
        innerLink.Id = 1;
        innerLink.Next = &rootLink;
        // This pointer and innerLink are used after more components have been added, so a
        // component must keep its address when others join it.
        kinds = &original->AddComponent<TestKinds>();
        kinds->Count = 17;
        kinds->Label = "copy me";
        kinds->Tint = Color::Red;
        // Target and Link lead into the tree, Anchor and AnyComponent lead out of it, and Targets
        // mixes both with an empty entry, so one clone covers each kind of reference.
        kinds->Target = inner;
        kinds->Anchor = &outside->GetTransform();
        kinds->Link = &innerLink;
        kinds->AnyComponent = outside->GetComponent<TestLink>();
        kinds->Targets = {Ref<GameObject>(original), Ref<GameObject>(outside), Ref<GameObject>()};
        kinds->Points = {{1, 0, 0}};
        std::string error;
        EXPECT_TRUE(kinds->Spawn.Assign("Test/Bullet", error)) << error;
        // Here the component is off while its object stays active; with Off it is the object that
        // is inactive. The two cases differ in whether the copy is awoken.
        auto& disabled = original->AddComponent<TestProbe>();
        disabled.SetEnabled(false);
    }
};

}  // namespace

TEST(Clone, RemapsRefsInsideTheTreeAndKeepsRefsOutside) {
    LiveTree live;
    GameObject* copy = Instantiate(*live.original);
    ASSERT_NE(copy, nullptr);
    ASSERT_NE(copy, live.original);
    GameObject& copyInner = copy->GetTransform().Find("Inner")->GetGameObject();
    auto* k = copy->GetComponent<TestKinds>();

    // Comparing addresses matters here: the old Inner has the same name and values, so only its
    // identity tells it from the copied one.
    EXPECT_EQ(k->Target.Get(), &copyInner) << "inner object ref follows the copy";
    EXPECT_EQ(k->Link.Get(), copyInner.GetComponent<TestLink>()) << "inner component ref follows the copy";
    EXPECT_EQ(copyInner.GetComponent<TestLink>()->Next.Get(), copy->GetComponent<TestLink>());
    EXPECT_EQ(k->Anchor.Get(), &live.outside->GetTransform()) << "outside refs stay";
    EXPECT_EQ(k->AnyComponent.Get(), live.outside->GetComponent<TestLink>());
    ASSERT_EQ(k->Targets.size(), 3u);
    // Entry 0 named the cloned root and becomes the copy. The empty entry is kept, not dropped, so
    // the indexes still line up with the original list.
    EXPECT_EQ(k->Targets[0].Get(), copy);
    EXPECT_EQ(k->Targets[1].Get(), live.outside);
    EXPECT_TRUE(k->Targets[2].IsNone());

    EXPECT_EQ(k->Count, 17);
    EXPECT_EQ(k->Label, "copy me");
    EXPECT_EQ(k->Tint, Color::Red);
    EXPECT_EQ(k->Points, live.kinds->Points);
    // The template itself is shared: both Spawn fields give the same Template address.
    EXPECT_EQ(k->Spawn.Get(), live.kinds->Spawn.Get());
    EXPECT_EQ(copy->GetComponent<TestLink>()->Id, 3);
    EXPECT_EQ(copyInner.GetComponent<TestLink>()->Id, 1);
}

TEST(Clone, CopiesObjectStateAndLifetimeFlags) {
    LiveTree live;
    GameObject& holder = live.world.engine.GetScene().CreateObject("Holder");
    // With Holder at x = 100, a clone that kept its world position would get the local position
    // (-99, 2, 3), so the (1, 2, 3) checked below proves that local values are carried over.
    holder.GetTransform().SetPosition({100, 0, 0});
    GameObject* copy = Instantiate(*live.original, &holder.GetTransform());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->Name(), "Original");
    EXPECT_EQ(copy->Tag(), "Crowd");
    EXPECT_EQ(copy->Layer(), 5);
    EXPECT_EQ(copy->GetTransform().Parent(), &holder.GetTransform());
    EXPECT_EQ(copy->GetTransform().LocalPosition(), Vector3(1, 2, 3))
        << "local values kept under the new parent";
    EXPECT_EQ(copy->GetTransform().Find("Inner")->LocalScale(), Vector3(2, 2, 2));

    GameObject& copyOff = copy->GetTransform().Find("Off")->GetGameObject();
    EXPECT_FALSE(copyOff.ActiveSelf());
    EXPECT_EQ(copyOff.GetComponent<TestProbe>()->Value, 4);
    EXPECT_EQ(copyOff.GetComponent<TestProbe>()->awakeCount, 0) << "inactive copies are not awoken";

    // Off's probe is not in this list, because GetComponents looks at the object itself and not at
    // its children.
    auto probes = copy->GetComponents<TestProbe>();
    ASSERT_EQ(probes.size(), 1u);
    EXPECT_FALSE(probes[0]->Enabled()) << "a disabled behaviour stays disabled";
    EXPECT_EQ(probes[0]->awakeCount, 1) << "but it is awoken, like any behaviour on an active object";

    // The overload with a pose replaces the original's position (1, 2, 3) with a world position,
    // and without a parent the copy becomes a root.
    GameObject* placed = Instantiate(*live.original, Vector3(0, 0, -3), Quat::Identity());
    EXPECT_EQ(placed->GetTransform().Position(), Vector3(0, 0, -3));
    EXPECT_EQ(placed->GetTransform().Parent(), nullptr);
}

TEST(Clone, OriginalChangesDoNotReachTheCopy) {
    LiveTree live;
    GameObject* copy = Instantiate(*live.original);
    live.kinds->Points.push_back({0, 1, 0});
    live.kinds->Count = 0;
    // Destroyed after cloning: if the copy still referred to the original's Inner, its Target
    // would now read as none.
    DestroyImmediate(live.inner);
    auto* k = copy->GetComponent<TestKinds>();
    EXPECT_EQ(k->Points.size(), 1u);
    EXPECT_EQ(k->Count, 17);
    EXPECT_TRUE(k->Target) << "the copy's ref is to its own Inner, which lives on";
}

TEST(Clone, AnUnregisteredComponentCannotBeCopied) {
    Engine engine;
    GameObject& original = engine.GetScene().CreateObject("Odd");
    // The component sits on the child, so the copy fails below the root, and the root's copy must
    // not stay behind either. The count before and after is 2.
    engine.GetScene().CreateObject("Child", &original.GetTransform()).AddComponent<Unlisted>();
    size_t before = engine.GetScene().ObjectCount();
    LogCapture capture;
    EXPECT_EQ(Instantiate(original), nullptr);
    std::string logged = capture.Text();
    EXPECT_NE(logged.find("cannot copy a Unlisted of Child: its class is not registered"), std::string::npos)
        << logged;
    EXPECT_EQ(engine.GetScene().ObjectCount(), before) << "nothing half made";
}

TEST(Clone, ACopyOfAnInstanceIsAFullInstance) {
    // The pool's way: instantiate once, then clone the live object.
    Engine engine;
    Resources::SetRoot(DataRoot());
    GameObject* coin = Instantiate("Test/Coin");
    // Begun after the first Instantiate, so the journal holds the Awake lines of the copy alone.
    ProbeJournal journal;
    GameObject* copy = Instantiate(*coin);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"Coin.Awake", "Label.Awake"}));
    auto* probe = copy->GetComponent<TestProbe>();
    EXPECT_TRUE(probe->peerSetAtAwake);
    EXPECT_TRUE(probe->partnerSetAtAwake);
    EXPECT_EQ(probe->Peer.Get(), &copy->GetTransform().Find("Burst")->GetGameObject());
    // This reference runs from a child up to its parent, in a branch that is inactive, and must
    // still be moved to the copy.
    EXPECT_EQ(copy->GetTransform().Find("Burst/Sparks")->GetGameObject().GetComponent<TestLink>()->Next.Get(),
              copy->GetTransform().Find("Burst")->GetGameObject().GetComponent<TestLink>());
}
