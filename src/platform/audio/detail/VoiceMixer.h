#pragma once
#include <cstdint>
#include <vector>

#include "platform/audio/AudioDevice.h"

namespace detail {

// The voices of a device and the sum of them, with no device of its own. The sound card's
// callback asks it for the next block of samples (Mix); the null device only moves it on
// by the frames a card would have played (Skip). Both go through one step that decides
// where a voice is, when it loops and when it ends, so headless runs time sound as the
// desktop plays it. It does no locking; its owner serialises the audio thread and the
// main thread (SdlAudioDevice holds the device lock around every call). Mix and Skip
// never allocate or free: voices that end are only marked, and the main thread drops
// them (and their clips) in Reap.
class VoiceMixer {
public:
    struct Voice {
        VoiceId id = 0;
        VoiceSettings settings;
        double position = 0;  // in clip samples, fractional while resampling
        bool paused = false;
        bool ended = false;
    };

    // `blockFrames`: the most frames one inner pass of Mix sums; larger requests are done in turns.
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
    // The live voice, or nullptr once it has ended or been stopped.
    const Voice* Find(VoiceId voice) const;
    void SetListener(float volume, bool paused);
    float ListenerVolume() const { return _listenerVolume; }
    bool ListenerPaused() const { return _listenerPaused; }

    // Writes `frames` frames of `channels` interleaved samples (the same mono signal in
    // each channel), replacing what was in `out`, and moves the voices on.
    void Mix(float* out, int frames, int channels);
    // Moves the voices on by `frames` output frames exactly as Mix would, without making
    // a sample.
    void Skip(int64_t frames);
    // Moves the voices on by `seconds` of real time as a card would play it: the nearest
    // whole number of the frames owed, the rest carried to the next call, so they stay
    // within half a frame of the time told.
    void SkipTime(double seconds);
    // Forgets the part of a frame carried (a card took over the playing).
    void ForgetOwedTime() { _owedFrames = 0; }
    // Forgets the voices that have ended.
    void Reap();
    // Voices not yet dropped, ended ones included.
    const std::vector<Voice>& Voices() const { return _voices; }
    int OutputRate() const { return _outputRate; }

private:
    Voice* Find(VoiceId voice);
    bool Audible(const Voice& voice) const;
    // Moves the voice on by `frames`, adding what it sounds into `mono` unless that is null.
    void Play(Voice& voice, float* mono, int64_t frames) const;

    std::vector<Voice> _voices;
    std::vector<float> _mono;  // one block of the sum, before it is spread over the channels
    VoiceId _nextId = 1;
    int _outputRate;
    double _owedFrames = 0;  // the part of a frame real time has run ahead of (or behind) SkipTime's voices
    float _listenerVolume = 1;
    bool _listenerPaused = false;
};

}  // namespace detail
