#pragma once
#include "platform/audio/AudioDevice.h"
#include "platform/audio/detail/VoiceMixer.h"

namespace detail {

// A device whose voices live in a mixer that only the main thread touches (the null
// device, and the page's, whose audio callback runs on that thread too): every voice call
// goes straight to the mixer. The SDL device, mixed on an audio thread, locks instead.
class MixerDevice : public AudioDevice {
public:
    VoiceId Start(const VoiceSettings& settings) override { return _mixer.Start(settings); }
    void Stop(VoiceId voice) override { _mixer.Stop(voice); }
    void SetPaused(VoiceId voice, bool paused) override { _mixer.SetPaused(voice, paused); }
    void SetVolume(VoiceId voice, float volume) override { _mixer.SetVolume(voice, volume); }
    void SetPitch(VoiceId voice, float pitch) override { _mixer.SetPitch(voice, pitch); }
    void SetLoop(VoiceId voice, bool loop) override { _mixer.SetLoop(voice, loop); }
    void Seek(VoiceId voice, float seconds) override { _mixer.Seek(voice, seconds); }
    bool IsAlive(VoiceId voice) const override { return _mixer.IsAlive(voice); }
    float Position(VoiceId voice) const override { return _mixer.Position(voice); }
    void SetListener(float volume, bool paused) override { _mixer.SetListener(volume, paused); }

protected:
    MixerDevice(int outputRate, int blockFrames) : _mixer(outputRate, blockFrames) {}

    VoiceMixer _mixer;
};

}  // namespace detail
