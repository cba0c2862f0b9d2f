#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "platform/audio/NullAudioDevice.h"
#include "platform/audio/detail/VoiceMixer.h"

namespace {

constexpr int Rate = AudioClip::SampleRate;

std::shared_ptr<const AudioClip> Clip(double seconds) {
    return std::make_shared<AudioClip>("clip", std::vector<float>(size_t(seconds * Rate + 0.5), 0.25f));
}

}  // namespace

// The null device must time voices as the card's mixer plays them: same frames in, same
// place, same loop and same end, to the last bit.
TEST(NullAudioDevice, MovesVoicesOnAsTheCardsMixerPlaysThem) {
    struct Case {
        const char* what;
        int clipSamples;
        float pitch;
        bool loop;
        std::vector<int> chunks;  // output frames played each turn
    };
    const Case cases[] = {
        {"plain, ending inside a chunk", 1000, 1, false, {300, 300, 300, 300}},
        {"ending exactly on a chunk's last frame", 900, 1, false, {300, 300, 300, 1}},
        {"resampled, ending on a fraction", 1000, 0.37f, false, {882, 882, 882, 882}},
        {"fast, over in one chunk", 1000, 2.6f, false, {500, 1}},
        {"looping, wrapping many times in a chunk", 97, 1.13f, true, {882, 1, 7, 882, 882}},
        {"looping, landing on the loop point", 100, 1, true, {100, 50, 150, 1}},
        {"held still", 100, 0, false, {882, 882}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto clip = std::make_shared<AudioClip>("short", std::vector<float>(size_t(c.clipSamples), 0.1f));
        int longest = *std::max_element(c.chunks.begin(), c.chunks.end());
        detail::VoiceMixer card(Rate, longest);  // one block a chunk, as the null device steps
        NullAudioDevice null;
        VoiceId onCard = card.Start({.clip = clip, .pitch = c.pitch, .loop = c.loop});
        VoiceId headless = null.Start({.clip = clip, .pitch = c.pitch, .loop = c.loop});
        std::vector<float> out(static_cast<size_t>(longest));
        for (size_t turn = 0; turn < c.chunks.size(); ++turn) {
            card.Mix(out.data(), c.chunks[turn], 1);
            null.Advance(double(c.chunks[turn]) / Rate);
            ASSERT_EQ(null.IsAlive(headless), card.IsAlive(onCard)) << "after turn " << turn;
            ASSERT_EQ(null.Position(headless), card.Position(onCard)) << "after turn " << turn;
        }
    }
}

// Frame times in float seldom add up to a clip's length exactly; the voice must still end
// on the frame they get there, and a long run must not drift from the time told.
TEST(NullAudioDevice, EndsVoicesOnTheFrameTheirClipRunsOut) {
    struct Case {
        double clipSeconds;
        float dt;
        int framesAlive;  // after this many it still sounds; one more ends it
    };
    const Case cases[] = {
        {0.1, 0.02f, 4}, {0.1, 1 / 60.0f, 5}, {0.1, 1 / 30.0f, 2}, {1.0, 0.015f, 66}, {0.5, 0.0123f, 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.clipSeconds << " s clip at frames of " << c.dt << " s");
        NullAudioDevice device;
        VoiceId voice = device.Start({.clip = Clip(c.clipSeconds)});
        for (int frame = 0; frame < c.framesAlive; ++frame) device.Advance(c.dt);
        EXPECT_TRUE(device.IsAlive(voice));
        device.Advance(c.dt);
        EXPECT_FALSE(device.IsAlive(voice));
    }
}

// A card plays whole frames; the null device carries what each frame time leaves over, so
// however the times round, the voices stay within half a frame of the time told.
TEST(NullAudioDevice, LoopsKeepTheTimeToHalfAFrame) {
    // Apart on a loop of `length` seconds, the short way round.
    auto apart = [](double a, double b, double length) {
        double d = std::fmod(std::abs(a - b), length);
        return std::min(d, length - d);
    };
    for (float dt : {0.02f, 1 / 60.0f, 0.015f, 0.0123f, 0.1f / 3}) {
        SCOPED_TRACE(testing::Message() << "frames of " << dt << " s");
        NullAudioDevice device;
        VoiceId music = device.Start({.clip = Clip(100), .loop = true});
        VoiceId fast = device.Start({.clip = Clip(0.25), .pitch = 2, .loop = true});
        double told = 0;
        for (int frame = 0; frame < 2000; ++frame) {
            device.Advance(dt);
            told += double(dt);
        }
        EXPECT_NEAR(device.Position(music), told, 0.5 / Rate + 4e-6);
        EXPECT_LE(apart(device.Position(fast), 2 * told, 0.25), 1.0 / Rate + 1e-6) << "at twice the pace";
    }
}

TEST(NullAudioDevice, LetsGoOfVoicesAndTheirClipsOnceTheyEnd) {
    std::shared_ptr<const AudioClip> clip = Clip(0.05);
    NullAudioDevice device;
    VoiceId stopped = device.Start({.clip = clip});
    VoiceId ending = device.Start({.clip = clip});
    VoiceId looping = device.Start({.clip = clip, .loop = true});
    device.Stop(stopped);
    EXPECT_FALSE(device.IsAlive(stopped));
    EXPECT_EQ(device.Find(stopped), nullptr);
    ASSERT_EQ(device.Voices().size(), 2u) << "a stopped voice is gone at once";
    EXPECT_EQ(device.Voices()[0].id, ending);
    device.Advance(0.05);
    ASSERT_EQ(device.Voices().size(), 1u) << "an ended voice is gone after the frame it ended in";
    EXPECT_EQ(device.Voices()[0].id, looping);
    EXPECT_EQ(clip.use_count(), 2) << "the ended voices' hold on the clip is let go";
    device.Stop(looping);
    EXPECT_EQ(clip.use_count(), 1);
    EXPECT_TRUE(device.Voices().empty());
}
