#pragma once
#include <vector>

#include "platform/audio/AudioDevice.h"

namespace detail {

// The voices a sound card plays and the sum of them, with no device of its own: the
// device's callback asks it for the next block of samples, the main thread steers the
// voices. It does no locking; its owner serialises the two (SdlAudioDevice holds the
// device lock around every call). Mix never allocates or frees: voices that end are only
// marked, and the main thread drops them (and their clips) in Reap.
class VoiceMixer {
public:
    struct Voice {
        VoiceId id = 0;
        VoiceSettings settings;
        double position = 0;  // in clip samples, fractional while resampling
        bool paused = false;
        bool ended = false;
    };

    // `blockFrames`: the most frames one inner pass sums; larger requests are done in turns.
    VoiceMixer(int outputRate, int blockFrames);

    VoiceId Start(const VoiceSettings& settings);
    void Stop(VoiceId voice);
    void SetPaused(VoiceId voice, bool paused);
    void SetVolume(VoiceId voice, float volume);
    void SetPitch(VoiceId voice, float pitch);
    void SetLoop(VoiceId voice, bool loop);
    void Seek(VoiceId voice, float seconds);
    bool IsAlive(VoiceId voice) const;
    float Position(VoiceId voice) const;
    void SetListener(float volume, bool paused);

    // Writes `frames` frames of `channels` interleaved samples (the same mono signal in
    // each channel), replacing what was in `out`, and moves the voices on.
    void Mix(float* out, int frames, int channels);
    // Forgets the voices that have ended.
    void Reap();
    // Voices not yet dropped, ended ones included.
    const std::vector<Voice>& Voices() const { return _voices; }
    int OutputRate() const { return _outputRate; }

private:
    Voice* Find(VoiceId voice);
    const Voice* Find(VoiceId voice) const;
    bool Audible(const Voice& voice) const;
    // Adds the voice into `mono` and moves it on.
    void MixVoice(Voice& voice, float* mono, int frames) const;

    std::vector<Voice> _voices;
    std::vector<float> _mono;  // one block of the sum, before it is spread over the channels
    VoiceId _nextId = 1;
    int _outputRate;
    float _listenerVolume = 1;
    bool _listenerPaused = false;
};

}  // namespace detail
