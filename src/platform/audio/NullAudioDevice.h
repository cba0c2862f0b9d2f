#pragma once
#include <vector>

#include "platform/audio/AudioDevice.h"

// Plays nothing; keeps every live voice and moves it on by the time it is told, so that
// headless runs know what would be sounding.
class NullAudioDevice : public AudioDevice {
public:
    struct Voice {
        VoiceId id = 0;
        VoiceSettings settings;
        double position = 0;  // in samples
        bool paused = false;
    };

    const char* Name() const override { return "null"; }
    VoiceId Start(const VoiceSettings& settings) override;
    void Stop(VoiceId voice) override;
    void SetPaused(VoiceId voice, bool paused) override;
    void SetVolume(VoiceId voice, float volume) override;
    void SetPitch(VoiceId voice, float pitch) override;
    void SetLoop(VoiceId voice, bool loop) override;
    void Seek(VoiceId voice, float seconds) override;
    bool IsAlive(VoiceId voice) const override { return Find(voice) != nullptr; }
    float Position(VoiceId voice) const override;
    void SetListener(float volume, bool paused) override;
    void Advance(double seconds) override;

    // The live voices, oldest first.
    const std::vector<Voice>& Voices() const { return _voices; }
    const Voice* Find(VoiceId voice) const;
    float ListenerVolume() const { return _listenerVolume; }
    bool ListenerPaused() const { return _listenerPaused; }

private:
    Voice* Find(VoiceId voice);

    std::vector<Voice> _voices;
    VoiceId _nextId = 1;
    float _listenerVolume = 1;
    bool _listenerPaused = false;
};
