#include <benchmark/benchmark.h>

#include "platform/math/Math.h"

namespace {

// Every transform read of Euler angles goes through this, once per object per frame.
void BM_QuatEulerRoundTrip(benchmark::State& state) {
    float yaw = 0;
    for (auto _ : state) {
        yaw += 1.0f;
        Vector3 euler = Quat::ToEuler(Quat::Euler(15, yaw, 5));
        benchmark::DoNotOptimize(euler);
    }
}
BENCHMARK(BM_QuatEulerRoundTrip);

// The world matrix of one transform in the hierarchy.
void BM_Mat4TRS(benchmark::State& state) {
    Quaternion rotation = Quat::Euler(10, 20, 30);
    Vector3 position{1, 2, 3};
    for (auto _ : state) {
        position.x += 0.001f;
        Matrix4 m = Mat4::TRS(position, rotation, {1, 2, 1});
        benchmark::DoNotOptimize(m);
    }
}
BENCHMARK(BM_Mat4TRS);

void BM_RandomIntRange(benchmark::State& state) {
    Random random(42);
    for (auto _ : state) benchmark::DoNotOptimize(random.Range(0, 37));
}
BENCHMARK(BM_RandomIntRange);

void BM_RandomOnUnitSphere(benchmark::State& state) {
    Random random(42);
    for (auto _ : state) benchmark::DoNotOptimize(random.OnUnitSphere());
}
BENCHMARK(BM_RandomOnUnitSphere);

}  // namespace
