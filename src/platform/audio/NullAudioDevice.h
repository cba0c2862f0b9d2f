#pragma once
#include <vector>

#include "platform/audio/AudioDevice.h"
#include "platform/audio/detail/VoiceMixer.h"

// Plays nothing, but runs the sound card's own mixer: each Advance moves the voices on by
// the frames a card would have played in that time, through the same step that decides
// where a voice is and when it loops or ends, only without making the samples. So headless
// runs know what would be sounding, and until when, as the desktop plays it.
class NullAudioDevice : public AudioDevice {
public:
    using Voice = detail::VoiceMixer::Voice;

    NullAudioDevice();

    const char* Name() const override { return "null"; }
    VoiceId Start(const VoiceSettings& settings) override;
    void Stop(VoiceId voice) override;
    void SetPaused(VoiceId voice, bool paused) override { _mixer.SetPaused(voice, paused); }
    void SetVolume(VoiceId voice, float volume) override { _mixer.SetVolume(voice, volume); }
    void SetPitch(VoiceId voice, float pitch) override { _mixer.SetPitch(voice, pitch); }
    void SetLoop(VoiceId voice, bool loop) override { _mixer.SetLoop(voice, loop); }
    void Seek(VoiceId voice, float seconds) override { _mixer.Seek(voice, seconds); }
    bool IsAlive(VoiceId voice) const override { return _mixer.IsAlive(voice); }
    float Position(VoiceId voice) const override { return _mixer.Position(voice); }
    void SetListener(float volume, bool paused) override { _mixer.SetListener(volume, paused); }
    void Advance(double seconds) override;

    // The live voices, oldest first (ended and stopped ones are dropped at once).
    const std::vector<Voice>& Voices() const { return _mixer.Voices(); }
    const Voice* Find(VoiceId voice) const { return _mixer.Find(voice); }
    float ListenerVolume() const { return _mixer.ListenerVolume(); }
    bool ListenerPaused() const { return _mixer.ListenerPaused(); }

private:
    detail::VoiceMixer _mixer;
};
