#include "platform/audio/NullAudioDevice.h"

#include <algorithm>
#include <cmath>

namespace {

// A voice ends within half a sample of its clip's end, so float frame times that add up
// to the clip's length end it on that frame.
constexpr double EndSlack = 0.5;

}  // namespace

VoiceId NullAudioDevice::Start(const VoiceSettings& settings) {
    if (!settings.clip || settings.clip->SampleCount() == 0) return 0;
    _voices.push_back({_nextId, settings, 0, false});
    return _nextId++;
}

NullAudioDevice::Voice* NullAudioDevice::Find(VoiceId voice) {
    auto found = std::find_if(_voices.begin(), _voices.end(), [&](const Voice& v) { return v.id == voice; });
    return found == _voices.end() ? nullptr : &*found;
}

const NullAudioDevice::Voice* NullAudioDevice::Find(VoiceId voice) const {
    auto found = std::find_if(_voices.begin(), _voices.end(), [&](const Voice& v) { return v.id == voice; });
    return found == _voices.end() ? nullptr : &*found;
}

void NullAudioDevice::Stop(VoiceId voice) {
    std::erase_if(_voices, [&](const Voice& v) { return v.id == voice; });
}

void NullAudioDevice::SetPaused(VoiceId voice, bool paused) {
    if (Voice* v = Find(voice)) v->paused = paused;
}

void NullAudioDevice::SetVolume(VoiceId voice, float volume) {
    if (Voice* v = Find(voice)) v->settings.volume = volume;
}

void NullAudioDevice::SetPitch(VoiceId voice, float pitch) {
    if (Voice* v = Find(voice)) v->settings.pitch = pitch;
}

void NullAudioDevice::SetLoop(VoiceId voice, bool loop) {
    if (Voice* v = Find(voice)) v->settings.loop = loop;
}

void NullAudioDevice::Seek(VoiceId voice, float seconds) {
    if (Voice* v = Find(voice))
        v->position =
            std::clamp(double(seconds) * AudioClip::SampleRate, 0.0, double(v->settings.clip->SampleCount()));
}

float NullAudioDevice::Position(VoiceId voice) const {
    const Voice* v = Find(voice);
    return v ? float(v->position / AudioClip::SampleRate) : 0.0f;
}

void NullAudioDevice::SetListener(float volume, bool paused) {
    _listenerVolume = volume;
    _listenerPaused = paused;
}

void NullAudioDevice::Advance(double seconds) {
    for (Voice& v : _voices) {
        if (v.paused || (_listenerPaused && !v.settings.ignoreListenerPause)) continue;
        v.position += seconds * AudioClip::SampleRate * std::max(v.settings.pitch, 0.0f);
        double length = double(v.settings.clip->SampleCount());
        if (v.settings.loop && v.position >= length) v.position = std::fmod(v.position, length);
    }
    std::erase_if(_voices, [](const Voice& v) {
        return !v.settings.loop && v.position >= double(v.settings.clip->SampleCount()) - EndSlack;
    });
}
