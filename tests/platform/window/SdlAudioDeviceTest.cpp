/*
 * Plays short clips through SDL's dummy driver and checks how long voices live, how pausing holds
 * them and how a failed open is reported. Playback runs in real time outside the test's thread, so
 * tests wait for a state with WaitFor instead of counting frames. An ended voice goes in two
 * steps: it stops being alive when its clip runs out, and leaves the count at the next Advance.
 */
#include "platform/audio/sdl/SdlAudioDevice.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "WindowTestEnvironment.h"

namespace {

// Makes a square wave that changes sign every 50 samples. The sample count is rounded down.
std::shared_ptr<const AudioClip> Tone(float seconds) {
    std::vector<float> samples(size_t(seconds * AudioClip::SampleRate));
    for (size_t i = 0; i < samples.size(); ++i) samples[i] = (i / 50) % 2 ? 0.2f : -0.2f;
    return std::make_shared<AudioClip>("tone", std::move(samples));
}

// Polls until `done` holds; the card plays in real time, so this only bounds the wait.
template <typename Done>
bool WaitFor(Done done, double seconds = 10) {
    auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    // The condition is tested before the deadline, so one that already holds succeeds even with no
    // time left.
    while (!done()) {
        if (std::chrono::steady_clock::now() > until) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

}  // namespace

TEST(SdlAudioDevice, PlaysOnTheDummyDriverUntilItsVoicesEnd) {
    // Must be set before Open, since SDL picks its driver from this variable when audio starts.
    windowtest::ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
    std::string why;
    std::unique_ptr<SdlAudioDevice> device = SdlAudioDevice::Open(why);
    ASSERT_TRUE(device) << why;
    EXPECT_EQ(device->DriverName(), "dummy");

    VoiceSettings shortSound;
    shortSound.clip = Tone(0.05f);
    VoiceSettings music;
    music.clip = Tone(0.02f);
    music.loop = true;
    VoiceId once = device->Start(shortSound);
    VoiceId looping = device->Start(music);
    ASSERT_NE(once, 0u);
    ASSERT_NE(looping, once);

    EXPECT_TRUE(WaitFor([&] { return !device->IsAlive(once); }))
        << "the card never played the clip to its end";
    EXPECT_TRUE(device->IsAlive(looping)) << "a looping voice goes on";
    float at = device->Position(looping);
    EXPECT_GE(at, 0.0f);
    EXPECT_LT(at, 0.02f) << "a looping voice stays inside its clip";
    // The finished voice still counts here although it is no longer alive; only Advance removes
    // it.
    EXPECT_EQ(device->VoiceCount(), 2u);
    device->Advance(0.02);
    EXPECT_EQ(device->VoiceCount(), 1u) << "the ended voice is dropped on the main thread";

    device->Stop(looping);
    EXPECT_FALSE(device->IsAlive(looping));
}

TEST(SdlAudioDevice, PausedListenerHoldsTheVoicesOnTheCard) {
    windowtest::ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
    std::string why;
    std::unique_ptr<SdlAudioDevice> device = SdlAudioDevice::Open(why);
    ASSERT_TRUE(device) << why;
    // Paused before either voice starts, so the held one cannot play a single sample and its
    // position can be compared with exactly 0.
    device->SetListener(1, true);
    VoiceSettings held;
    held.clip = Tone(0.05f);
    VoiceSettings heard = held;
    heard.ignoreListenerPause = true;
    VoiceId heldVoice = device->Start(held);
    VoiceId heardVoice = device->Start(heard);
    // The exempt voice reaching its end proves that the card ran for the whole clip, so the other
    // voice was held and not merely slow to start.
    ASSERT_TRUE(WaitFor([&] { return !device->IsAlive(heardVoice); }));
    EXPECT_TRUE(device->IsAlive(heldVoice));
    EXPECT_EQ(device->Position(heldVoice), 0.0f);
    device->SetListener(1, false);
    EXPECT_TRUE(WaitFor([&] { return !device->IsAlive(heldVoice); }));
}

TEST(SdlAudioDevice, NoAudioDriverMeansNoDeviceWithTheReason) {
    windowtest::ScopedEnv driver("SDL_AUDIODRIVER", "no-such-driver");
    std::string why;
    EXPECT_FALSE(SdlAudioDevice::Open(why));
    EXPECT_NE(why.find("no audio driver"), std::string::npos) << why;
}
