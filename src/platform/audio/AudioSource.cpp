/*
 * Turns play, pause and stop calls into voices on the audio system's device and keeps their ids,
 * one for Play and a list for the one-shots. Enabling registers the source with the AudioSystem,
 * which calls PushSettings at the end of the frame; disabling stops and unregisters it. The device
 * is looked up on each call rather than kept, since SetDevice can replace it.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>

#include "platform/audio/AudioSystem.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/log/Log.h"

REGISTER_COMPONENT(AudioSource);

void AudioSource::Play() {
    AudioDevice& device = AudioSystem::Current().Device();
    // The old voice goes before the clip is checked, so Play with no clip still silences what Play
    // started earlier.
    device.Stop(_voice);
    _voice = 0;
    _paused = false;
    // Play lifts the pause of the whole source; one-shots left held would stay silent while
    // IsPaused says false.
    for (const OneShot& shot : _oneShots) device.SetPaused(shot.voice, false);
    if (!clip) {
        Log::Warning("AudioSource on " + Name() + ": Play() with no clip plays nothing");
        return;
    }
    _voice = device.Start({clip.Shared(), Loudness(1), pitch, loop, ignoreListenerPause});
}

void AudioSource::Stop() {
    AudioSystem* system = AudioSystem::Find();
    if (!system) return;
    system->Device().Stop(_voice);
    for (const OneShot& shot : _oneShots) system->Device().Stop(shot.voice);
    _voice = 0;
    _oneShots.clear();
    _paused = false;
}

void AudioSource::Pause() {
    AudioDevice& device = AudioSystem::Current().Device();
    _paused = true;
    device.SetPaused(_voice, true);
    for (const OneShot& shot : _oneShots) device.SetPaused(shot.voice, true);
}

void AudioSource::UnPause() {
    AudioDevice& device = AudioSystem::Current().Device();
    _paused = false;
    device.SetPaused(_voice, false);
    for (const OneShot& shot : _oneShots) device.SetPaused(shot.voice, false);
}

void AudioSource::PlayOneShot(const AudioClipRef& oneShot, float volumeScale) {
    if (!oneShot) {
        Log::Warning("AudioSource on " + Name() + ": PlayOneShot with no clip plays nothing");
        return;
    }
    AudioDevice& device = AudioSystem::Current().Device();
    // The scale is kept beside the voice so PushSettings can work out the loudness afresh: volume
    // 0.5 and scale 0.4 give 0.2, or 0 while muted.
    VoiceId voice =
        device.Start({oneShot.Shared(), Loudness(volumeScale), pitch, false, ignoreListenerPause});
    if (voice) _oneShots.push_back({voice, volumeScale});
}

bool AudioSource::IsPlaying() const {
    AudioSystem* system = AudioSystem::Find();
    // A paused voice is still alive to the device, so the flag has to decide here.
    if (!system || _paused) return false;
    const AudioDevice& device = system->Device();
    return device.IsAlive(_voice) || std::any_of(_oneShots.begin(), _oneShots.end(),
                                                 [&](const OneShot& s) { return device.IsAlive(s.voice); });
}

float AudioSource::Time() const {
    AudioSystem* system = AudioSystem::Find();
    return system ? system->Device().Position(_voice) : 0.0f;
}

void AudioSource::SetTime(float seconds) {
    AudioSystem::Current().Device().Seek(_voice, seconds);
}

int AudioSource::OneShotCount() const {
    AudioSystem* system = AudioSystem::Find();
    if (!system) return 0;
    return static_cast<int>(std::count_if(_oneShots.begin(), _oneShots.end(), [&](const OneShot& s) {
        return system->Device().IsAlive(s.voice);
    }));
}

void AudioSource::PushSettings(AudioDevice& device) {
    // Ended one-shots stay in the list until this runs, which is why OneShotCount counts the live
    // ones instead of taking the size.
    std::erase_if(_oneShots, [&](const OneShot& s) { return !device.IsAlive(s.voice); });
    if (_voice && !device.IsAlive(_voice)) _voice = 0;
    // ignoreListenerPause is not pushed: a voice keeps the value it was started with.
    device.SetVolume(_voice, Loudness(1));
    device.SetPitch(_voice, pitch);
    device.SetLoop(_voice, loop);
    for (const OneShot& shot : _oneShots) {
        device.SetVolume(shot.voice, Loudness(shot.scale));
        device.SetPitch(shot.voice, pitch);
    }
}

void AudioSource::Describe(FieldVisitor& v) {
    v("clip", clip);
    v("volume", volume);
    v("pitch", pitch);
    v("loop", loop);
    v("mute", mute);
    v("playOnAwake", playOnAwake);
    v("ignoreListenerPause", ignoreListenerPause);
}

void AudioSource::OnEnable() {
    AudioSystem::Current().Add(*this);
    // Testing the clip here spares a source without one the warning Play would log.
    if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() {
    Stop();
    if (AudioSystem* system = AudioSystem::Find()) system->Remove(*this);
}
