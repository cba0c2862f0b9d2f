/*
 * Tests loading a scene file into a live scene, first by calling LoadSceneInto directly and then
 * through the engine, which uses it as its scene loader. All objects are made before references
 * are set and anything awakens, so references may run between roots. Persistent roots outlive the
 * next load, and a scene with an error adds no objects.
 */
#include <gtest/gtest.h>

#include "TempAssets.h"
#include "TestComponents.h"

namespace {

// Each comparison adds 0 or 1. Counting is needed because Find returns one object and would not
// show a second root of the same name.
int RootsNamed(Scene& scene, const std::string& name) {
    int count = 0;
    for (GameObject* root : scene.Roots()) count += root->Name() == name;
    return count;
}

}  // namespace

TEST(SceneLoad, BuildsEveryObjectWithRefsAcrossRoots) {
    Engine engine;
    Resources::SetRoot(DataRoot());
    Scene& scene = engine.GetScene();
    ASSERT_TRUE(Resources::LoadSceneInto(scene, "First")) << Resources::LastError();
    std::vector<std::string> roots;
    for (GameObject* root : scene.Roots()) roots.push_back(root->Name());
    // The comparison includes the order of the roots.
    EXPECT_EQ(roots, (std::vector<std::string>{"Services", "Level", "Camera"}));
    EXPECT_EQ(scene.ObjectCount(), 8u) << "three roots and a coin of five";

    auto* camera = scene.Find("Camera")->GetComponent<TestProbe>();
    EXPECT_EQ(camera->Peer.Get(), scene.Find("Level/Coin/Board")) << "scene paths start at a root's name";
    EXPECT_EQ(camera->Partner.Get(), scene.Find("Services")->GetComponent<TestProbe>());
    EXPECT_TRUE(camera->partnerSetAtAwake) << "the whole scene exists before anything wakes";
    EXPECT_TRUE(scene.Find("Services")->IsPersistent());
    EXPECT_FALSE(scene.Find("Level")->IsPersistent());
}

TEST(SceneLoad, PersistentRootSurvivesLaterLoadsAndIsMadeOnce) {
    Engine engine;
    Resources::SetRoot(DataRoot());
    // LoadSceneNow builds its scenes through this function, so it is set before the first load.
    engine.SetSceneLoader(Resources::LoadSceneInto);
    Scene& scene = engine.GetScene();
    ASSERT_TRUE(engine.LoadSceneNow("First"));
    // Held as a Ref, since it reads as none once its target is destroyed, while a raw pointer
    // would dangle and could not be tested.
    Ref<TestProbe> services(scene.Find("Services")->GetComponent<TestProbe>());

    ASSERT_TRUE(engine.LoadSceneNow("Second"));
    EXPECT_TRUE(services) << "the persistent root lives on";
    EXPECT_EQ(scene.Find("Level"), nullptr);
    EXPECT_NE(scene.Find("Arena"), nullptr);
    EXPECT_TRUE(services->Peer.IsNone()) << "its ref into the old scene reads as none";
    EXPECT_EQ(scene.Name(), "Second");

    // First describes Services again while the old one is still alive. The load must skip making
    // it, must not awaken it again, and must bind Camera's Partner to the one that was kept.
    ASSERT_TRUE(engine.LoadSceneNow("First"));
    EXPECT_EQ(RootsNamed(scene, "Services"), 1) << "not made again";
    EXPECT_EQ(services->awakeCount, 1);
    EXPECT_EQ(scene.Find("Camera")->GetComponent<TestProbe>()->Partner.Get(), services.Get())
        << "refs to the kept root find the one that is there";
}

TEST(SceneLoad, ABadSceneBuildsNothing) {
    AssetWorld world;
    // The first object is valid and the error is in the second, so a count of 0 shows that the
    // good one is not left in the scene.
    world.assets.Write("Scenes/Broken", R"({"name": "Broken", "objects": [
        {"name": "Fine", "components": [{"type": "TestLink", "Id": 1}]},
        {"name": "Bad", "components": [{"type": "TestLink", "Id": "one"}]}]})");
    world.assets.Write("Scenes/Misnamed", R"({"name": "Main", "objects": []})");
    // B exists but has no child C, so it is the last step of the path that fails.
    world.assets.Write("Scenes/DanglingRef", R"({"objects": [
        {"name": "A", "components": [{"type": "TestKinds", "Target": {"ref": "B/C"}}]}, {"name": "B"}]})");
    const std::pair<const char*, std::string> cases[] = {
        {"Broken", world.assets.File("Scenes/Broken") +
                       ": objects[1].components[0] (TestLink).Id: expected an integer"},
        {"Misnamed", "name: the file is the scene Misnamed but its name says \"Main\""},
        {"DanglingRef",
         "objects[0].components[0] (TestKinds).Target: ref \"B/C\" not found in scene DanglingRef"},
        {"Missing", "no scene \"Missing\" (looked for " + world.assets.Root() + "/Scenes/Missing.json)"},
        {"../Up", "\"..\" would leave the assets root"},
    };
    // The cases share one scene, so the count of 0 after each also shows that nothing has gathered
    // from the cases before it.
    for (const auto& [name, expected] : cases) {
        SCOPED_TRACE(name);
        LogCapture capture;
        EXPECT_FALSE(Resources::LoadSceneInto(world.engine.GetScene(), name));
        std::string logged = capture.Text();
        EXPECT_NE(Resources::LastError().find(expected), std::string::npos) << Resources::LastError();
        EXPECT_EQ(std::count(logged.begin(), logged.end(), '\n'), 1) << logged;
        EXPECT_EQ(world.engine.GetScene().ObjectCount(), 0u);
    }
}
