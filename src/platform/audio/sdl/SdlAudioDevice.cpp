#include "platform/audio/sdl/SdlAudioDevice.h"

#include <SDL2/SDL.h>

namespace {

// Frees the audio subsystem again unless a device took it over.
struct AudioSubsystem {
    bool started = false;
    bool Start(std::string& why) {
        started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
        if (!started) why = std::string("SDL has no audio driver here (") + SDL_GetError() + ")";
        return started;
    }
    ~AudioSubsystem() {
        if (started) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
};

}  // namespace

SdlAudioDevice::SdlAudioDevice() : _mixer(OutputRate, BlockFrames) {}

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::Open(std::string& why) {
    AudioSubsystem subsystem;
    if (!subsystem.Start(why)) return nullptr;
    std::unique_ptr<SdlAudioDevice> device(new SdlAudioDevice());
    SDL_AudioSpec wanted{};
    wanted.freq = OutputRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = Channels;
    wanted.samples = BlockFrames;
    wanted.callback = &SdlAudioDevice::Callback;
    wanted.userdata = device.get();
    // No changes allowed: SDL converts to what the card takes, so the mixer always makes
    // float stereo at the clips' own rate.
    device->_device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (device->_device == 0) {
        why = std::string("the ") + SDL_GetCurrentAudioDriver() + " audio driver has no output device (" +
              SDL_GetError() + ")";
        return nullptr;
    }
    subsystem.started = false;  // the device gives it back when it closes
    device->_driver = SDL_GetCurrentAudioDriver();
    SDL_PauseAudioDevice(device->_device, 0);
    return device;
}

SdlAudioDevice::~SdlAudioDevice() {
    if (_device == 0) return;
    SDL_CloseAudioDevice(_device);  // waits for the callback to return
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioDevice::Callback(void* self, unsigned char* stream, int bytes) {
    int frames = bytes / int(sizeof(float) * Channels);
    static_cast<SdlAudioDevice*>(self)->_mixer.Mix(reinterpret_cast<float*>(stream), frames, Channels);
}

template <typename Work>
auto SdlAudioDevice::Locked(Work&& work) const {
    struct Guard {
        unsigned device;
        explicit Guard(unsigned d) : device(d) { SDL_LockAudioDevice(device); }
        ~Guard() { SDL_UnlockAudioDevice(device); }
    } guard(_device);
    return work(_mixer);
}

VoiceId SdlAudioDevice::Start(const VoiceSettings& settings) {
    return Locked([&](detail::VoiceMixer& mixer) { return mixer.Start(settings); });
}

void SdlAudioDevice::Stop(VoiceId voice) {
    Locked([&](detail::VoiceMixer& mixer) { mixer.Stop(voice); });
}

void SdlAudioDevice::SetPaused(VoiceId voice, bool paused) {
    Locked([&](detail::VoiceMixer& mixer) { mixer.SetPaused(voice, paused); });
}

void SdlAudioDevice::SetVolume(VoiceId voice, float volume) {
    Locked([&](detail::VoiceMixer& mixer) { mixer.SetVolume(voice, volume); });
}

void SdlAudioDevice::SetPitch(VoiceId voice, float pitch) {
    Locked([&](detail::VoiceMixer& mixer) { mixer.SetPitch(voice, pitch); });
}

void SdlAudioDevice::SetLoop(VoiceId voice, bool loop) {
    Locked([&](detail::VoiceMixer& mixer) { mixer.SetLoop(voice, loop); });
}

void SdlAudioDevice::Seek(VoiceId voice, float seconds) {
    Locked([&](detail::VoiceMixer& mixer) { mixer.Seek(voice, seconds); });
}

bool SdlAudioDevice::IsAlive(VoiceId voice) const {
    return Locked([&](detail::VoiceMixer& mixer) { return mixer.IsAlive(voice); });
}

float SdlAudioDevice::Position(VoiceId voice) const {
    return Locked([&](detail::VoiceMixer& mixer) { return mixer.Position(voice); });
}

void SdlAudioDevice::SetListener(float volume, bool paused) {
    Locked([&](detail::VoiceMixer& mixer) { mixer.SetListener(volume, paused); });
}

void SdlAudioDevice::Advance(double) {
    // The card keeps its own time; what is left is to let go of the clips of ended voices
    // here on the main thread rather than on the audio thread.
    Locked([&](detail::VoiceMixer& mixer) { mixer.Reap(); });
}

size_t SdlAudioDevice::VoiceCount() const {
    return Locked([&](detail::VoiceMixer& mixer) { return mixer.Voices().size(); });
}
