#pragma once
// Sound in a browser page, at a glance.
//
//   std::string why;
//   if (auto device = WebAudioDevice::Open(why)) AudioSystem::Current().SetDevice(std::move(device));
//   else Log::Info("no sound: " + why);      // a page without Web Audio plays silently
//
// The page's AudioContext (44100 Hz) pulls blocks of BlockFrames from the voice mixer
// through a script processor; the mixer runs in the page's one thread, between frames, so
// nothing is locked. Browsers keep a page's sound off until the player first touches it:
// the context starts on the first pointer press, touch or key. Until then the voices move
// on silently with the frame time, as on the null device, so a sound started before the
// first tap ends when it would have, and the game's timing never waits for the tap.
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/detail/MixerDevice.h"

class WebAudioDevice : public detail::MixerDevice {
public:
    static constexpr int OutputRate = AudioClip::SampleRate;
    static constexpr int BlockFrames = 2048;  // what a script processor asks at a time (about 46 ms)

    // The page's sound output, waiting for the first gesture; nullptr with the reason in
    // `why` where the page has no Web Audio.
    static std::unique_ptr<WebAudioDevice> Open(std::string& why);
    ~WebAudioDevice() override;
    WebAudioDevice(const WebAudioDevice&) = delete;
    WebAudioDevice& operator=(const WebAudioDevice&) = delete;

    const char* Name() const override { return "web"; }
    void Advance(double seconds) override;

    // True once the browser lets the page sound (after the first gesture).
    bool Playing() const;
    // Called by the page's audio callback: the next `frames` mono samples, mixed into the
    // device's block, whose address it returns.
    const float* MixBlock(int frames);

private:
    WebAudioDevice();

    std::vector<float> _block;
    int _page = 0;  // this device's entry on the page
};
