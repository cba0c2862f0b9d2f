/*
 * Checks the JSON written from live objects, where references become paths that begin with the
 * root's name and templates become resource paths. One test fills a TestKinds by hand and compares
 * the whole result of FieldsToJson; the other instantiates the coin fixture and reads ObjectToJson
 * with and without its children.
 */
#include <gtest/gtest.h>

#include "TempAssets.h"
#include "TestComponents.h"

TEST(FieldJson, EveryDescribedFieldInTemplateForm) {
    AssetWorld world;
    // An empty JSON object is enough for a valid template, and Assign below needs one to load.
    world.assets.Write("Test/Bullet", "{}");
    Scene& scene = world.engine.GetScene();
    GameObject& root = scene.CreateObject("Coin");
    GameObject& board = scene.CreateObject("Board", &root.GetTransform());
    GameObject& label = scene.CreateObject("Label", &board.GetTransform());
    auto& link = label.AddComponent<TestLink>();
    auto& k = root.AddComponent<TestKinds>();
    k.Flag = true;
    k.Count = 3;
    // Widened to double, 0.1f is about 0.1000000015, so it equals the 0.1 expected below only if
    // the float is written as its short decimal.
    k.Speed = 0.1f;
    k.Label = "x";
    k.Size = {1, 2};
    k.Offset = {0.5f, -0.0f, 3};
    k.Rect = {1, 2, 3, 4};
    k.Turn = Quat::Euler(0, 90, 0);
    k.Tint = Color{1, 0, 0, 0.5f};
    k.Target = &label;
    k.Anchor = &board.GetTransform();
    k.Link = &link;
    std::string error;
    ASSERT_TRUE(k.Spawn.Assign("Test/Bullet", error)) << error;
    k.Counts = {1, 2};
    k.Targets = {Ref<GameObject>(root), Ref<GameObject>()};
    k.Spawns.resize(1);
    // 128 / 255 maps back to byte 128, hex 80, so it can be written as hex. Tint's alpha of 0.5
    // would need byte 127.5 and is therefore written as numbers.
    k.Tints = {Color::Red, Color{0, 0, 128 / 255.0f, 1}};

    // Compared as a whole, so a missing or extra field fails too. Empty lists are spelled
    // json::array() because bare braces would not give an array.
    nlohmann::json expected = {
        {"Flag", true},
        {"Count", 3},
        {"Speed", 0.1},
        {"Label", "x"},
        {"Size", {1.0, 2.0}},
        {"Offset", {0.5, 0.0, 3.0}},
        {"Rect", {1.0, 2.0, 3.0, 4.0}},
        {"Turn", {0.0, 90.0, 0.0}},
        {"Tint", {1.0, 0.0, 0.0, 0.5}},  // finer than hex can say
        {"Target", "Coin/Board/Label"},
        {"Anchor", "Coin/Board"},
        {"Link", "Coin/Board/Label (TestLink)"},
        {"AnyComponent", nullptr},
        {"Spawn", "Test/Bullet"},
        {"Counts", {1, 2}},
        {"Names", nlohmann::json::array()},
        {"Points", nlohmann::json::array()},
        {"Tints", {"#FF0000FF", "#000080FF"}},
        {"Targets", {"Coin", nullptr}},
        {"Spawns", {nullptr}},
    };
    EXPECT_EQ(FieldsToJson(k), expected) << FieldsToJson(k).dump(2);

    // Takes the TestLink on the label with it, so the object reference and the component reference
    // both lose their target while k lives on.
    DestroyImmediate(label);
    EXPECT_EQ(FieldsToJson(k)["Target"], nullptr) << "a destroyed target reads as null";
    EXPECT_EQ(FieldsToJson(k)["Link"], nullptr);
}

TEST(FieldJson, ObjectTreeMirrorsTheTemplateFormat) {
    Engine engine;
    Resources::SetRoot(DataRoot());
    GameObject* coin = Instantiate("Test/Coin");
    ASSERT_NE(coin, nullptr);

    nlohmann::json flat = ObjectToJson(*coin, false);
    EXPECT_EQ(flat["name"], "Coin");
    EXPECT_EQ(flat["tag"], "Pickup");
    EXPECT_EQ(flat["layer"], 3);
    EXPECT_EQ(flat["active"], true);
    EXPECT_EQ(flat["transform"], (nlohmann::json{{"position", {0.0, 1.0, 0.0}},
                                                 {"rotation", {0.0, 90.0, 0.0}},
                                                 {"scale", {2.0, 2.0, 2.0}}}));
    EXPECT_EQ(flat["components"], (nlohmann::json::array({{{"type", "TestProbe"},
                                                           {"Value", 5},
                                                           {"Peer", "Coin/Burst"},
                                                           {"Partner", "Coin/Board/Label (TestProbe)"}}})));
    EXPECT_FALSE(flat.contains("children"));

    // Children keep their order, Board before Burst, and the checks below rely on these indexes.
    // Inactive objects are written as well.
    nlohmann::json tree = ObjectToJson(*coin, true);
    ASSERT_EQ(tree["children"].size(), 2u);
    EXPECT_EQ(tree["children"][0]["children"][0]["name"], "Label");
    EXPECT_EQ(tree["children"][1]["name"], "Burst");
    EXPECT_EQ(tree["children"][1]["active"], false);
    EXPECT_EQ(tree["children"][1]["components"][0]["Next"], "Coin/Burst/Sparks (TestLink)");
}
