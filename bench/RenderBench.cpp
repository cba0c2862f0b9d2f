// The render model's per-frame cost headless: gathering and batching what a camera sees.
#include <benchmark/benchmark.h>

#include <memory>

#include "platform/core/Core.h"
#include "platform/render/Render.h"

namespace {

// A level's worth of drawing: a crowd of `count` stickmen of six parts each (two
// materials), scenery boxes and a camera behind them, all in view.
struct CrowdScene {
    Engine engine;
    explicit CrowdScene(int count) {
        Scene& scene = engine.GetScene();
        GameObject& eye = scene.CreateObject("Camera");
        eye.SetTag("MainCamera");
        eye.GetTransform().SetPosition({0, 12, -20});
        eye.GetTransform().SetEulerAngles({30, 0, 0});
        eye.AddComponent<Camera>();
        // Both materials are made once and shared by the whole crowd, so that parts of different
        // men can be batched together; a material per man would rule that out.
        auto body = std::make_shared<Material>();
        auto skin = std::make_shared<Material>(ShaderKind::Unlit);
        const char* parts[] = {"rig/torso", "rig/head", "rig/limb", "rig/limb", "rig/limb", "rig/limb"};
        for (int i = 0; i < count; ++i) {
            GameObject& man = scene.CreateObject("Stickman");
            // Rows of 25 men, 0.8 apart: i = 30 stands at x = -6, z = 0.8, and 500 men fill 20
            // rows back to z = 15.2.
            man.GetTransform().SetPosition({float(i % 25) * 0.8f - 10, 0, float(i / 25) * 0.8f});
            for (int p = 0; p < 6; ++p) {
                GameObject& part = scene.CreateObject(parts[p], &man.GetTransform());
                part.AddComponent<MeshFilter>().SetMesh(Meshes::Get(parts[p]));
                // Index 1 is the head, the one part that takes the skin material; reordering
                // `parts` would give it to another mesh.
                part.AddComponent<MeshRenderer>().SetSharedMaterial(p == 1 ? MaterialRef(skin)
                                                                           : MaterialRef(body));
            }
        }
    }
};

void BM_GatherCrowd(benchmark::State& state) {
    CrowdScene scene(int(state.range(0)));
    RenderSystem& system = RenderSystem::Current();
    Camera& camera = *Camera::Main();
    // Kept outside the loop, so each gather refills the same list and the counters read afterwards
    // describe the last one.
    DrawList list;
    for (auto _ : state) {
        system.Gather(camera, list);
        benchmark::DoNotOptimize(list.batches.data());
    }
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

}  // namespace
