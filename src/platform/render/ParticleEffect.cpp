/*
 * Simulates a particle effect on the CPU. Update passes the frame's time to Simulate, which ages
 * and moves the live particles, drops the dead ones and then emits new ones from the preset's rate
 * and bursts. Emit creates the particles, and SizeOf and ColorOf derive their look from their age
 * when the RenderSystem gathers them. Enabling registers the effect with the RenderSystem and
 * disabling takes it out again.
 */
#include "platform/render/ParticleEffect.h"

#include <algorithm>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/log/Log.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/detail/ParticlePreset.h"
#include "platform/time/Time.h"

REGISTER_COMPONENT(ParticleEffect);

namespace {

// A cycle shorter than this would spin the loop below without end.
constexpr float ShortestCycle = 0.01f;

}  // namespace

const detail::ParticlePreset* ParticleEffect::Preset() {
    // The preset field is public and may change at any time, so the cached pointer counts only for
    // the name it was looked up for. A failed lookup is repeated on each call but logged once per
    // effect.
    if (_preset && _presetName == preset) return _preset;
    _presetName = preset;
    _preset = detail::FindParticlePreset(preset);
    if (!_preset && !_warned) {
        _warned = true;
        std::string known;
        for (const std::string& name : detail::ParticlePresetNames())
            known += (known.empty() ? "" : ", ") + name;
        Log::Error("ParticleEffect on " + Name() + ": no preset \"" + preset + "\" (the presets are " +
                   known + "); it shows nothing");
    }
    return _preset;
}

float ParticleEffect::Random01() {
    // xorshift64*: each effect has its own sequence, so effects never move the game's randomness.
    _seed ^= _seed >> 12;
    _seed ^= _seed << 25;
    _seed ^= _seed >> 27;
    // The top 24 bits of the product divided by 2^24 fit a float exactly, so the result is at
    // least 0 and stays below 1.
    return float((_seed * 2685821657736338717ull) >> 40) / float(1 << 24);
}

void ParticleEffect::Play() {
    // An effect that has finished its one cycle but still has live particles counts as playing, so
    // Play does not restart it.
    if (_playing) {
        _paused = false;
        return;
    }
    // Seeding from the object's id gives the same sequence on each start, and different ones to
    // different effects.
    _seed = 0x9E3779B97F4A7C15ull ^ (uint64_t(Id().index) << 20) ^ uint64_t(Id().generation);
    _playing = true;
    _paused = false;
    _time = 0;
    _emitDebt = 0;
    if (const detail::ParticlePreset* p = Preset()) Emit(p->burst);
}

void ParticleEffect::Stop(bool clear) {
    _playing = false;
    _paused = false;
    if (clear) _particles.clear();
}

void ParticleEffect::Emit(int count) {
    const detail::ParticlePreset* p = Preset();
    if (!p) return;
    Vector3 origin = GetTransform().Position();
    for (int i = 0; i < count && ParticleCount() < maxParticles; ++i) {
        Vector3 spread{Random01() * 2 - 1, Random01() * 2 - 1, Random01() * 2 - 1};
        Vector3 direction = Vec3::Normalized(Vec3::Lerp(Vec3::Normalized(spread), Vec3::Up(), p->upward));
        // When the blend comes out as zero there is no direction to keep, so the particle goes
        // straight up.
        if (Vec3::SqrMagnitude(direction) == 0) direction = Vec3::Up();
        // Speed varies from 0.75 to 1.25 times the preset's, and lifetime below from 0.8 to 1.2
        // times.
        float speed = p->speed * (0.75f + 0.5f * Random01());
        float lifetime = p->lifetime * (0.8f + 0.4f * Random01());
        _particles.push_back({origin, direction * speed, 0, lifetime});
    }
}

void ParticleEffect::Simulate(float seconds) {
    if (_paused || seconds <= 0) return;
    seconds *= simulationSpeed;
    const detail::ParticlePreset* p = Preset();
    float gravity = p ? p->gravity : 0;
    for (Particle& particle : _particles) {
        particle.age += seconds;
        particle.velocity.y -= gravity * seconds;
        particle.position += particle.velocity * seconds;
    }
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    // A stopped effect still gets this far, so that its remaining particles play out.
    if (!_playing) return;
    float cycle = std::max(duration, ShortestCycle);
    float emitUntil = loop ? _time + seconds : std::min(_time + seconds, cycle);
    if (p && emitUntil > _time) {
        // The fraction is carried over so that low rates work at short steps: a rate of 30 at 0.02
        // s owes 0.6, which emits nothing, then 1.2, which emits one and keeps 0.2. Particles
        // refused by maxParticles are not owed again.
        _emitDebt += p->rate * (emitUntil - _time);
        int whole = static_cast<int>(_emitDebt);
        _emitDebt -= float(whole);
        Emit(whole);
    }
    _time += seconds;
    if (loop) {
        // A long step can cross several cycles, and each gets its burst: with a cycle of 1, a step
        // of 0.3 from 0.9 wraps to 0.2 and bursts once.
        while (_time >= cycle) {
            _time -= cycle;
            if (p) Emit(p->burst);
        }
    } else if (_time >= cycle) {
        // Holding the time at the end of the cycle keeps emitUntil from passing it, so nothing
        // more is emitted while the last particles die.
        _time = cycle;
        if (_particles.empty()) _playing = false;
    }
}

float ParticleEffect::SizeOf(const Particle& particle) const {
    // Being const, this reads the cached preset, which Emit has looked up before a particle can
    // exist.
    const detail::ParticlePreset* p = _preset;
    if (!p) return 0;
    float t = particle.lifetime > 0 ? particle.age / particle.lifetime : 1;
    return Mathf::Lerp(p->size, p->size * p->endSize, t);
}

Color ParticleEffect::ColorOf(const Particle& particle) const {
    Color tint = _preset ? _preset->tint : Color::White;
    Color c = tint * color;
    float t = particle.lifetime > 0 ? particle.age / particle.lifetime : 1;
    // At 85% of its life a particle has half its alpha left.
    c.a *= Mathf::Clamp01((1 - t) / 0.3f);  // fades out over the last third of its life
    return c;
}

void ParticleEffect::Describe(FieldVisitor& v) {
    v("preset", preset);
    v("duration", duration);
    v("loop", loop);
    v("playOnAwake", playOnAwake);
    v("color", color);
    v("simulationSpeed", simulationSpeed);
    v("useUnscaledTime", useUnscaledTime);
    v("maxParticles", maxParticles);
}

void ParticleEffect::OnEnable() {
    RenderSystem::Current().AddEffect(*this);
    if (playOnAwake) Play();
}

void ParticleEffect::OnDisable() {
    // Find gives null where Current would need an engine, so an effect can still be disabled once
    // the engine is gone.
    if (RenderSystem* system = RenderSystem::Find()) system->RemoveEffect(*this);
    Stop(true);
}

void ParticleEffect::Update() {
    Simulate(useUnscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime());
}
