#include "platform/audio/NullAudioDevice.h"

// It never mixes, so one frame of mixing room is all it keeps.
NullAudioDevice::NullAudioDevice() : MixerDevice(AudioClip::SampleRate, 1) {}

void NullAudioDevice::Stop(VoiceId voice) {
    _mixer.Stop(voice);
    _mixer.Reap();
}

// A card plays whole frames. Each call plays the nearest whole number of the frames owed
// and carries the rest, so the voices stay within half a frame of the real time told, and
// frame times that add up to a clip's length (0.02 s five times for 0.1 s) end it on the
// frame they get there, though in float they fall a hair short.
void NullAudioDevice::Advance(double seconds) {
    _mixer.SkipTime(seconds);
    _mixer.Reap();
}
