// Needs the GL back end's library; a bench binary without it builds this file empty.
#ifdef VELKARN_HAS_RENDER_GL
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "platform/anim/Anim.h"
#include "platform/anim/CharacterRig.h"
#include "platform/core/Core.h"
#include "platform/render/Render.h"
#include "platform/render/gl/Gl.h"
#include "platform/ui/UI.h"

namespace {

constexpr int Width = 540;
constexpr int Height = 960;
constexpr int Crowd = 600;
constexpr int Enemies = 60;
constexpr int Bullets = Crowd;  // in the air at once: about one a stickman, as a firing crowd keeps them

// One controller serves every character of the level. Character() sets "State" by name, so the
// parameter has to stay declared here.
std::shared_ptr<AnimatorController> StateController() {
    auto controller = std::make_shared<AnimatorController>();
    controller->parameters = {{"State", AnimatorParameterType::Int, 0},
                              {"tiao", AnimatorParameterType::Bool, 0}};
    controller->states = {{"Any", 1, true, 1}};
    return controller;
}

// Each call makes a new material, so a caller that wants many props to share one keeps the
// returned reference, as BuildLevel does for bullets and coins.
MaterialRef Colored(Color color, ShaderKind shader = ShaderKind::Standard) {
    auto material = std::make_shared<Material>(shader);
    material->SetColor(color);
    return MaterialRef(std::move(material));
}

GameObject& Prop(Scene& scene, const char* mesh, std::vector<MaterialRef> materials, Vector3 at,
                 Vector3 size = {1, 1, 1}, Vector3 euler = {0, 0, 0}) {
    GameObject& go = scene.CreateObject(mesh);
    go.GetTransform().SetPosition(at);
    go.GetTransform().SetEulerAngles(euler);
    go.GetTransform().SetLocalScale(size);
    go.AddComponent<MeshFilter>().SetMesh(Meshes::Get(mesh));
    go.AddComponent<MeshRenderer>().SetMaterials(std::move(materials));
    return go;
}

CharacterRig& Character(Scene& scene, const std::shared_ptr<AnimatorController>& controller, int kind,
                        int state, Vector3 at, float yaw) {
    GameObject& go = scene.CreateObject(kind == 0 ? "Stickman" : "Enemy");
    go.GetTransform().SetPosition(at);
    go.GetTransform().SetEulerAngles({0, yaw, 0});
    auto& animator = go.AddComponent<Animator>();
    animator.controller = AnimatorControllerRef(controller);
    animator.SetInteger("State", state);
    auto& rig = go.AddComponent<CharacterRig>();
    rig.kind = kind;
    if (kind == 0) {
        // Dressed as the first skin a player runs in: a weapon and its red headband.
        rig.weapon = 1;
        rig.wear = 0;
        rig.wearColor = {0.9f, 0.22f, 0.21f, 1};
    }
    return rig;
}

// A level as the player sees it: the crowd running down a raised road towards gates,
// obstacles and an enemy wave, bullets in the air, scenery on both sides, a HUD on top.
void BuildLevel(Scene& scene) {
    GameObject& eye = scene.CreateObject("Camera");
    eye.SetTag("MainCamera");
    eye.GetTransform().SetPosition({0, 11, -13});
    eye.GetTransform().SetEulerAngles({32, 0, 0});
    Camera& camera = eye.AddComponent<Camera>();
    camera.backgroundColor = {0.78f, 0.88f, 1.0f, 1};
    camera.farClipPlane = 300;

    Prop(scene, "plane", {Colored({0.55f, 0.8f, 0.52f, 1})}, {0, -1.5f, 100}, {40, 1, 40});
    Prop(scene, "track/road", {Colored({0.94f, 0.92f, 0.88f, 1}), Colored({0.98f, 0.55f, 0.25f, 1})},
         {0, 0, 90}, {12, 1, 220});

    auto controller = StateController();
    // The crowd: rings round the leader, as the formation lays them out.
    int placed = 0;
    for (int ring = 0; placed < Crowd; ++ring) {
        float radius = 0.55f * float(ring);
        int count = ring == 0 ? 1 : int(2 * Mathf::PI * radius / 0.55f);
        for (int i = 0; i < count && placed < Crowd; ++i, ++placed) {
            float angle = 2 * Mathf::PI * float(i) / float(count);
            Character(scene, controller, 0, 3, {radius * std::cos(angle), 0, radius * std::sin(angle)}, 0);
        }
    }
    for (int i = 0; i < Enemies; ++i) {
        int kind = i == 0 ? 3 : i % 7 == 0 ? 2 : 1;
        Character(scene, controller, kind, 0, {float(i % 12) - 5.5f, 0, 30 + float(i / 12) * 1.4f}, 180);
    }
    MaterialRef bullet = Colored({1, 0.85f, 0.25f, 1}, ShaderKind::Unlit);
    // The crowd's shots between it and the enemies, and the enemies' own coming back.
    for (int i = 0; i < Bullets; ++i)
        Prop(scene, "prop/bullet", {bullet}, {float(i % 20) * 0.5f - 4.75f, 1.2f, 5 + float(i / 20) * 0.8f});
    for (int i = 0; i < Enemies; ++i)
        Prop(scene, "prop/bullet", {bullet}, {float(i % 12) - 5.5f, 1.2f, 26 - float(i / 12) * 1.5f},
             {1, 1, 1}, {0, 180, 0});

    MaterialRef frame = Colored({0.95f, 0.95f, 1, 1});
    MaterialRef add = Colored({0.25f, 0.55f, 1, 0.45f}, ShaderKind::Transparent);
    MaterialRef subtract = Colored({1, 0.3f, 0.3f, 0.45f}, ShaderKind::Transparent);
    for (float side : {-1.0f, 1.0f}) {
        Prop(scene, "gate/frame", {frame, side < 0 ? add : subtract}, {side * 3, 0, 16}, {1.9f, 1.3f, 1});
        GameObject& label = scene.CreateObject("Number");
        label.GetTransform().SetPosition({side * 3, 2.2f, 15.8f});
        auto& text = label.AddComponent<WorldText>();
        text.SetText(side < 0 ? "+20" : "-10");
        text.fontSize = 14;
        text.outline = true;
        text.faceCamera = true;
    }
    Prop(scene, "obstacle/blade", {Colored({0.7f, 0.72f, 0.78f, 1}), Colored({0.3f, 0.3f, 0.35f, 1})},
         {-2, 1, 24}, {2, 2, 2});
    Prop(scene, "obstacle/fan", {Colored({0.95f, 0.3f, 0.3f, 1}), Colored({0.3f, 0.3f, 0.35f, 1})},
         {3, 1.5f, 26});
    MaterialRef gold = Colored({1, 0.78f, 0.15f, 1});
    for (int i = 0; i < 20; ++i)
        Prop(scene, "coin", {gold}, {float(i % 4) - 1.5f, 0.8f, 40 + float(i / 4) * 1.5f});

    MaterialRef walls[] = {Colored({0.85f, 0.78f, 0.95f, 1}), Colored({0.75f, 0.88f, 0.95f, 1}),
                           Colored({0.98f, 0.85f, 0.75f, 1})};
    MaterialRef trim = Colored({0.95f, 0.95f, 0.95f, 1});
    for (int i = 0; i < 40; ++i) {
        float side = i % 2 ? 1.0f : -1.0f;
        float height = 4 + float(i % 5) * 2;
        GameObject& building =
            Prop(scene, "building/block", {walls[i % 3], trim},
                 {side * (16 + float(i % 3) * 5), -1.5f, 10 + float(i) * 6}, {5, height, 5});
        building.SetLayer(10);
    }
    MaterialRef crown = Colored({0.45f, 0.75f, 0.4f, 1}), trunk = Colored({0.6f, 0.45f, 0.3f, 1});
    for (int i = 0; i < 30; ++i) {
        float side = i % 2 ? 1.0f : -1.0f;
        Prop(scene, "scenery/tree", {crown, trunk}, {side * (9 + float(i % 4)), -1.5f, float(i) * 5},
             {2, 2, 2});
    }

    GameObject& canvas = scene.CreateObject("Canvas");
    canvas.AddComponent<Canvas>();
    const char* captions[] = {"第 12 关", "1250"};
    for (int i = 0; i < 2; ++i) {
        GameObject& panel = scene.CreateObject("Panel", &canvas.GetTransform());
        auto& rect = panel.AddComponent<RectTransform>();
        rect.SetAnchorMin({0.1f + 0.5f * float(i), 1});
        rect.SetAnchorMax({0.4f + 0.5f * float(i), 1});
        rect.SetPivot({0.5f, 1});
        rect.SetSizeDelta({0, 110});
        rect.SetAnchoredPosition({0, -40});
        auto& image = panel.AddComponent<Image>();
        image.sprite = SpriteRef::Load("rounded");
        image.color = {0, 0, 0, 0.35f};
        GameObject& caption = scene.CreateObject("Caption", &panel.GetTransform());
        auto& captionRect = caption.AddComponent<RectTransform>();
        captionRect.SetAnchorMin({0, 0});
        captionRect.SetAnchorMax({1, 1});
        captionRect.SetSizeDelta({0, 0});
        captionRect.SetAnchoredPosition({0, 0});
        auto& text = caption.AddComponent<Text>();
        text.text = captions[i];
        text.fontSize = 56;
        text.alignment = Text::Anchor::MiddleCenter;
    }
}

// Frames of the level with `backend` drawing them; counters: the median and 99th percentile
// frame in milliseconds (beside their goals for the drawn frame) and what the last frame
// asked of the GPU.
void RunFrames(benchmark::State& state, Engine& engine, GlRenderBackend* gl) {
    BuildLevel(engine.GetScene());
    for (int i = 0; i < 10; ++i) engine.Frame(1 / 60.0f);  // uploads, glyphs, baked bodies, starts
    std::vector<double> frames;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        engine.Frame(1 / 60.0f);
        // Reading a pixel waits for the GPU, as presenting the frame would.
        if (gl) benchmark::DoNotOptimize(gl->ReadPixels(0, 0, 1, 1));
        std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(took.count());
        frames.push_back(took.count() * 1000);
    }
    std::sort(frames.begin(), frames.end());
    state.counters["median_ms"] = frames[frames.size() / 2];
    state.counters["p99_ms"] = frames[std::min(frames.size() - 1, frames.size() * 99 / 100)];
    if (gl) {
        state.counters["median_ms_goal_max"] = 12;
        state.counters["p99_ms_goal_max"] = 16.6;
        state.counters["draw_calls"] = double(gl->LastFrameStats().drawCalls);
        state.counters["triangles"] = double(gl->LastFrameStats().triangles);
        const char* threads = getenv("LP_NUM_THREADS");
        state.counters["gl_threads"] = threads ? atoi(threads) : 0;
        // To see what the bench draws: VELKARN_BENCH_SHOT=level.png saves its last frame.
        if (const char* shot = getenv("VELKARN_BENCH_SHOT"))
            if (std::string error; !WritePng(shot, gl->ReadPixels(0, 0, Width, Height), &error))
                state.SkipWithError(("the frame could not be saved: " + error).c_str());
    }
}

// One frame of the level with the GL back end offscreen at 540 x 960: 600 running, firing
// stickmen, 60 enemies and the bullets between them, the rigs posing, the render system
// gathering and the GPU drawing. Here that GPU is Mesa's software renderer on two threads
// (LP_NUM_THREADS, unless the caller says otherwise), a phone's share of a CPU. Goals: a
// median under 12 ms and a 99th percentile under 16.6 ms.
void BM_GlLevelFrame(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("LP_NUM_THREADS", "2", 0);  // read when the driver starts: before the first context
    GlOffscreenContext context(64, 64);
    if (!context.IsValid()) {
        state.SkipWithError(context.Error().c_str());
        return;
    }
    Engine engine;
    Screen::SetSize(Width, Height);
    auto backend = std::make_unique<GlRenderBackend>();
    if (!backend->Ready()) {
        state.SkipWithError(backend->Error().c_str());
        return;
    }
    GlRenderBackend* gl = backend.get();
    RenderSystem::Current().SetBackend(std::move(backend));
    RunFrames(state, engine, gl);
}
BENCHMARK(BM_GlLevelFrame)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(200);

// The same frame without drawing (the null back end): what the rigs and the render
// system's gathering cost the CPU on their own.
void BM_LevelFrameWithoutGpu(benchmark::State& state) {
    // No back end is installed here, and the null passed to RunFrames skips the pixel read, so no
    // GPU wait enters the time.
    Engine engine;
    Screen::SetSize(Width, Height);
    RunFrames(state, engine, nullptr);
}
BENCHMARK(BM_LevelFrameWithoutGpu)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(200);

}  // namespace
#endif
