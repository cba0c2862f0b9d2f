#pragma once
#include <memory>
#include <vector>

#include "platform/audio/AudioDevice.h"
#include "platform/core/EngineSystem.h"

class AudioSource;

// Owns the audio device (the null one until the front end gives a real one) and, at the
// end of every frame, passes the sources' settings on to their voices and moves the
// device on by the frame's UNSCALED time: sound keeps its pace when the game slows or
// pauses. A voice counts the frame it started in, so a 0.1 s clip started in any frame
// at 50 frames a second has ended after that frame and four more.
class AudioSystem : public EngineSystem {
public:
    AudioSystem();
    ~AudioSystem() override;

    static AudioSystem& Current();
    static AudioSystem* Find();

    void EndOfFrame() override;

    void SetDevice(std::unique_ptr<AudioDevice> device);
    AudioDevice& Device() { return *_device; }

    // The listener's pause and volume (AudioListener's statics).
    void SetListenerPaused(bool paused);
    bool ListenerPaused() const { return _paused; }
    void SetListenerVolume(float volume);
    float ListenerVolume() const { return _volume; }

    void Add(AudioSource& source);
    void Remove(AudioSource& source);

private:
    std::unique_ptr<AudioDevice> _device;
    std::vector<AudioSource*> _sources;
    float _volume = 1;
    bool _paused = false;
};
