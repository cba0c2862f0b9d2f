#pragma once
#include <vector>

#include "platform/audio/detail/MixerDevice.h"

// Plays nothing, but runs the sound card's own mixer: each Advance moves the voices on by
// the frames a card would have played in that time, through the same step that decides
// where a voice is and when it loops or ends, only without making the samples. So headless
// runs know what would be sounding, and until when, as the desktop plays it.
class NullAudioDevice : public detail::MixerDevice {
public:
    using Voice = detail::VoiceMixer::Voice;

    NullAudioDevice();

    const char* Name() const override { return "null"; }
    // A stopped voice is gone at once.
    void Stop(VoiceId voice) override;
    void Advance(double seconds) override;

    // The live voices, oldest first (ended and stopped ones are dropped at once).
    const std::vector<Voice>& Voices() const { return _mixer.Voices(); }
    const Voice* Find(VoiceId voice) const { return _mixer.Find(voice); }
    float ListenerVolume() const { return _mixer.ListenerVolume(); }
    bool ListenerPaused() const { return _mixer.ListenerPaused(); }
};
