// One physics step of a crowd level: kinematic capsules moved by their transforms,
// trigger spheres flying through a line of enemy capsules, with their trigger events.
// Goal: under 0.3 ms for 500 capsules, 200 spheres and 60 enemies.
#include <benchmark/benchmark.h>

#include <cmath>

#include "platform/core/Core.h"
#include "platform/physics/Physics.h"

namespace {

constexpr int CrowdLayer = 19, EnemyLayer = 11, BulletLayer = 12;

// Sits on the enemies, not the bullets. All of them add to one total through the pointer, which
// must be set before the first step that can bring a trigger event.
class HitCounter : public Behaviour {
public:
    long long* hits = nullptr;
    void OnTriggerEnter(Collider&) override { ++*hits; }
};

GameObject& Capsule(Scene& scene, int layer, Vector3 at, float radius, float height) {
    GameObject& go = scene.CreateObject("Capsule");
    go.SetLayer(layer);
    auto& c = go.AddComponent<CapsuleCollider>();
    c.radius = radius;
    c.height = height;
    // Raises the capsule by half its height, so the object's position is at its feet: a height of
    // 1.6 puts the centre at 0.8.
    c.center = {0, height / 2, 0};
    go.AddComponent<Rigidbody>().isKinematic = true;
    go.GetTransform().SetPosition(at);
    return go;
}

void BM_PhysicsStep(benchmark::State& state) {
    const int crowd = int(state.range(0));
    const int spheres = int(state.range(1));
    Engine engine;
    Scene& scene = engine.GetScene();
    // Clears every pairing of the three layers first, so bullets against enemies are the only
    // contacts left.
    for (int a : {CrowdLayer, EnemyLayer, BulletLayer})
        for (int b : {CrowdLayer, EnemyLayer, BulletLayer}) Physics::SetLayerCollision(a, b, false);
    Physics::SetLayerCollision(BulletLayer, EnemyLayer, true);

    std::vector<Transform*> members, bullets;
    for (int i = 0; i < crowd; ++i) {
        // Ring r takes the members from r*r to r*r + 2r, so 500 of them reach ring 22, 11 units
        // out.
        float ring = std::floor(std::sqrt(float(i)));
        float angle = float(i) * 2.4f;
        Vector3 at(0.5f * ring * std::cos(angle), 0, 0.5f * ring * std::sin(angle));
        members.push_back(&Capsule(scene, CrowdLayer, at, 0.25f, 1.5f).GetTransform());
    }
    long long hits = 0;
    for (int j = 0; j < 60; ++j) {
        GameObject& enemy =
            Capsule(scene, EnemyLayer, {float(j % 5 - 2) * 2.5f, 0, 15.0f + 4.0f * j}, 0.3f, 1.6f);
        enemy.AddComponent<HitCounter>().hits = &hits;
    }
    for (int b = 0; b < spheres; ++b) {
        GameObject& go = scene.CreateObject("Bullet");
        go.SetLayer(BulletLayer);
        auto& s = go.AddComponent<SphereCollider>();
        s.radius = 0.1f;
        s.isTrigger = true;
        go.AddComponent<Rigidbody>().isKinematic = true;
        // The same five columns as the enemies, at half their height, so each bullet flies along a
        // row of capsules.
        go.GetTransform().SetPosition({float(b % 5 - 2) * 2.5f, 0.8f, 15.0f + float(b) * 1.2f});
        bullets.push_back(&go.GetTransform());
    }
    PhysicsWorld& world = *PhysicsWorld::Current();
    world.Step(0.02f);
    long long steps = 0;
    for (auto _ : state) {
        for (Transform* t : members) t->Translate({0, 0, 0.16f}, Space::World);
        for (Transform* t : bullets) {
            // An enemy overlaps a bullet over 0.8 of its path, more than the 0.6 moved here, so
            // none is jumped over between two steps.
            Vector3 p = t->Position() + Vector3(0, 0, 0.6f);
            // Brings a bullet back to the first enemies, 255.4 becoming 15.4, so hits never run
            // out. With 800 spheres the farthest start near 974 and need four steps to get in
            // range.
            if (p.z > 255) p.z -= 240;
            t->SetPosition(p);
        }
        world.Step(0.02f);
        ++steps;
    }
    state.counters["hits_per_step"] = double(hits) / double(std::max(1ll, steps));
    state.counters["colliders"] = double(world.LastStep().colliders);
    // The goal is set for the 500-capsule case only.
    if (state.range(0) == 500) state.counters["ms_goal_max"] = 0.3;  // the time a step, in ms
}

}  // namespace

BENCHMARK(BM_PhysicsStep)->Args({500, 200})->Args({2000, 800})->Unit(benchmark::kMicrosecond);
