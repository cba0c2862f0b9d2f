#pragma once
#include <cstdint>
#include <memory>

#include "platform/audio/AudioClip.h"

// A voice: one clip playing. 0 is never a voice.
using VoiceId = uint32_t;

struct VoiceSettings {
    std::shared_ptr<const AudioClip> clip;
    float volume = 1;  // 0 while muted
    float pitch = 1;   // playback rate; 2 is an octave up and twice as fast
    bool loop = false;
    bool ignoreListenerPause = false;
};

// What plays sound. The AudioSystem starts and steers voices through it and, at the end
// of every frame, tells it how much real time passed. A voice ends by itself at the end
// of its clip unless it loops. NullAudioDevice makes no sound but drives the same voice
// mixer as the sound card, moving it on with the time it is told.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    virtual const char* Name() const = 0;

    virtual VoiceId Start(const VoiceSettings& settings) = 0;
    // Each of these does nothing for a voice that has ended.
    virtual void Stop(VoiceId voice) = 0;
    virtual void SetPaused(VoiceId voice, bool paused) = 0;
    virtual void SetVolume(VoiceId voice, float volume) = 0;
    virtual void SetPitch(VoiceId voice, float pitch) = 0;
    virtual void SetLoop(VoiceId voice, bool loop) = 0;
    virtual void Seek(VoiceId voice, float seconds) = 0;

    // Not yet ended or stopped (a paused voice is still alive).
    virtual bool IsAlive(VoiceId voice) const = 0;
    // Seconds into its clip; 0 for a voice that has ended.
    virtual float Position(VoiceId voice) const = 0;

    // The listener: a volume over every voice, and a pause of all but the voices that ignore it.
    virtual void SetListener(float volume, bool paused) = 0;
    // Real time passed since the last call.
    virtual void Advance(double seconds) = 0;
};
