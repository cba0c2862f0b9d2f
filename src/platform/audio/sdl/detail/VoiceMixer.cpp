/*
 * Sums the playing voices into one mono block and copies it to each output channel, resampling a
 * clip by stepping a fractional position through it. Calls that name a voice reach it through
 * Find, which passes over ended ones, so a stale id changes nothing. Stop and the end of a clip
 * only set a mark; Mix skips marked voices until Reap erases them.
 */
#include "platform/audio/sdl/detail/VoiceMixer.h"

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
    // The position must lie inside the clip, which MixVoice checks before each call. At 2.25,
    // between samples of 0.4 and 0.8, the result is 0.4 + 0.4 * 0.25 = 0.5.
    auto index = static_cast<size_t>(position);
    float between = static_cast<float>(position - std::floor(position));
    float here = samples[index];
    size_t nextIndex = index + 1;
    float next = nextIndex < samples.size() ? samples[nextIndex] : (loop ? samples[0] : 0.0f);
    return here + (next - here) * between;
}

}  // namespace

// At least one frame is kept in the block, since Mix advances by its size and would never finish
// with zero.
VoiceMixer::VoiceMixer(int outputRate, int blockFrames)
    : _mono(static_cast<size_t>(std::max(blockFrames, 1))), _outputRate(outputRate) {
    _voices.reserve(ReservedVoices);
}

VoiceId VoiceMixer::Start(const VoiceSettings& settings) {
    // Ids count up from 1, so 0 can mean that nothing was started. Turning empty clips away also
    // keeps MixVoice from wrapping by a length of zero.
    if (!settings.clip || settings.clip->SampleCount() == 0) return 0;
    _voices.push_back({_nextId, settings, 0, false, false});
    return _nextId++;
}

// The pointer leads into _voices, so use it before Start or Reap changes the list.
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
    // A looping voice sent to the end starts over. Any other stays at the end and is marked ended
    // by the next mix that plays it.
    if (v->settings.loop && v->position >= length) v->position = 0;
}

bool VoiceMixer::IsAlive(VoiceId voice) const {
    return Find(voice) != nullptr;
}

float VoiceMixer::Position(VoiceId voice) const {
    const Voice* v = Find(voice);
    // An unknown or ended voice gives 0, the same as one at its start; IsAlive tells them apart.
    return v ? float(v->position / AudioClip::SampleRate) : 0.0f;
}

void VoiceMixer::SetListener(float volume, bool paused) {
    _listenerVolume = volume;
    _listenerPaused = paused;
}

// A voice that fails this test is not mixed at all, so it keeps its position and cannot reach its
// end.
bool VoiceMixer::Audible(const Voice& voice) const {
    return !voice.ended && !voice.paused && !(_listenerPaused && !voice.settings.ignoreListenerPause);
}

void VoiceMixer::MixVoice(Voice& voice, float* mono, int frames) const {
    const std::vector<float>& samples = voice.settings.clip->Samples();
    double length = double(samples.size());
    // Clip samples per output frame: pitch 1 from 44100 Hz into 22050 Hz steps by 2. A negative
    // pitch counts as 0 and holds the position.
    double step = double(std::max(voice.settings.pitch, 0.0f)) * AudioClip::SampleRate / _outputRate;
    float gain = voice.settings.volume * _listenerVolume;
    for (int i = 0; i < frames; ++i) {
        if (voice.position >= length) {
            if (!voice.settings.loop) break;
            // The overshoot is kept so the loop stays in time: with length 100, position 100.5
            // goes on from 0.5.
            voice.position = std::fmod(voice.position, length);
        }
        mono[i] += SampleAt(samples, voice.position, voice.settings.loop) * gain;
        voice.position += step;
    }
    // Ended as soon as its last sample is out, not one block later.
    if (!voice.settings.loop && voice.position >= length) {
        voice.position = length;
        voice.ended = true;
    }
}

void VoiceMixer::Mix(float* out, int frames, int channels) {
    int block = static_cast<int>(_mono.size());
    // With a block of 512, a request for 1200 frames is done as 512, 512 and 176.
    for (int done = 0; done < frames; done += block) {
        int count = std::min(block, frames - done);
        std::fill_n(_mono.begin(), count, 0.0f);
        for (Voice& voice : _voices)
            if (Audible(voice)) MixVoice(voice, _mono.data(), count);
        float* to = out + size_t(done) * size_t(channels);
        for (int i = 0; i < count; ++i) {
            // Clamping comes after the sum, so two voices at 0.7 give 1.0, not 1.4.
            float sample = std::clamp(_mono[size_t(i)], -1.0f, 1.0f);
            for (int c = 0; c < channels; ++c) *to++ = sample;
        }
    }
}

void VoiceMixer::Reap() {
    std::erase_if(_voices, [](const Voice& v) { return v.ended; });
}

}  // namespace detail
