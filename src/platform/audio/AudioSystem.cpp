/*
 * Holds the audio device and the list of enabled sources, and drives both at the end of each
 * frame. Sources add and remove themselves; the list does not own them, so a source must be
 * removed before it is destroyed.
 */
#include "platform/audio/AudioSystem.h"

#include <algorithm>

#include "platform/audio/AudioSource.h"
#include "platform/audio/NullAudioDevice.h"
#include "platform/core/Engine.h"
#include "platform/log/Log.h"
#include "platform/time/Clock.h"

AudioSystem::AudioSystem() : _device(std::make_unique<NullAudioDevice>()) {}

AudioSystem::~AudioSystem() = default;

AudioSystem& AudioSystem::Current() {
    return Engine::Current().GetSystem<AudioSystem>();
}

AudioSystem* AudioSystem::Find() {
    Engine* engine = Engine::CurrentOrNull();
    return engine ? engine->FindSystem<AudioSystem>() : nullptr;
}

void AudioSystem::SetDevice(std::unique_ptr<AudioDevice> device) {
    if (!device) {
        Log::Error("AudioSystem::SetDevice was given no device; keeping " + std::string(_device->Name()));
        return;
    }
    _device = std::move(device);
    // A new device has not been told the listener's state, so the values kept here are handed to
    // it.
    _device->SetListener(_volume, _paused);
}

void AudioSystem::SetListenerPaused(bool paused) {
    _paused = paused;
    _device->SetListener(_volume, _paused);
}

void AudioSystem::SetListenerVolume(float volume) {
    _volume = std::clamp(volume, 0.0f, 1.0f);
    _device->SetListener(_volume, _paused);
}

void AudioSystem::EndOfFrame() {
    // Settings go first, so a pitch changed during the frame already applies to the time Advance
    // plays.
    for (AudioSource* source : _sources) source->PushSettings(*_device);
    Clock* clock = Clock::Current();
    _device->Advance(clock ? clock->UnscaledDeltaTime() : 0.0);
}

void AudioSystem::Add(AudioSource& source) {
    // A source listed twice would have its settings pushed twice a frame.
    if (std::find(_sources.begin(), _sources.end(), &source) == _sources.end()) _sources.push_back(&source);
}

void AudioSystem::Remove(AudioSource& source) {
    std::erase(_sources, &source);
}
