#pragma once
// The sound card through SDL2, at a glance.
//
//   std::string why;
//   if (auto device = SdlAudioDevice::Open(why)) AudioSystem::Current().SetDevice(std::move(device));
//   else Log::Info("no sound: " + why);      // no sound card is no sound, never an error
//
// Voices are mixed on SDL's audio thread: clips (float mono, 44100 Hz) at their volume
// times the listener's, pitch as a change of playback rate (linear resampling), looping
// or ending at the clip's end; a paused voice, or any voice not ignoring a paused
// listener, holds its place silently. A voice's Position() is where the card has played
// it to, so it moves on in real time between frames; Advance only drops ended voices.
// SDL_AUDIODRIVER picks the driver ("dummy" plays into nothing at the real pace).
#include <memory>
#include <string>

#include "platform/audio/AudioDevice.h"
#include "platform/audio/detail/VoiceMixer.h"

class SdlAudioDevice : public AudioDevice {
public:
    static constexpr int OutputRate = AudioClip::SampleRate;
    static constexpr int Channels = 2;
    static constexpr int BlockFrames = 512;  // about 12 ms a callback: short enough for shots to feel at once

    // The default output device, playing; nullptr with the reason in `why` when there is
    // none (no sound card, no audio driver).
    static std::unique_ptr<SdlAudioDevice> Open(std::string& why);
    ~SdlAudioDevice() override;
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    const char* Name() const override { return "sdl"; }
    VoiceId Start(const VoiceSettings& settings) override;
    void Stop(VoiceId voice) override;
    void SetPaused(VoiceId voice, bool paused) override;
    void SetVolume(VoiceId voice, float volume) override;
    void SetPitch(VoiceId voice, float pitch) override;
    void SetLoop(VoiceId voice, bool loop) override;
    void Seek(VoiceId voice, float seconds) override;
    bool IsAlive(VoiceId voice) const override;
    float Position(VoiceId voice) const override;
    void SetListener(float volume, bool paused) override;
    void Advance(double seconds) override;

    // The SDL driver playing ("pulseaudio", "alsa", "dummy").
    const std::string& DriverName() const { return _driver; }
    // Voices the card still holds, ended ones not yet dropped included.
    size_t VoiceCount() const;

private:
    SdlAudioDevice();
    static void Callback(void* self, unsigned char* stream, int bytes);
    // Runs `work` while the audio thread is kept out of the mixer.
    template <typename Work>
    auto Locked(Work&& work) const;

    mutable detail::VoiceMixer _mixer;
    unsigned _device = 0;  // SDL_AudioDeviceID
    std::string _driver;
};
