/*
 * Instantiates JSON templates and compares the objects with what the JSON asked for: field values,
 * defaults, nesting with overrides, and references. Tests with an AssetWorld write their own
 * template files first, while the two with an Engine read prepared ones from DataRoot. References
 * and template fields are mostly compared by address, because pointing at an equal object in
 * another copy would be a failure. The two tests on EveryKind rely on each other: the first proves
 * that the fields load, the second that dumping and reloading keeps them.
 */
#include <gtest/gtest.h>

#include "TempAssets.h"
#include "TestComponents.h"

namespace {

// Allows 1e-4 on each axis, enough for float rounding when transforms are composed.
void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

// Compares the angle between the rotations rather than their four components, so rounding in the
// Euler conversion does not fail a test.
void ExpectSameRotation(Quaternion actual, Quaternion expected) {
    EXPECT_LT(Quat::Angle(actual, expected), 0.01f) << "rotations differ";
}

// Takes a path of one or more names, such as "Burst/Sparks". It throws instead of returning null,
// so a missing child ends the test with the path in the message and callers can use the reference
// at once.
GameObject& Child(GameObject& parent, std::string_view path) {
    Transform* found = parent.GetTransform().Find(path);
    if (!found) throw std::runtime_error("no child " + std::string(path) + " under " + parent.Name());
    return found->GetGameObject();
}

// The values differ from the defaults in TestKinds, so a field that was never read shows up as a
// failure. The lists also hold edge cases: an empty string, a null reference, a null template and
// colours in three notations.
constexpr const char* EveryKind = R"({
  "name": "Kinds",
  "components": [{
    "type": "TestKinds",
    "Flag": true, "Count": -42, "Speed": 2.5, "Label": "naïve 中文",
    "Size": [1, 2], "Offset": [1, 2, 3], "Rect": [1, 2, 3, 4], "Turn": [10, 90, 0],
    "Tint": "#FF8000",
    "Target": {"ref": "Child"}, "Anchor": {"ref": "Child"},
    "Link": {"ref": "Child", "component": "TestLink"},
    "AnyComponent": {"ref": "Child", "component": "TestLink"},
    "Spawn": "Test/Other",
    "Counts": [3, 1, 2], "Names": ["a", ""], "Points": [[0, 0, 1], [1, 0, 0]],
    "Tints": ["#00FF0080", [0.5, 0.25, 1], [0, 0, 0, 0.5]],
    "Targets": [{"ref": ""}, null, {"ref": "Child"}],
    "Spawns": ["Test/Other", null]
  }],
  "children": [{"name": "Child", "components": [{"type": "TestLink", "Id": 9}]}]
})";

}  // namespace

TEST(Template, EveryFieldKindReachesTheInstance) {
    AssetWorld world;
    world.assets.Write("Test/Kinds", EveryKind);
    // Spawn and Spawns name this template, so it has to exist for them to resolve.
    world.assets.Write("Test/Other", R"({"name": "Other"})");
    GameObject* root = Instantiate(world.Load("Test/Kinds"));
    ASSERT_NE(root, nullptr);
    auto& k = *root->GetComponent<TestKinds>();
    GameObject& child = Child(*root, "Child");

    EXPECT_TRUE(k.Flag);
    EXPECT_EQ(k.Count, -42);
    EXPECT_FLOAT_EQ(k.Speed, 2.5f);
    EXPECT_EQ(k.Label, "naïve 中文");
    EXPECT_EQ(k.Size, Vector2(1, 2));
    EXPECT_EQ(k.Offset, Vector3(1, 2, 3));
    EXPECT_EQ(k.Rect, Vector4(1, 2, 3, 4));
    // The JSON gives three Euler angles while the field is a quaternion, so the expected value
    // goes through the same conversion.
    ExpectSameRotation(k.Turn, Quat::Euler(10, 90, 0));
    // "#FF8000" reads as FF = 255 -> 1, 80 = 128 -> 128/255 and 00 -> 0; without a fourth pair
    // alpha is 1.
    EXPECT_EQ(k.Tint, (Color{1, 128 / 255.0f, 0, 1}));
    EXPECT_EQ(k.Target.Get(), &child);
    EXPECT_EQ(k.Anchor.Get(), &child.GetTransform())
        << "a Ref<Transform> without a component names the Transform";
    EXPECT_EQ(k.Link.Get(), child.GetComponent<TestLink>());
    EXPECT_EQ(k.AnyComponent.Get(), child.GetComponent<TestLink>())
        << "a base-class ref takes a derived component";
    const Template& other = world.Load("Test/Other");
    // A template field resolves to the cached Template, the very object Load returns, so the
    // addresses match.
    EXPECT_EQ(k.Spawn.Get(), &other);
    EXPECT_EQ(k.Spawn.Path(), "Test/Other");

    EXPECT_EQ(k.Counts, (std::vector<int>{3, 1, 2}));
    EXPECT_EQ(k.Names, (std::vector<std::string>{"a", ""}));
    EXPECT_EQ(k.Points, (std::vector<Vector3>{{0, 0, 1}, {1, 0, 0}}));
    // The fourth pair of "#00FF0080" is alpha, 0x80 = 128 -> 128/255. A colour given as three
    // numbers gets alpha 1, and one given as four uses its own.
    EXPECT_EQ(k.Tints, (std::vector<Color>{{0, 1, 0, 128 / 255.0f}, {0.5f, 0.25f, 1, 1}, {0, 0, 0, 0.5f}}));
    // A null element keeps its place in the list, so there are three entries and the child stays
    // at index 2.
    ASSERT_EQ(k.Targets.size(), 3u);
    EXPECT_EQ(k.Targets[0].Get(), root) << "\"\" is the template's root";
    EXPECT_TRUE(k.Targets[1].IsNone());
    EXPECT_EQ(k.Targets[2].Get(), &child);
    ASSERT_EQ(k.Spawns.size(), 2u);
    EXPECT_EQ(k.Spawns[0].Get(), &other);
    EXPECT_FALSE(k.Spawns[1]);
}

TEST(Template, DumpedFieldsLoadBackUnchanged) {
    // Template JSON -> object -> dump -> template JSON -> object: the plain kinds and
    // resources must come back exactly, so dumps and templates share one format.
    AssetWorld world;
    world.assets.Write("Test/Kinds", EveryKind);
    world.assets.Write("Test/Other", R"({"name": "Other"})");
    GameObject* first = Instantiate(world.Load("Test/Kinds"));
    nlohmann::json fields = FieldsToJson(*first->GetComponent<TestKinds>());
    // The second template has no "Child" object for these references to find, so they are left out
    // of the round trip.
    for (const char* ref : {"Target", "Anchor", "Link", "AnyComponent", "Targets"}) fields.erase(ref);
    // A component entry in a template is looked up by its type, so the name is set beside the
    // dumped fields.
    fields["type"] = "TestKinds";
    // The nested braces build {"components": [fields]}: the list must stay an array even with a
    // single component in it.
    world.assets.Write("Test/Again", nlohmann::json{{"components", {fields}}}.dump());
    GameObject* second = Instantiate(world.Load("Test/Again"));
    ASSERT_NE(second, nullptr);
    auto& a = *first->GetComponent<TestKinds>();
    auto& b = *second->GetComponent<TestKinds>();
    EXPECT_EQ(a.Flag, b.Flag);
    EXPECT_EQ(a.Count, b.Count);
    EXPECT_EQ(a.Speed, b.Speed);
    EXPECT_EQ(a.Label, b.Label);
    EXPECT_EQ(a.Size, b.Size);
    EXPECT_EQ(a.Offset, b.Offset);
    EXPECT_EQ(a.Rect, b.Rect);
    // The rotation alone gets a tolerance; the other fields must match exactly, floats included.
    ExpectSameRotation(a.Turn, b.Turn);
    EXPECT_EQ(a.Tint, b.Tint);
    // Both instances must point at the one cached Test/Other, not at templates that merely look
    // the same.
    EXPECT_EQ(a.Spawn.Get(), b.Spawn.Get());
    EXPECT_EQ(a.Counts, b.Counts);
    EXPECT_EQ(a.Names, b.Names);
    EXPECT_EQ(a.Points, b.Points);
    EXPECT_EQ(a.Tints, b.Tints);
    ASSERT_EQ(b.Spawns.size(), 2u);
    EXPECT_EQ(a.Spawns[0].Get(), b.Spawns[0].Get());
    // The null entry must survive the dump as an empty slot, not vanish and shorten the list.
    EXPECT_FALSE(b.Spawns[1]);
}

TEST(Template, ObjectSettingsAndDefaults) {
    AssetWorld world;
    // An empty object is a valid child: it gives nothing, so everything about it comes from
    // defaults.
    world.assets.Write("Test/Shapes/Plain", R"({"children": [{}, {"name": "Off", "active": false}]})");
    GameObject* root = Instantiate(world.Load("Test/Shapes/Plain"));
    EXPECT_EQ(root->Name(), "Plain") << "a root without a name is named after its file";
    EXPECT_EQ(root->Tag(), "Untagged");
    EXPECT_EQ(root->Layer(), 0);
    EXPECT_TRUE(root->ActiveSelf());
    EXPECT_EQ(root->GetTransform().LocalPosition(), Vector3(0, 0, 0));
    EXPECT_EQ(root->GetTransform().LocalScale(), Vector3(1, 1, 1));
    ASSERT_EQ(root->GetTransform().ChildCount(), 2);
    // Only the root takes a name from its path, "Test/Shapes/Plain" -> "Plain"; an unnamed child
    // gets the general default.
    EXPECT_EQ(root->GetTransform().GetChild(0)->GetGameObject().Name(), "GameObject");
    EXPECT_FALSE(root->GetTransform().GetChild(1)->GetGameObject().ActiveSelf());
}

TEST(Template, NestedTemplateWithOverridesAndCrossRefs) {
    Engine engine;
    // These templates are files in the shared test data, so the expected numbers below must change
    // together with them.
    Resources::SetRoot(DataRoot());
    GameObject* coin = Instantiate("Test/Coin");
    ASSERT_NE(coin, nullptr) << Resources::LastError();

    EXPECT_EQ(coin->Tag(), "Pickup");
    EXPECT_EQ(coin->Layer(), 3);
    ExpectNear(coin->GetTransform().LocalPosition(), {0, 1, 0});
    ExpectSameRotation(coin->GetTransform().LocalRotation(), Quat::Euler(0, 90, 0));
    ExpectNear(coin->GetTransform().LocalScale(), {2, 2, 2});

    GameObject& burst = Child(*coin, "Burst");
    GameObject& sparks = Child(burst, "Sparks");
    // Find must reach inactive objects too, or Burst could not have been looked up above.
    EXPECT_FALSE(burst.ActiveSelf()) << "the instance's own \"active\" wins";
    ExpectNear(burst.GetTransform().LocalPosition(), {0, 1, 0});
    // An instance changes only what it gives: the nested root keeps its own scale.
    ExpectNear(burst.GetTransform().LocalScale(), {3, 3, 3});

    auto* burstLink = burst.GetComponent<TestLink>();
    auto* sparksLink = sparks.GetComponent<TestLink>();
    EXPECT_EQ(burstLink->Id, 12) << "override keyed \"\" is the nested root";
    // An override touches just the object its key names, so the child under the nested root keeps
    // a different Id.
    EXPECT_EQ(sparksLink->Id, 3);
    EXPECT_EQ(burstLink->Next.Get(), sparksLink)
        << "refs inside the nested template stay relative to its root";
    // The two links point at each other, which can only work if both objects exist before any
    // reference is resolved.
    EXPECT_EQ(sparksLink->Next.Get(), burstLink);

    auto* probe = coin->GetComponent<TestProbe>();
    GameObject& label = Child(*coin, "Board/Label");
    EXPECT_EQ(probe->Value, 5);
    EXPECT_EQ(probe->Peer.Get(), &burst) << "an outer ref names the renamed nested instance";
    EXPECT_EQ(probe->Partner.Get(), label.GetComponent<TestProbe>());
    // A reference may also point upward, from a grandchild back to the root of the template.
    EXPECT_EQ(label.GetComponent<TestProbe>()->Peer.Get(), coin);
}

TEST(Template, InstancesOfOneTemplateInsideAnother) {
    Engine engine;
    Resources::SetRoot(DataRoot());
    GameObject* row = Instantiate("Test/CoinRow");
    ASSERT_NE(row, nullptr) << Resources::LastError();
    GameObject& left = Child(*row, "Left");
    GameObject& right = Child(*row, "Right");

    // Both copies have the same path below them, so the pair of checks shows that an override
    // changes one instance and not the shared nested template.
    EXPECT_EQ(Child(left, "Burst/Sparks").GetComponent<TestLink>()->Id, 40) << "override two levels down";
    EXPECT_EQ(Child(right, "Burst/Sparks").GetComponent<TestLink>()->Id, 3)
        << "the other copy keeps its value";
    ExpectNear(right.GetTransform().LocalPosition(), {4, 0, 0});
    // Left stands at (0, 1, 0), the position Test/Coin has by itself in the test above, while
    // Right has its own.
    ExpectNear(left.GetTransform().LocalPosition(), {0, 1, 0});

    auto* kinds = row->GetComponent<TestKinds>();
    EXPECT_EQ(kinds->Link.Get(), Child(left, "Burst/Sparks").GetComponent<TestLink>())
        << "the outer template reaches into a nested instance by path";
    ASSERT_EQ(kinds->Targets.size(), 3u);
    EXPECT_EQ(kinds->Targets[0].Get(), &left);
    // A path may go through a nested instance to an object inside it, here the Board of the right
    // copy and not the left.
    EXPECT_EQ(kinds->Targets[1].Get(), &Child(right, "Board"));
    EXPECT_TRUE(kinds->Targets[2].IsNone());

    // Each copy's own refs point inside that copy.
    EXPECT_EQ(left.GetComponent<TestProbe>()->Partner.Get(),
              Child(left, "Board/Label").GetComponent<TestProbe>());
    EXPECT_EQ(right.GetComponent<TestProbe>()->Partner.Get(),
              Child(right, "Board/Label").GetComponent<TestProbe>());
    EXPECT_EQ(Child(right, "Board/Label").GetComponent<TestProbe>()->Peer.Get(), &right);
}

TEST(Template, InstanceMayAddComponentsAndChildren) {
    AssetWorld world;
    world.assets.Write("Test/Base", R"({"name": "Base", "components": [{"type": "TestLink", "Id": 1}],
                                        "children": [{"name": "Inner"}]})");
    // The root is itself an instance of Test/Base, so the components and children given here are
    // added to those it brings.
    world.assets.Write("Test/Extended", R"({"template": "Test/Base", "name": "Extended",
        "components": [{"type": "TestKinds", "Target": {"ref": "Inner"}, "Link": {"ref": "Extra", "component": "TestLink"}}],
        "children": [{"name": "Extra", "components": [{"type": "TestLink", "Id": 2}]}]})");
    GameObject* root = Instantiate(world.Load("Test/Extended"));
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->Name(), "Extended");
    // The base's TestLink is still there with its own value, next to the added TestKinds.
    EXPECT_EQ(root->GetComponent<TestLink>()->Id, 1);
    ASSERT_EQ(root->GetTransform().ChildCount(), 2);
    // Order matters to code that uses child indexes: the base's children come first, the added
    // ones after them.
    EXPECT_EQ(root->GetTransform().GetChild(0)->GetGameObject().Name(), "Inner");
    EXPECT_EQ(root->GetTransform().GetChild(1)->GetGameObject().Name(), "Extra");
    auto* kinds = root->GetComponent<TestKinds>();
    // The added component can refer to a child that came from the base as well as to one added in
    // the same file.
    EXPECT_EQ(kinds->Target.Get(), &Child(*root, "Inner"));
    // Id 2 is the link on Extra; 1 would mean the reference had landed on the root's own TestLink.
    EXPECT_EQ(kinds->Link->Id, 2);
}

TEST(Template, TemplateFieldsMayPointBackAtTheirOwnTemplate) {
    // A field is only a pointer, so a template may name itself or a template that
    // includes it; only nesting an instance of itself is a cycle.
    AssetWorld world;
    world.assets.Write("Test/Splitter",
                       R"({"components": [{"type": "TestKinds", "Spawn": "Test/Splitter"}]})");
    world.assets.Write("Test/Wave", R"({"components": [{"type": "TestKinds", "Spawn": "Test/Squad"}]})");
    // Squad nests Wave, and Wave's field names Squad, so loading either one leads back to it
    // through a field.
    world.assets.Write("Test/Squad", R"({"children": [{"template": "Test/Wave"}]})");

    const Template& splitter = world.Load("Test/Splitter");
    // The field must give the Template already loaded, not a second copy of it.
    EXPECT_EQ(Instantiate(splitter)->GetComponent<TestKinds>()->Spawn.Get(), &splitter);

    const Template& wave = world.Load("Test/Wave");
    const Template& squad = world.Load("Test/Squad");
    EXPECT_EQ(Instantiate(wave)->GetComponent<TestKinds>()->Spawn.Get(), &squad);
    GameObject* squadObject = Instantiate(squad);
    // Squad's root has no components; the TestKinds sits on the nested Wave child, hence the
    // search through children.
    EXPECT_EQ(squadObject->GetComponentInChildren<TestKinds>()->Spawn.Get(), &squad);
}
