/*
 * Runs small scenes for a frame and checks what RenderSystem chose to draw: batching, culling,
 * draw order, labels, effects, lights, screen captures and pictures. Most tests fill a
 * RenderWorld, call engine.Frame once, then read the draw lists kept by the null backend and the
 * frame's RenderStats. Lists and stats describe the last frame, so a change to the scene shows
 * only after another Frame. Batches hold a range into the list's shared instance array, so an
 * instance is found through firstInstance.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "RenderWorld.h"

namespace {

// Returns a reference even when no list was drawn: the static empty list stands in, so the
// caller's checks fail in the normal way instead of reading front() of an empty vector. Call it
// again after another Frame.
const DrawList& OnlyList(RenderWorld& world) {
    const auto& lists = world.Null().LastFrame();
    EXPECT_EQ(lists.size(), 1u) << "one camera, one list";
    static const DrawList none;
    return lists.empty() ? none : lists.front();
}

}  // namespace

TEST(RenderSystem, SameMeshAndMaterialDrawAsOneInstancedBatch) {
    RenderWorld world;
    world.MakeCamera({0, 0, -10});
    MaterialRef red = world.Material("Red", R"({"color": "#FF0000"})");
    MaterialRef blue = world.Material("Blue", R"({"color": "#0000FF"})");
    for (int i = 0; i < 5; ++i)
        world.MakeRenderer("Red" + std::to_string(i), "box", red, {float(i) * 0.5f, 0, 0});
    for (int i = 0; i < 3; ++i) world.MakeRenderer("Blue" + std::to_string(i), "box", blue, {0, float(i), 0});
    world.MakeRenderer("Ball", "sphere", red, {0, 0, 2});
    world.engine.Frame(0.02f);

    const DrawList& list = OnlyList(world);
    ASSERT_EQ(list.batches.size(), 3u);
    // Keyed by material and mesh. Two batches with the same pair would overwrite each other here,
    // so the count of three above is needed to show that each pair has one batch.
    std::map<std::pair<const Material*, const Mesh*>, uint32_t> counts;
    for (const DrawBatch& batch : list.batches)
        counts[{batch.material.get(), batch.mesh.get()}] = batch.instanceCount;
    // A missing pair reads as 0, since operator[] adds it, and so fails against 5. The extra
    // parentheses keep the macro from splitting at the comma inside the braces.
    EXPECT_EQ((counts[{red.Get(), Meshes::Get("box").get()}]), 5u);
    EXPECT_EQ((counts[{blue.Get(), Meshes::Get("box").get()}]), 3u);
    EXPECT_EQ((counts[{red.Get(), Meshes::Get("sphere").get()}]), 1u);
    EXPECT_EQ(list.InstanceCount(), 9u);
    // The instance matrices are where the objects are.
    for (const DrawBatch& batch : list.batches) {
        // Finds the batch by its material, so the test does not depend on the order of opaque
        // batches.
        if (batch.material.get() != blue.Get()) continue;
        for (uint32_t i = 0; i < batch.instanceCount; ++i)
            EXPECT_FLOAT_EQ(list.instances[batch.firstInstance + i][3][0], 0) << "blue boxes stand at x 0";
    }
    const RenderStats& stats = RenderSystem::Current().LastFrameStats();
    EXPECT_EQ(stats.drawCalls, 3u);
    EXPECT_EQ(stats.renderersDrawn, 9u);
    // Five red and three blue boxes of 12 triangles each make 96; the ball adds its own count.
    EXPECT_EQ(stats.triangles, 8u * 12u + Meshes::Get("sphere")->TriangleCount());
}

TEST(RenderSystem, OnlyWhatTheCameraShouldSeeIsDrawn) {
    // Each case starts from a box that is drawn and makes one change to the box or camera, so a
    // failure points at that one rule.
    struct Case {
        const char* what;
        std::function<void(MeshRenderer&, Camera&)> change;
        bool drawn;
    };
    const Case cases[] = {
        {"in front", [](MeshRenderer&, Camera&) {}, true},
        {"behind the camera",
         [](MeshRenderer& r, Camera&) {
             r.GetTransform().SetPosition({0, 0, -20});
         },
         false},
        {"far off to the side",
         [](MeshRenderer& r, Camera&) {
             // Still ahead of the camera, so only the side of the view can exclude it.
             r.GetTransform().SetPosition({500, 0, 10});
         },
         false},
        {"past the far plane", [](MeshRenderer&, Camera& c) { c.farClipPlane = 5; }, false},
        {"disabled", [](MeshRenderer& r, Camera&) { r.SetEnabled(false); }, false},
        {"inactive object", [](MeshRenderer& r, Camera&) { r.GetGameObject().SetActive(false); }, false},
        {"layer masked out",
         [](MeshRenderer& r, Camera& c) {
             r.GetGameObject().SetLayer(10);
             // Clears bit 10 and leaves the other layers visible; the box was moved to layer 10
             // just before.
             c.cullingMask = ~(1 << 10);
         },
         false},
        {"beyond its layer's distance",
         [](MeshRenderer& r, Camera& c) {
             r.GetGameObject().SetLayer(10);
             c.layerCullDistances.assign(32, 0);
             // The box stands 20 from the camera, at z 10 against z -10, so a limit of 5 drops it,
             // while the limit of 50 in the next case keeps it.
             c.layerCullDistances[10] = 5;
         },
         false},
        {"within its layer's distance",
         [](MeshRenderer& r, Camera& c) {
             r.GetGameObject().SetLayer(16);
             c.layerCullDistances.assign(32, 0);
             c.layerCullDistances[16] = 50;
         },
         true},
        {"other layers keep the far plane",
         [](MeshRenderer&, Camera& c) {
             // The box is not on layer 10, so its own entry stays 0. Zero means no limit of its
             // own, not a distance of zero, which would hide it.
             c.layerCullDistances.assign(32, 0);
             c.layerCullDistances[10] = 5;
         },
         true},
        {"without a material", [](MeshRenderer& r, Camera&) { r.SetMaterials({}); }, false},
        {"without a mesh", [](MeshRenderer& r, Camera&) { r.GetComponent<MeshFilter>()->SetMesh(nullptr); },
         false},
    };
    for (const Case& c : cases) {
        // A new world for each case, so changed masks, layers or distances do not reach the next
        // one.
        RenderWorld world;
        Camera& camera = world.MakeCamera({0, 0, -10});
        MeshRenderer& box = world.MakeRenderer("Box", "box", world.Material("Grey"), {0, 0, 10});
        c.change(box, camera);
        world.engine.Frame(0.02f);
        EXPECT_EQ(OnlyList(world).batches.size(), c.drawn ? 1u : 0u) << c.what;
    }
}

// A body drawn from one object: its parts join the batches of every renderer with the
// same mesh and material, placed in the object's space, and stand or fall together.
TEST(RenderSystem, PartsOfOneRendererDrawWithTheirObjectAndCullTogether) {
    struct Case {
        const char* what;
        Vector3 at;      // the parts' object
        bool headShown;  // the part at its top
        size_t boxes;    // box instances drawn, the plain box renderer's included
    };
    // The plain box counts in each row: 3 is that box plus two parts, 2 is with the head hidden,
    // and 1 is the plain box alone once the whole body is culled.
    const Case cases[] = {
        {"in front", {0, 0, 10}, true, 3},
        {"a part hidden", {0, 0, 10}, false, 2},
        // Its box reaches into view though neither part's mesh does.
        {"only its bounds in view", {0, 14, 10}, true, 3},
        {"behind the camera", {0, 0, -20}, true, 1},
    };
    for (const Case& c : cases) {
        RenderWorld world;
        world.MakeCamera({0, 0, -10});
        MaterialRef grey = world.Material("Grey");
        world.MakeRenderer("Box", "box", grey, {1, 0, 10});
        GameObject& body = world.GetScene().CreateObject("Body");
        body.GetTransform().SetPosition(c.at);
        // A quarter turn about Y carries the object's +Z to the world's +X, which tells a
        // placement in the object's space from one in the world's.
        body.GetTransform().SetEulerAngles({0, 90, 0});
        auto& parts = body.AddComponent<PartsRenderer>();
        // These bounds decide culling for the whole body. They are centred 4 below the object, so
        // with the object at y 14 the box reaches down into view while the parts are centred at y
        // 13 and 15.
        parts.SetLocalBounds({{0, -4, 0}, {1, 5, 1}});
        parts.PartAt(parts.AddPart(Meshes::Get("box"), {grey})).placement =
            Mat4::TRS({0, -1, 0}, Quat::Identity(), {1, 1, 1});
        int head = parts.AddPart(Meshes::Get("box"), {grey});
        // Under the object's turn the offset (0, 1, 2) becomes (2, 1, 0) in the world. The Y scale
        // of 2 marks this part's matrix for the length check below.
        parts.PartAt(head).placement = Mat4::TRS({0, 1, 2}, Quat::Identity(), {1, 2, 1});
        parts.PartAt(head).shown = c.headShown;
        world.engine.Frame(0.02f);

        const DrawList& list = OnlyList(world);
        ASSERT_EQ(list.batches.size(), 1u) << c.what << ": one mesh, one material";
        EXPECT_EQ(list.batches[0].instanceCount, c.boxes) << c.what;
        // Only with three instances is there an index 2. The plain box comes first, then the parts
        // in the order they were added, which makes the head the third.
        if (c.boxes == 3) {
            // The head's placement under the object's turn: its 2 ahead along +X.
            const Matrix4& placed = list.instances[2];
            EXPECT_NEAR(placed[3][0], c.at.x + 2, 1e-4f) << c.what;
            EXPECT_NEAR(placed[3][1], c.at.y + 1, 1e-4f) << c.what;
            EXPECT_NEAR(placed[3][2], c.at.z, 1e-4f) << c.what;
            // Column 1 is the part's Y axis; its length is the scale along Y and a rotation does
            // not change it.
            EXPECT_NEAR(Vec3::Magnitude(Vector3(placed[1])), 2, 1e-4f) << c.what << ": scaled";
        }
        const RenderStats& stats = RenderSystem::Current().LastFrameStats();
        // Drawn or culled, the body adds one to the sum whatever its number of parts; the plain
        // box is the other.
        EXPECT_EQ(stats.renderersDrawn + stats.renderersCulled, 2u) << c.what << ": the body is one renderer";
    }
}

TEST(RenderSystem, TransparentDrawsLastFarthestFirst) {
    RenderWorld world;
    world.MakeCamera({0, 0, 0});
    MaterialRef glass = world.Material("Glass", R"({"shader": "transparent"})");
    // A second material keeps the two quads from joining in one batch, which would leave no order
    // to check.
    MaterialRef glassToo = world.Material("Glass2", R"({"shader": "transparent"})");
    // Created nearest first and the solid one last, the reverse of the order expected, so creation
    // order cannot pass the test.
    world.MakeRenderer("Near", "quad", glass, {0, 0, 5});
    world.MakeRenderer("Far", "quad", glassToo, {0, 0, 30});
    world.MakeRenderer("Solid", "box", world.Material("Solid"), {0, 0, 10});
    world.engine.Frame(0.02f);
    const DrawList& list = OnlyList(world);
    ASSERT_EQ(list.batches.size(), 3u);
    EXPECT_FALSE(list.batches[0].transparent);
    EXPECT_EQ(list.batches[1].material.get(), glassToo.Get());
    EXPECT_EQ(list.batches[2].material.get(), glass.Get());
}

TEST(RenderSystem, EveryEnabledCameraDrawsInDepthOrder) {
    RenderWorld world;
    // The camera that draws second is created first: depth decides the order, lowest first, so -1
    // comes before 5.
    Camera& second = world.MakeCamera({0, 0, -10});
    second.depth = 5;
    Camera& first = world.MakeCamera({0, 0, -10}, {0, 0, 0}, "Untagged");
    first.depth = -1;
    first.backgroundColor = Color::Red;
    world.MakeRenderer("Box", "box", world.Material("M"));
    world.engine.Frame(0.02f);
    const auto& lists = world.Null().LastFrame();
    ASSERT_EQ(lists.size(), 2u);
    // The red background is what identifies this list as the camera of depth -1.
    EXPECT_EQ(lists[0].camera.background, Color::Red);
    // The one box is drawn once for each camera, and the stats add up over both.
    EXPECT_EQ(RenderSystem::Current().LastFrameStats().drawCalls, 2u);
    EXPECT_EQ(world.Null().Width(), Screen::DefaultWidth);
}

TEST(RenderSystem, LabelsAndEffectsReachTheDrawList) {
    RenderWorld world;
    world.MakeCamera({0, 0, -10});
    GameObject& board = world.GetScene().CreateObject("Board");
    auto& label = board.AddComponent<WorldText>();
    label.SetText("<color=#FFFF00>+</color>12");
    label.outline = true;
    GameObject& spark = world.GetScene().CreateObject("Spark");
    spark.AddComponent<ParticleEffect>().preset = "hitSpark";
    // The preset is assigned after the component was added, so the effect is stopped and then
    // played again with the preset in place.
    spark.GetComponent<ParticleEffect>()->Stop(true);
    spark.GetComponent<ParticleEffect>()->Play();
    GameObject& sun = world.GetScene().CreateObject("Sun");
    sun.GetTransform().SetEulerAngles({90, 0, 0});
    sun.AddComponent<Light>().intensity = 0.8f;
    world.engine.Frame(0.02f);
    const DrawList& list = OnlyList(world);
    ASSERT_EQ(list.texts.size(), 1u);
    // The colour tags arrive unparsed: the draw list carries the label's raw text.
    EXPECT_EQ(list.texts[0].text, "<color=#FFFF00>+</color>12");
    EXPECT_TRUE(list.texts[0].outline);
    ASSERT_EQ(list.effects.size(), 1u);
    EXPECT_EQ(list.effects[0].preset, "hitSpark");
    EXPECT_EQ(list.effects[0].particleCount, 8u);
    ASSERT_EQ(list.lights.size(), 1u);
    EXPECT_NEAR(list.lights[0].direction.y, -1, 1e-5f);  // pitched 90: shining straight down
    // One label and one effect. The light is in the list but is not a draw call.
    EXPECT_EQ(list.DrawCalls(), 2u);
    label.SetText("");
    world.engine.Frame(0.02f);
    EXPECT_TRUE(OnlyList(world).texts.empty()) << "an empty label draws nothing";
}

TEST(RenderSystem, CaptureAtTheEndOfTheFrameIsAScreenSizedPicture) {
    struct Snapper : Behaviour {
        std::shared_ptr<Texture> shot;
        Routine Snap() {
            // Puts the capture after the frame's drawing. Capturing before this wait would take
            // the path that logs a message, and the empty log expected below would fail.
            co_await WaitForEndOfFrame();
            shot = ScreenCapture::CaptureIntoTexture();
        }
        void Start() override { StartRoutine(Snap()); }
    };
    RenderWorld world;
    // Set before the frame, since the capture takes its size from the screen; a size unlike the
    // default shows that it does.
    Screen::SetSize(540, 960);
    auto& snapper = world.GetScene().CreateObject("Snapper").AddComponent<Snapper>();
    LogCapture log;
    world.engine.Frame(0.02f);
    EXPECT_EQ(log.Text(), "") << "no warning at the end of a frame";
    ASSERT_TRUE(snapper.shot);
    EXPECT_EQ(snapper.shot->Width(), 540);
    EXPECT_EQ(snapper.shot->Height(), 960);
    // Four values for each pixel, row padding excluded: 540 * 960 * 4 is 2,073,600.
    EXPECT_EQ(snapper.shot->Pixels().size(), 540u * 960u * 4u);
    EXPECT_EQ(snapper.shot->GetPixel(0, 0), Color::Black);
    // The last valid pixel, one less than the size on each axis. No camera was made in this test,
    // and the picture is black at both corners.
    EXPECT_EQ(snapper.shot->GetPixel(539, 959), Color::Black);
}

TEST(RenderSystem, CaptureBeforeDrawingSaysItShowsTheLastFrame) {
    struct EarlySnapper : Behaviour {
        std::shared_ptr<Texture> shot;
        // Update runs before the frame is drawn, so the capture can only show what was drawn
        // earlier. It logs that and still returns a picture, even on the first frame, at the
        // default screen size.
        void Update() override { shot = ScreenCapture::CaptureIntoTexture(); }
    };
    RenderWorld world;
    auto& snapper = world.GetScene().CreateObject("Early").AddComponent<EarlySnapper>();
    LogCapture log;
    world.engine.Frame(0.02f);
    EXPECT_NE(log.Text().find("shows the previous frame"), std::string::npos);
    ASSERT_TRUE(snapper.shot);
    EXPECT_EQ(snapper.shot->Width(), Screen::DefaultWidth);
}

// Headless a picture is a plain one of the size asked for, in the camera's background, and
// the list it was asked of holds what that camera sees, whether it is enabled or not.
TEST(RenderSystem, HeadlessPicturesArePlainAndOfTheirSize) {
    Engine engine;
    GameObject& box = engine.GetScene().CreateObject("Box");
    box.GetTransform().SetPosition({0, -100, 0});
    box.SetLayer(30);
    box.AddComponent<MeshFilter>().SetMesh(Meshes::Get("box"));
    box.AddComponent<MeshRenderer>().SetSharedMaterial(MaterialRef(std::make_shared<Material>()));
    GameObject& other = engine.GetScene().CreateObject("Other");
    // Just behind the box and ahead of the camera, so the sphere is in view and only its layer can
    // keep it out of the list.
    other.GetTransform().SetPosition({0, -100, 1});
    other.AddComponent<MeshFilter>().SetMesh(Meshes::Get("sphere"));
    other.AddComponent<MeshRenderer>().SetSharedMaterial(MaterialRef(std::make_shared<Material>()));
    GameObject& eye = engine.GetScene().CreateObject("Eye");
    eye.GetTransform().SetPosition({0, -100, -3});
    Camera& camera = eye.AddComponent<Camera>();
    // Only bit 30 is set, the layer given to the box; the sphere keeps the layer it was created
    // with.
    camera.cullingMask = 1 << 30;
    camera.backgroundColor = {0.2f, 0.4f, 0.6f, 0};
    // RenderPicture is asked for this camera directly, so being disabled does not stop it.
    camera.SetEnabled(false);
    Texture picture = RenderSystem::Current().RenderPicture(camera, 96, 64);
    EXPECT_EQ(picture.Width(), 96);
    EXPECT_EQ(picture.Height(), 64);
    // The box stands in the middle of the view, yet the centre equals the corner: headless, the
    // picture is background only and the objects show up in the recorded list.
    EXPECT_EQ(picture.GetPixel(48, 32), picture.GetPixel(0, 0));
    EXPECT_NEAR(picture.GetPixel(48, 32).b, 0.6f, 0.01f);
    // The cast is unchecked and holds only while the engine runs on the null backend.
    auto& null = static_cast<NullRenderBackend&>(RenderSystem::Current().Backend());
    ASSERT_EQ(null.Pictures().size(), 1u);
    const DrawList& list = null.Pictures().front();
    ASSERT_EQ(list.batches.size(), 1u) << "only the camera's layer";
    EXPECT_EQ(list.batches[0].mesh, Meshes::Get("box"));
    EXPECT_EQ(list.camera.pixelWidth, 96);
    // In a perspective matrix the Y scale over the X scale is the aspect ratio. Here it is 96 / 64
    // = 1.5, so it follows the picture's size and not the screen's.
    EXPECT_FLOAT_EQ(list.camera.projection[1][1] / list.camera.projection[0][0], 96.0f / 64.0f);
    EXPECT_EQ(RenderSystem::Current().RenderPicture(camera, 0, 10).Width(), 0)
        << "an empty size, nothing drawn";
    // The zero-width request returned early with an empty texture and recorded no list, so the
    // count stays at 1.
    EXPECT_EQ(null.Pictures().size(), 1u);
}

// A street combined into one mesh (four boxes along the view, materials A B A B) is drawn
// by one renderer: each box is culled by where it stands, as it was alone, one hidden by
// its renderer is left out, and the boxes of one material go in one call.
TEST(RenderSystem, ACombinedMeshIsCulledPieceByPieceAndDrawnInOneCallAMaterial) {
    struct Case {
        const char* what;
        float cullDistance;  // 0: none
        std::vector<int> hidden;
        size_t drawCalls;
        size_t boxes;
    };
    // The boxes stand 10, 15, 20 and 30 from the camera. A limit of 16 keeps the first two, one A
    // and one B, so two calls; 11 keeps only the first. Hiding 0 leaves B A B, two calls for three
    // boxes; hiding 0 and 2 leaves both Bs in one call.
    const Case cases[] = {
        {"all in view", 0, {}, 2, 4},
        {"the far two beyond the layer's distance", 16, {}, 2, 2},
        {"only the nearest within it", 11, {}, 1, 1},
        {"the first hidden", 0, {0}, 2, 3},
        {"both of A hidden", 0, {0, 2}, 1, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RenderWorld world;
        Camera& camera = world.MakeCamera({0, 0, -10});
        // Eleven entries are just enough for index 10, the street's layer.
        camera.layerCullDistances.assign(11, 0);
        camera.layerCullDistances[10] = c.cullDistance;
        MaterialRef a = world.Material("A"), b = world.Material("B");
        std::shared_ptr<const Mesh> box = Meshes::Get("box");
        auto street = std::make_shared<Mesh>("Combined");
        std::vector<CombineInstance> pieces;
        // The order of the pieces fixes the sub-mesh numbers, and so which material each box gets
        // and which box a hidden index means.
        for (float z : {0.0f, 5.0f, 10.0f, 20.0f})
            pieces.push_back({box, 0, Mat4::TRS({0, 0, z}, Quat::Identity(), {1, 1, 1})});
        // Passing false keeps one sub-mesh per box along with its source bounds, which allows
        // culling box by box; merged, the street would be a single piece.
        street->CombineMeshes(pieces, false);
        GameObject& object = world.GetScene().CreateObject("Street");
        object.SetLayer(10);
        object.AddComponent<MeshFilter>().SetMesh(street);
        auto& renderer = object.AddComponent<MeshRenderer>();
        renderer.SetMaterials({a, b, a, b});
        for (int s : c.hidden) renderer.SetSubMeshShown(s, false);
        world.engine.Frame(0.02f);

        const RenderStats& stats = RenderSystem::Current().LastFrameStats();
        EXPECT_EQ(stats.drawCalls, c.drawCalls);
        // Twelve triangles for each box still drawn; culled and hidden boxes add none.
        EXPECT_EQ(stats.triangles, c.boxes * size_t(box->TriangleCount()));
        // Stays 1 even when some boxes are culled: the stats count renderers, not pieces.
        EXPECT_EQ(stats.renderersDrawn, 1u);
        size_t instances = 0, joined = 0;
        for (const DrawBatch& batch : OnlyList(world).batches) {
            instances += batch.instanceCount;
            // Pieces drawn in an earlier piece's call are counted here and not as instances. With
            // all four in view, two calls hold two instances and two joined pieces.
            joined += batch.joinedCount;
        }
        EXPECT_EQ(instances + joined, c.boxes) << "one instance a call, the rest joined to it";
    }
}
