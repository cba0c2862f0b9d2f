#include <gtest/gtest.h>

#include "platform/app/FrameStatsDump.h"
#include "platform/app/StateDump.h"
#include "platform/core/Core.h"
#include "platform/render/Render.h"

// The dump's render section follows the last frame: two boxes of one mesh and material
// in view are one call of two instances; one moved behind the camera leaves one drawn
// and one culled.
TEST(FrameStatsDump, TellsWhatTheLastFrameDrew) {
    Engine engine;
    GameObject& eye = engine.GetScene().CreateObject("Camera");
    eye.GetTransform().SetPosition({0, 0, -10});
    eye.AddComponent<Camera>();
    auto material = std::make_shared<Material>();
    std::vector<Transform*> boxes;
    for (float x : {-1.0f, 1.0f}) {
        GameObject& box = engine.GetScene().CreateObject("Box");
        box.GetTransform().SetPosition({x, 0, 0});
        box.AddComponent<MeshFilter>().SetMesh(Meshes::Get("box"));
        box.AddComponent<MeshRenderer>().SetSharedMaterial(MaterialRef(material));
        boxes.push_back(&box.GetTransform());
    }
    FrameStatsDump::Start(engine);
    struct Case {
        const char* what;
        Vector3 second;
        int drawn, culled, instances;
    };
    for (const Case& c :
         {Case{"both in view", {1, 0, 0}, 2, 0, 2}, Case{"one behind", {0, 0, -20}, 1, 1, 1}}) {
        boxes[1]->SetPosition(c.second);
        engine.Frame(0.02f);
        nlohmann::json render = StateDump::Build(engine)["render"];
        EXPECT_EQ(render["drawCalls"], 1) << c.what;
        EXPECT_EQ(render["batches"], 1) << c.what;
        EXPECT_EQ(render["instances"], c.instances) << c.what;
        EXPECT_EQ(render["triangles"], 12 * c.instances) << c.what;
        EXPECT_EQ(render["renderersDrawn"], c.drawn) << c.what;
        EXPECT_EQ(render["renderersCulled"], c.culled) << c.what;
    }
}
