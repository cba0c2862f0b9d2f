#pragma once
#include <vector>

#include "platform/audio/AudioClipRef.h"
#include "platform/audio/AudioDevice.h"
#include "platform/core/Behaviour.h"

// Plays a clip. Template fields: "clip" (a .clip resource path), "volume" 1, "pitch" 1,
// "loop", "mute", "playOnAwake" true, "ignoreListenerPause".
//
// Play() starts the clip from the beginning (again, if it was playing); PlayOneShot adds
// an overlapping voice that Play does not cut. Stop ends both; Pause and UnPause hold
// both. A muted source keeps playing silently (its time moves on). With playOnAwake it
// plays every time it is enabled; disabling it stops it. Changes to volume, pitch, loop
// and mute reach the voices at the end of the frame.
class AudioSource : public Behaviour {
public:
    AudioClipRef clip;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool mute = false;
    bool playOnAwake = true;
    bool ignoreListenerPause = false;

    void Play();
    void Stop();
    void Pause();
    void UnPause();
    void PlayOneShot(const AudioClipRef& oneShot, float volumeScale = 1);

    // The clip or a one-shot is sounding (not paused).
    bool IsPlaying() const;
    bool IsPaused() const { return _paused; }
    // Seconds into the clip started by Play; 0 when it is not playing.
    float Time() const;
    void SetTime(float seconds);
    // One-shots still sounding.
    int OneShotCount() const;

    // The AudioSystem calls this before moving the device on.
    void PushSettings(AudioDevice& device);

    void Describe(FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    struct OneShot {
        VoiceId voice;
        float scale;
    };
    float Loudness(float scale) const { return mute ? 0.0f : volume * scale; }

    VoiceId _voice = 0;
    std::vector<OneShot> _oneShots;
    bool _paused = false;
};
