#include "platform/audio/detail/VoiceMixer.h"

#include <algorithm>
#include <cmath>

namespace detail {

namespace {

// Room for this many voices is made at once, so the voice list rarely grows while the
// callback waits for the lock.
constexpr size_t ReservedVoices = 64;

// The clip's sample at a fractional position, read between its two neighbours; past the
// last sample a looping voice reads from the start again, any other reads silence.
float SampleAt(const std::vector<float>& samples, double position, bool loop) {
    auto index = static_cast<size_t>(position);
    float between = static_cast<float>(position - std::floor(position));
    float here = samples[index];
    size_t nextIndex = index + 1;
    float next = nextIndex < samples.size() ? samples[nextIndex] : (loop ? samples[0] : 0.0f);
    return here + (next - here) * between;
}

// How many of the next `most` frames a voice at `position` (below `length`) plays before
// it is at or past `length`: the first count of steps that takes it there, or `most` when
// none does. Worked out with the very sum the voice is moved on by, so that every frame
// counted reads a sample inside the clip and the last one lands on the end.
int64_t FramesBeforeEnd(double position, double step, double length, int64_t most) {
    if (step <= 0) return most;
    double estimate = std::ceil((length - position) / step);
    if (!(estimate <= double(most))) return most;
    int64_t frames = std::max<int64_t>(static_cast<int64_t>(estimate), 1);
    // The division rounds, so the estimate can be one off either way.
    while (frames > 1 && position + double(frames - 1) * step >= length) --frames;
    while (frames < most && position + double(frames) * step < length) ++frames;
    return frames;
}

}  // namespace

VoiceMixer::VoiceMixer(int outputRate, int blockFrames)
    : _mono(static_cast<size_t>(std::max(blockFrames, 1))), _outputRate(outputRate) {
    _voices.reserve(ReservedVoices);
}

VoiceId VoiceMixer::Start(const VoiceSettings& settings) {
    if (!settings.clip || settings.clip->SampleCount() == 0) return 0;
    _voices.push_back({_nextId, settings, 0, false, false});
    return _nextId++;
}

VoiceMixer::Voice* VoiceMixer::Find(VoiceId voice) {
    auto found = std::find_if(_voices.begin(), _voices.end(),
                              [&](const Voice& v) { return v.id == voice && !v.ended; });
    return found == _voices.end() ? nullptr : &*found;
}

const VoiceMixer::Voice* VoiceMixer::Find(VoiceId voice) const {
    return const_cast<VoiceMixer*>(this)->Find(voice);
}

void VoiceMixer::Stop(VoiceId voice) {
    if (Voice* v = Find(voice)) v->ended = true;
}

void VoiceMixer::SetPaused(VoiceId voice, bool paused) {
    if (Voice* v = Find(voice)) v->paused = paused;
}

void VoiceMixer::SetVolume(VoiceId voice, float volume) {
    if (Voice* v = Find(voice)) v->settings.volume = volume;
}

void VoiceMixer::SetPitch(VoiceId voice, float pitch) {
    if (Voice* v = Find(voice)) v->settings.pitch = pitch;
}

void VoiceMixer::SetLoop(VoiceId voice, bool loop) {
    if (Voice* v = Find(voice)) v->settings.loop = loop;
}

void VoiceMixer::Seek(VoiceId voice, float seconds) {
    Voice* v = Find(voice);
    if (!v) return;
    double length = double(v->settings.clip->SampleCount());
    v->position = std::clamp(double(seconds) * AudioClip::SampleRate, 0.0, length);
    if (v->settings.loop && v->position >= length) v->position = 0;
}

bool VoiceMixer::IsAlive(VoiceId voice) const {
    return Find(voice) != nullptr;
}

float VoiceMixer::Position(VoiceId voice) const {
    const Voice* v = Find(voice);
    return v ? float(v->position / AudioClip::SampleRate) : 0.0f;
}

void VoiceMixer::SetListener(float volume, bool paused) {
    _listenerVolume = volume;
    _listenerPaused = paused;
}

bool VoiceMixer::Audible(const Voice& voice) const {
    return !voice.ended && !voice.paused && !(_listenerPaused && !voice.settings.ignoreListenerPause);
}

void VoiceMixer::Play(Voice& voice, float* mono, int64_t frames) const {
    const std::vector<float>& samples = voice.settings.clip->Samples();
    double length = double(samples.size());
    double step = double(std::max(voice.settings.pitch, 0.0f)) * AudioClip::SampleRate / _outputRate;
    float gain = voice.settings.volume * _listenerVolume;
    bool loop = voice.settings.loop;
    for (int64_t done = 0;;) {
        if (voice.position >= length) {
            // Ended as soon as its last sample is out, not one block later.
            if (!loop) {
                voice.position = length;
                voice.ended = true;
                return;
            }
            voice.position = std::fmod(voice.position, length);
        }
        if (done >= frames) return;
        int64_t span = FramesBeforeEnd(voice.position, step, length, frames - done);
        if (mono)
            for (int64_t i = 0; i < span; ++i)
                mono[done + i] += SampleAt(samples, voice.position + double(i) * step, loop) * gain;
        voice.position += double(span) * step;
        done += span;
    }
}

void VoiceMixer::Mix(float* out, int frames, int channels) {
    int block = static_cast<int>(_mono.size());
    for (int done = 0; done < frames; done += block) {
        int count = std::min(block, frames - done);
        std::fill_n(_mono.begin(), count, 0.0f);
        for (Voice& voice : _voices)
            if (Audible(voice)) Play(voice, _mono.data(), count);
        float* to = out + size_t(done) * size_t(channels);
        for (int i = 0; i < count; ++i) {
            float sample = std::clamp(_mono[size_t(i)], -1.0f, 1.0f);
            for (int c = 0; c < channels; ++c) *to++ = sample;
        }
    }
}

void VoiceMixer::Skip(int64_t frames) {
    if (frames <= 0) return;
    for (Voice& voice : _voices)
        if (Audible(voice)) Play(voice, nullptr, frames);
}

void VoiceMixer::SkipTime(double seconds) {
    _owedFrames += std::max(seconds, 0.0) * _outputRate;
    double frames = std::floor(_owedFrames + 0.5);
    _owedFrames -= frames;
    Skip(static_cast<int64_t>(frames));
}

void VoiceMixer::Reap() {
    std::erase_if(_voices, [](const Voice& v) { return v.ended; });
}

}  // namespace detail
