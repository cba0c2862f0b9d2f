/*
 * Passes the listener's pause and volume on to the current AudioSystem, which holds the values.
 */
#include "platform/audio/AudioListener.h"

#include "platform/audio/AudioSystem.h"
#include "platform/core/ComponentRegistry.h"

REGISTER_COMPONENT(AudioListener);

void AudioListener::SetPause(bool paused) {
    AudioSystem::Current().SetListenerPaused(paused);
}

// The getters use Find, so with no audio system they answer with the defaults: not paused, full
// volume.
bool AudioListener::IsPaused() {
    AudioSystem* system = AudioSystem::Find();
    return system && system->ListenerPaused();
}

void AudioListener::SetVolume(float volume) {
    AudioSystem::Current().SetListenerVolume(volume);
}

float AudioListener::Volume() {
    AudioSystem* system = AudioSystem::Find();
    return system ? system->ListenerVolume() : 1.0f;
}
