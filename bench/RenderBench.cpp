// The render model's per-frame cost headless: gathering and batching what a camera sees.
#include <benchmark/benchmark.h>

#include <memory>

#include "platform/core/Core.h"
#include "platform/render/Render.h"

namespace {

// The main camera, pitched down 30 degrees from `position`.
Camera& BehindTheCrowd(Scene& scene, Vector3 position) {
    GameObject& eye = scene.CreateObject("Camera");
    eye.SetTag("MainCamera");
    eye.GetTransform().SetPosition(position);
    eye.GetTransform().SetEulerAngles({30, 0, 0});
    return eye.AddComponent<Camera>();
}

// What the main camera sees, gathered over and over into one list; the last list.
void GatherEach(benchmark::State& state, DrawList& list) {
    RenderSystem& system = RenderSystem::Current();
    Camera& camera = *Camera::Main();
    for (auto _ : state) {
        system.Gather(camera, list);
        benchmark::DoNotOptimize(list.batches.data());
    }
}

// A level's worth of drawing: a crowd of `count` stickmen of six parts each (two
// materials), scenery boxes and a camera behind them, all in view.
struct CrowdScene {
    Engine engine;
    explicit CrowdScene(int count) {
        Scene& scene = engine.GetScene();
        BehindTheCrowd(scene, {0, 12, -20});
        auto body = std::make_shared<Material>();
        auto skin = std::make_shared<Material>(ShaderKind::Unlit);
        const char* parts[] = {"rig/torso", "rig/head", "rig/limb", "rig/limb", "rig/limb", "rig/limb"};
        for (int i = 0; i < count; ++i) {
            GameObject& man = scene.CreateObject("Stickman");
            man.GetTransform().SetPosition({float(i % 25) * 0.8f - 10, 0, float(i / 25) * 0.8f});
            for (int p = 0; p < 6; ++p) {
                GameObject& part = scene.CreateObject(parts[p], &man.GetTransform());
                part.AddComponent<MeshFilter>().SetMesh(Meshes::Get(parts[p]));
                part.AddComponent<MeshRenderer>().SetSharedMaterial(p == 1 ? MaterialRef(skin)
                                                                           : MaterialRef(body));
            }
        }
    }
};

void BM_GatherCrowd(benchmark::State& state) {
    CrowdScene scene(int(state.range(0)));
    DrawList list;
    GatherEach(state, list);
    state.counters["renderers"] = double(list.InstanceCount());
    state.counters["drawCalls"] = double(list.DrawCalls());
}
BENCHMARK(BM_GatherCrowd)->Arg(100)->Arg(500)->Unit(benchmark::kMicrosecond);

void BM_FrameWithCrowd(benchmark::State& state) {
    CrowdScene scene(int(state.range(0)));
    // Nothing runs before the loop, so the first timed frame is also the crowd's first.
    for (auto _ : state) scene.engine.Frame(1 / 60.f);
}
BENCHMARK(BM_FrameWithCrowd)->Arg(500)->Unit(benchmark::kMicrosecond);

// A level's street seen from behind the crowd: 60 floors of four buildings (walls and trim,
// four colours) on the far-scenery layer, culled at 50 as the game does, drawn one
// renderer each (combined: 0) or as one combined mesh (combined: 1), as a level's street
// is. Same buildings and triangles either way; the counters show the objects gathered
// and the calls.
struct StreetScene {
    Engine engine;
    explicit StreetScene(bool combined) {
        Scene& scene = engine.GetScene();
        Camera& camera = BehindTheCrowd(scene, {0, 11, -12});
        camera.layerCullDistances.assign(11, 0);
        camera.layerCullDistances[10] = 50;
        std::vector<MaterialRef> colours;
        for (int i = 0; i < 4; ++i) colours.emplace_back(std::make_shared<Material>());
        GameObject& street = scene.CreateObject("Street");
        street.SetLayer(10);
        const char* looks[] = {"building/block", "building/tower"};
        for (int floor = 0; floor < 60; ++floor)
            for (int place = 0; place < 4; ++place) {
                GameObject& building = scene.CreateObject("Building", &street.GetTransform());
                building.SetLayer(10);
                float side = place < 2 ? -1.0f : 1.0f;
                building.GetTransform().SetLocalPosition({side * (place % 2 ? 15.0f : 12.0f), -1.5f,
                                                          float(floor) * 10 + (place % 2 ? 2.5f : -2.5f)});
                building.GetTransform().SetLocalScale(place % 2 ? Vector3{3, 3, 3} : Vector3{4, 6, 4});
                building.AddComponent<MeshFilter>().SetMesh(Meshes::Get(looks[place % 2]));
                building.AddComponent<MeshRenderer>().SetMaterials({colours[size_t(place)], colours[3]});
            }
        if (!combined) return;
        std::vector<MeshCombine::Piece> pieces = MeshCombine::PiecesUnder(street);
        MeshCombine::Kept kept = MeshCombine::KeepApart(pieces, "Combined");
        MeshCombine::Retire(pieces);
        street.AddComponent<MeshFilter>().SetMesh(kept.mesh);
        street.AddComponent<MeshRenderer>().SetMaterials(std::move(kept.materials));
    }
};

void BM_GatherStreet(benchmark::State& state) {
    StreetScene scene(state.range(0) != 0);
    DrawList list;
    GatherEach(state, list);
    size_t triangles = 0;
    for (const DrawBatch& batch : list.batches) triangles += list.TrianglesOf(batch);
    state.counters["renderers_gathered"] = double(list.renderersSeen);
    state.counters["renderers_drawn"] = double(list.renderersSeen - list.renderersCulled);
    state.counters["drawCalls"] = double(list.DrawCalls());
    state.counters["triangles"] = double(triangles);
    if (state.range(0) != 0) state.counters["drawCalls_goal_max"] = 4;  // one call a colour
}
BENCHMARK(BM_GatherStreet)->ArgName("combined")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
