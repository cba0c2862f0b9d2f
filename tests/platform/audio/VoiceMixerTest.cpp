/*
 * Plays voices into plain buffers, with no sound card, and checks the samples against clips whose
 * content is known beforehand. Settings go into Start, which hands back the id that later calls
 * use; Mix then moves the voices on, and Position and IsAlive tell where that left them. A voice
 * that runs out is only marked by Mix and stays listed until Reap, so a test of the list needs
 * both calls in that order.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/audio/detail/VoiceMixer.h"

using detail::VoiceMixer;

namespace {

// The mixers here run at the clips' own rate, so at pitch 1 one output frame is exactly one clip
// sample.
constexpr int Rate = AudioClip::SampleRate;

// A flat clip reads the same at every position, so the loudness and pause tests need not care
// where the voice stands.
std::shared_ptr<const AudioClip> Constant(float value, size_t samples) {
    return std::make_shared<AudioClip>("constant", std::vector<float>(samples, value));
}

// 0, 1, 2, ... scaled down, so the sample read tells where the voice was.
std::shared_ptr<const AudioClip> Ramp(size_t samples) {
    std::vector<float> values(samples);
    // Sample 500 holds 0.5, and a ramp of 1000 samples tops out at 0.999, below the level where
    // the mixer clips.
    for (size_t i = 0; i < samples; ++i) values[i] = float(i) / 1000.0f;
    return std::make_shared<AudioClip>("ramp", std::move(values));
}

// Mono output of `frames` frames.
std::vector<float> Mix(VoiceMixer& mixer, int frames) {
    // The fill of -9 lies outside the clipped range, so a frame that Mix failed to write cannot
    // pass for silence.
    std::vector<float> out(size_t(frames), -9.0f);
    mixer.Mix(out.data(), frames, 1);
    return out;
}

VoiceSettings Settings(std::shared_ptr<const AudioClip> clip, float volume = 1, float pitch = 1,
                       bool loop = false) {
    VoiceSettings settings;
    settings.clip = std::move(clip);
    settings.volume = volume;
    settings.pitch = pitch;
    settings.loop = loop;
    return settings;
}

}  // namespace

TEST(VoiceMixer, LoudnessIsTheVoiceVolumeTimesTheListenerVolume) {
    struct Case {
        float voice;
        float listener;
        float expected;
    };
    // Expected is the clip's 0.5 times both volumes: 0.5 * 0.5 * 0.5 gives 0.125.
    for (const Case& c : {Case{1, 1, 0.5f}, Case{0.5f, 1, 0.25f}, Case{1, 0.2f, 0.1f},
                          Case{0.5f, 0.5f, 0.125f}, Case{0, 1, 0}}) {
        SCOPED_TRACE(testing::Message() << "voice " << c.voice << ", listener " << c.listener);
        VoiceMixer mixer(Rate, 256);
        mixer.SetListener(c.listener, false);
        VoiceId voice = mixer.Start(Settings(Constant(0.5f, 1000), c.voice));
        for (float sample : Mix(mixer, 100)) ASSERT_FLOAT_EQ(sample, c.expected);
        EXPECT_NEAR(mixer.Position(voice), 100.0f / Rate, 1e-7) << "a muted voice keeps its time too";
    }
}

TEST(VoiceMixer, PitchIsThePlaybackRate) {
    struct Case {
        float pitch;
        std::vector<float> firstSamples;  // of the ramp, in thousandths
        double samplesAfter100;
    };
    const Case cases[] = {
        {1, {0, 1, 2, 3}, 100},
        {2, {0, 2, 4, 6}, 200},
        {0.5f, {0, 0.5f, 1, 1.5f}, 50},  // read between samples
        {0, {0, 0, 0, 0}, 0},            // holds still
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "pitch " << c.pitch);
        // A block of 64 splits the 100 frames into 64 and 36, so the place must carry over between
        // blocks.
        VoiceMixer mixer(Rate, 64);
        VoiceId voice = mixer.Start(Settings(Ramp(1000), 1, c.pitch));
        std::vector<float> out = Mix(mixer, 100);
        for (size_t i = 0; i < c.firstSamples.size(); ++i)
            EXPECT_NEAR(out[i] * 1000, c.firstSamples[i], 1e-3);
        // Position is in seconds; times the rate it is in samples, so pitch 2 over 100 frames
        // gives 200.
        EXPECT_NEAR(mixer.Position(voice) * Rate, c.samplesAfter100, 1e-6);
    }
}

TEST(VoiceMixer, AVoiceEndsWithItsClipUnlessItLoops) {
    for (bool loop : {false, true}) {
        SCOPED_TRACE(loop ? "looping" : "once");
        VoiceMixer mixer(Rate, 64);
        VoiceId voice = mixer.Start(Settings(Ramp(150), 1, 1, loop));
        // Looping, 400 frames are two passes of 150 and 100 samples of a third, which is the
        // position expected below. Frame 305 is then sample 5 of the third pass.
        std::vector<float> out = Mix(mixer, 400);  // more than one block, more than the clip
        EXPECT_NEAR(out[149], 0.149f, 1e-6);
        if (loop) {
            EXPECT_NEAR(out[150], 0.0f, 1e-6) << "starts over";
            EXPECT_NEAR(out[305], 0.005f, 1e-6);
            EXPECT_TRUE(mixer.IsAlive(voice));
            EXPECT_NEAR(mixer.Position(voice) * Rate, 100, 1e-6);
        } else {
            for (size_t i = 150; i < out.size(); ++i)
                ASSERT_EQ(out[i], 0.0f) << "silent after the end, at " << i;
            EXPECT_FALSE(mixer.IsAlive(voice));
            // A voice that has ended reads position 0, not the length of its clip.
            EXPECT_EQ(mixer.Position(voice), 0.0f);
        }
    }
}

TEST(VoiceMixer, AVoiceThatReachesItsEndExactlyHasEndedAfterThatBlock) {
    // Block, clip and mix are all 100 frames, so the voice lands on its end with no frame left
    // over. It must be marked in this block, not found out in the next.
    VoiceMixer mixer(Rate, 100);
    VoiceId voice = mixer.Start(Settings(Constant(0.1f, 100)));
    Mix(mixer, 100);
    EXPECT_FALSE(mixer.IsAlive(voice));
    EXPECT_EQ(mixer.Voices().size(), 1u) << "only marked: the clip is let go on the main thread";
    mixer.Reap();
    EXPECT_TRUE(mixer.Voices().empty());
}

TEST(VoiceMixer, PausedVoicesAndVoicesUnderAPausedListenerHoldTheirPlace) {
    struct Case {
        const char* what;
        bool voicePaused;
        bool listenerPaused;
        bool ignoresListenerPause;
        bool plays;
    };
    const Case cases[] = {
        {"playing", false, false, false, true},
        {"paused voice", true, false, false, false},
        {"paused listener", false, true, false, false},
        {"paused listener, voice ignores it", false, true, true, true},
        {"paused voice ignoring the listener", true, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        VoiceMixer mixer(Rate, 64);
        VoiceSettings settings = Settings(Constant(0.25f, 1000));
        settings.ignoreListenerPause = c.ignoresListenerPause;
        VoiceId voice = mixer.Start(settings);
        // Ten frames first, so a held voice must stay at 10, which a voice sent back to the start
        // would not. One that plays goes on to 60.
        Mix(mixer, 10);
        mixer.SetPaused(voice, c.voicePaused);
        mixer.SetListener(1, c.listenerPaused);
        std::vector<float> out = Mix(mixer, 50);
        EXPECT_EQ(out[0], c.plays ? 0.25f : 0.0f);
        EXPECT_NEAR(mixer.Position(voice) * Rate, c.plays ? 60 : 10, 1e-6);
        EXPECT_TRUE(mixer.IsAlive(voice)) << "a held voice is still alive";
    }
}

TEST(VoiceMixer, VoicesAddUpClippedAndEveryChannelGetsTheSum) {
    VoiceMixer mixer(Rate, 32);
    mixer.Start(Settings(Constant(0.3f, 1000)));
    mixer.Start(Settings(Constant(0.2f, 1000)));
    // Two channels of ten frames, interleaved, make 20 floats.
    std::vector<float> stereo(2 * 10, -9.0f);
    mixer.Mix(stereo.data(), 10, 2);
    for (float sample : stereo) EXPECT_FLOAT_EQ(sample, 0.5f);
    // The sum is now 0.3 + 0.2 + 0.9 = 1.4, which must come out as 1.
    mixer.Start(Settings(Constant(0.9f, 1000)));
    mixer.Mix(stereo.data(), 10, 2);
    for (float sample : stereo) EXPECT_EQ(sample, 1.0f) << "clipped, not wrapped";
}

TEST(VoiceMixer, StopSeekAndSettingsChangeOnlyLiveVoices) {
    VoiceMixer mixer(Rate, 64);
    VoiceId voice = mixer.Start(Settings(Ramp(1000)));
    // Seek takes seconds; this lands on sample 500, where the ramp reads 0.5.
    mixer.Seek(voice, 500.0f / Rate);
    EXPECT_NEAR(Mix(mixer, 1)[0], 0.5f, 1e-6);
    mixer.Seek(voice, 10);  // past the end: at the end, and over at the next block
    Mix(mixer, 1);
    EXPECT_FALSE(mixer.IsAlive(voice));

    VoiceId other = mixer.Start(Settings(Constant(0.5f, 1000)));
    mixer.Stop(other);
    EXPECT_FALSE(mixer.IsAlive(other));
    // Calls with the id of a stopped voice must do nothing; unpausing in particular must not bring
    // it back.
    mixer.SetVolume(other, 1);
    mixer.SetPaused(other, false);
    for (float sample : Mix(mixer, 20)) EXPECT_EQ(sample, 0.0f) << "a stopped voice stays silent";
    // Id 0 stands for no voice, so callers can tell a refused start from a real one.
    EXPECT_EQ(mixer.Start(Settings(nullptr)), 0u) << "no clip, no voice";
    EXPECT_EQ(mixer.Start(Settings(Constant(1, 0))), 0u) << "an empty clip, no voice";
}
