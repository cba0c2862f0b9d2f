/*
 * Builds the crowd level in its own engine and measures the average time of a frame. Build creates
 * the shared tally and the bullet pool first, because the leader, bullets, members, enemies and
 * gates are then linked to them as needed. Run steps the engine and uses the leader's step count
 * in the tally to confirm that each frame did one physics step.
 */
#include "CrowdScenario.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "BulletPool.h"
#include "CountingGate.h"
#include "CrowdMember.h"
#include "CrowdTally.h"
#include "RunLeader.h"
#include "ShotBullet.h"
#include "TargetEnemy.h"
#include "platform/core/Core.h"
#include "platform/physics/Physics.h"

namespace {

constexpr int CrowdLayer = 19;
constexpr int EnemyLayer = 11;
constexpr int BulletLayer = 12;
constexpr int GateLayer = 13;
constexpr int EnemyCount = 60;
constexpr int GateCount = 20;

// Ring k (k >= 1) holds 6k slots at radius 0.5k; member 0 stands at the centre.
Vector3 RingOffset(int i) {
    if (i == 0) return {0, 0, 0};
    // Finds the first ring whose last slot reaches i, then j, the place within that ring. For i =
    // 8, ring 1 ends at member 6, so k = 2 and j = 8 - 1 - 6 = 1: one twelfth of a turn at radius
    // 1.
    int k = 1;
    while (1 + 3 * k * (k + 1) <= i) ++k;
    int j = i - 1 - 3 * k * (k - 1);
    double angle = 2 * 3.14159265358979323846 * double(j) / double(6 * k);
    double radius = 0.5 * k;
    return {float(radius * std::cos(angle)), 0, float(radius * std::sin(angle))};
}

// Bullets meet only enemies, gates only the crowd; nothing else on these layers meets.
void SetLayers() {
    const int layers[] = {CrowdLayer, EnemyLayer, BulletLayer, GateLayer};
    // Switching every pair off has to come first, or it would undo the two pairs enabled below.
    for (int a : layers)
        for (int b : layers) Physics::SetLayerCollision(a, b, false);
    Physics::SetLayerCollision(BulletLayer, EnemyLayer, true);
    Physics::SetLayerCollision(GateLayer, CrowdLayer, true);
}

// Bullets and members are moved by setting their positions, so their bodies must not be driven by
// forces.
Rigidbody& Kinematic(GameObject& go) {
    auto& body = go.AddComponent<Rigidbody>();
    body.isKinematic = true;
    return body;
}

}  // namespace

CrowdScenario::CrowdScenario(int members) : _engine(std::make_unique<Engine>(1)) {
    Build(members);
}

// Defined here because the header only forward-declares Engine, and unique_ptr needs the full type
// to delete it.
CrowdScenario::~CrowdScenario() = default;

void CrowdScenario::Build(int members) {
    Scene& scene = _engine->GetScene();
    SetLayers();
    GameObject& game = scene.CreateObject("Game");
    // A plain pointer to a component in the engine's scene, so it is good only while _engine
    // lives.
    _tally = &game.AddComponent<CrowdTally>();
    auto& pool = game.AddComponent<BulletPool>();
    pool.tally = _tally;

    GameObject& leader = scene.CreateObject("Leader");
    leader.AddComponent<RunLeader>().tally = _tally;

    // With one shot per member every 25 steps, four bullets each cover 100 steps even if none come
    // back.
    for (int b = 0; b < 4 * members; ++b) {
        GameObject& go = scene.CreateObject("Bullet");
        go.SetTag("Bullet");
        go.SetLayer(BulletLayer);
        auto& sphere = go.AddComponent<SphereCollider>();
        sphere.radius = 0.1f;
        sphere.isTrigger = true;
        Kinematic(go);
        auto& bullet = go.AddComponent<ShotBullet>();
        bullet.pool = &pool;
        bullet.tally = _tally;
        pool.Add(bullet);
    }
    for (int i = 0; i < members; ++i) {
        GameObject& go = scene.CreateObject("Member");
        go.SetTag("Player");
        go.SetLayer(CrowdLayer);
        auto& capsule = go.AddComponent<CapsuleCollider>();
        capsule.radius = 0.25f;
        capsule.height = 1.5f;
        capsule.center = {0, 0.75f, 0};
        Kinematic(go);
        auto& member = go.AddComponent<CrowdMember>();
        member.index = i;
        member.offset = RingOffset(i);
        member.leader = &leader.GetTransform();
        member.pool = &pool;
        member.tally = _tally;
        go.GetTransform().SetLocalPosition(member.offset);
    }
    for (int j = 0; j < EnemyCount; ++j) {
        GameObject& go = scene.CreateObject("Enemy");
        go.SetTag("Enemy");
        go.SetLayer(EnemyLayer);
        auto& capsule = go.AddComponent<CapsuleCollider>();
        capsule.radius = 0.3f;
        capsule.height = 1.6f;
        capsule.center = {0, 0.8f, 0};
        Kinematic(go);
        go.AddComponent<TargetEnemy>().tally = _tally;
        // Five lanes from x = -5 to 5, each enemy 4 further on than the last: enemy 7 stands at x
        // = 0, z = 43.
        go.GetTransform().SetLocalPosition({float(j % 5 - 2) * 2.5f, 0, 15.0f + 4.0f * j});
    }
    for (int g = 0; g < GateCount; ++g) {
        GameObject& go = scene.CreateObject("Gate");
        go.SetLayer(GateLayer);
        auto& box = go.AddComponent<BoxCollider>();
        box.size = {6, 3, 0.5f};
        box.isTrigger = true;
        auto& gate = go.AddComponent<CountingGate>();
        gate.crowdLayer = CrowdLayer;
        gate.tally = _tally;
        // Gates alternate sides. Being 6 wide, one at -3 spans -6 to 0 and the next spans 0 to 6.
        go.GetTransform().SetLocalPosition({g % 2 ? 3.0f : -3.0f, 1.5f, 12.0f + 12.0f * g});
    }
    // Starts the behaviours and settles the world outside the timed frames.
    _engine->Frame(0);
}

// The result is an average, so frames must be above zero.
double CrowdScenario::Run(int frames) {
    long long before = _tally->frame;
    auto start = std::chrono::steady_clock::now();
    for (int f = 0; f < frames; ++f) _engine->Frame(StepSeconds);
    auto end = std::chrono::steady_clock::now();
    // Compared with the count at the start, so Run can be called again. A mismatch ends the
    // process, since time per frame would no longer mean time per step.
    if (_tally->frame - before != frames) {
        std::fprintf(stderr, "crowd_scenario: %lld physics steps ran in %d frames; expected one per frame\n",
                     _tally->frame - before, frames);
        std::exit(1);
    }
    return std::chrono::duration<double, std::milli>(end - start).count() / frames;
}
