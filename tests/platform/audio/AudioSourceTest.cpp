/*
 * Tests audio sources and clip recipes against a null device, so no sound hardware is involved.
 * AudioWorld writes small recipe files, creates sources and advances the engine in frames of 0.02
 * s; the tests then compare playback time and the device's list of voices with values worked out
 * from the frame count. Later tests cover starting on enable, the samples synthesised from a
 * recipe and the errors for bad recipes.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "AudioWorld.h"
#include "platform/time/Time.h"

// A voice counts the frame it started in: at 50 frames a second a 0.1 s clip started in
// a frame sounds through that frame and four more.
TEST(AudioSource, VoicesEndAfterTheClipUnlessLooping) {
    struct Case {
        float seconds;
        bool loop;
        float pitch;
        int frames;
        bool playing;
    };
    // Rows without looping come in pairs, one on each side of the end. At pitch 2 a 0.1 s clip
    // lasts 0.05 s, so it plays after 2 frames (0.04 s) and is over after 3 (0.06 s). At pitch 0.5
    // a 1 s clip lasts 2 s, or 100 frames.
    const Case cases[] = {
        {0.1f, false, 1, 4, true},     {0.1f, false, 1, 5, false},      {0.1f, true, 1, 50, true},
        {0.1f, false, 2, 2, true},     {0.1f, false, 2, 3, false},  // twice as fast
        {1.0f, false, 0.5f, 99, true}, {1.0f, false, 0.5f, 100, false},
    };
    for (const Case& c : cases) {
        // A new world for each row, so no voice carries over from the row before.
        AudioWorld world;
        AudioSource& source = world.Source(world.Clip("Shot", c.seconds), c.loop);
        source.pitch = c.pitch;
        source.Play();
        EXPECT_TRUE(source.IsPlaying());
        world.Frames(c.frames);
        EXPECT_EQ(source.IsPlaying(), c.playing)
            << c.seconds << " s" << (c.loop ? " looping" : "") << " at pitch " << c.pitch << " after "
            << c.frames << " frames";
    }
}

TEST(AudioSource, TimeMovesOnRealTimeAndWrapsWhenLooping) {
    AudioWorld world;
    AudioSource& music = world.Source(world.Clip("Bg", 1.0f), true);
    music.Play();
    world.Frames(10);
    EXPECT_NEAR(music.Time(), 0.2f, 1e-4f);
    Time::SetTimeScale(0);  // the game pauses; the music does not
    world.Frames(10);
    EXPECT_NEAR(music.Time(), 0.4f, 1e-4f);
    Time::SetTimeScale(1);
    // 35 frames add 0.7 s to the 0.4 s already played.
    world.Frames(35);
    EXPECT_NEAR(music.Time(), 0.1f, 1e-3f) << "1.1 s into a 1 s loop";
    // Seeking keeps the source playing from the new place, while Play and Stop both put the time
    // back to 0.
    music.SetTime(0.75f);
    EXPECT_NEAR(music.Time(), 0.75f, 1e-4f);
    music.Play();
    EXPECT_FLOAT_EQ(music.Time(), 0) << "playing again starts over";
    music.Stop();
    EXPECT_FALSE(music.IsPlaying());
    EXPECT_FLOAT_EQ(music.Time(), 0);
}

TEST(AudioSource, OneShotsOverlapAndOutliveARestart) {
    AudioWorld world;
    AudioClipRef shot = world.Clip("Shot", 0.1f), ring = world.Clip("Ring", 0.3f);
    AudioSource& gun = world.Source(shot);
    gun.PlayOneShot(shot);
    // Staggers the shots by two frames so that their ends can be told apart below.
    world.Frames(2);
    gun.PlayOneShot(shot, 0.5f);
    gun.PlayOneShot(ring);
    EXPECT_EQ(gun.OneShotCount(), 3);
    // One voice for each one-shot; the main clip has not been started yet.
    EXPECT_EQ(world.Null().Voices().size(), 3u);
    // Voices are listed in the order they started, so index 1 is the shot played at half volume.
    EXPECT_FLOAT_EQ(world.Null().Voices()[1].settings.volume, 0.5f);
    gun.Play();  // the main clip does not cut the one-shots
    EXPECT_EQ(gun.OneShotCount(), 3);
    // Now five frames since the first shot, its full 0.1 s, but only three since the second.
    world.Frames(3);
    EXPECT_EQ(gun.OneShotCount(), 2) << "the first shot ended";
    world.Frames(2);
    EXPECT_EQ(gun.OneShotCount(), 1) << "the second shot ended; the ring goes on";
    // The main clip, also 0.1 s, was started five frames ago and has ended too, so it is the ring
    // that keeps the source playing: one-shots count for IsPlaying.
    EXPECT_TRUE(gun.IsPlaying());
    // Unlike Play, Stop ends the one-shots as well.
    gun.Stop();
    EXPECT_EQ(gun.OneShotCount(), 0);
    EXPECT_TRUE(world.Null().Voices().empty());
}

TEST(AudioSource, MutedSourcesPlaySilently) {
    AudioWorld world;
    AudioSource& source = world.Source(world.Clip("Win", 0.5f));
    source.volume = 0.8f;
    source.Play();
    world.Frames(1);
    ASSERT_EQ(world.Null().Voices().size(), 1u);
    EXPECT_FLOAT_EQ(world.Null().Voices()[0].settings.volume, 0.8f);
    // Muting sets the voice's volume to 0 but leaves the source's own volume alone, which is why
    // 0.8 comes back after unmuting.
    source.mute = true;
    world.Frames(5);
    EXPECT_FLOAT_EQ(world.Null().Voices()[0].settings.volume, 0);
    EXPECT_TRUE(source.IsPlaying());
    // One frame before muting and five after, at 0.02 s each.
    EXPECT_NEAR(source.Time(), 0.12f, 1e-4f) << "time moves on while muted";
    source.mute = false;
    world.Frames(1);
    EXPECT_FLOAT_EQ(world.Null().Voices()[0].settings.volume, 0.8f);
}

TEST(AudioSource, PauseHoldsTimeAndTheListenerPausesAllButTheExempt) {
    AudioWorld world;
    AudioSource& a = world.Source(world.Clip("A", 1));
    AudioSource& b = world.Source(world.Clip("B", 1));
    b.ignoreListenerPause = true;
    a.Play();
    b.Play();
    world.Frames(5);
    a.Pause();
    // A paused source does not count as playing, though it keeps its place in the clip.
    EXPECT_FALSE(a.IsPlaying());
    world.Frames(5);
    EXPECT_NEAR(a.Time(), 0.1f, 1e-4f);
    a.UnPause();
    AudioListener::SetPause(true);
    EXPECT_TRUE(AudioListener::IsPaused());
    world.Frames(5);
    // Source a ran for only the first five of fifteen frames, so it stays at 0.1 s. Source b
    // ignores the listener's pause and ran for all fifteen, 0.3 s.
    EXPECT_NEAR(a.Time(), 0.1f, 1e-4f);
    EXPECT_NEAR(b.Time(), 0.3f, 1e-4f);
    AudioListener::SetPause(false);
    AudioListener::SetVolume(1.5f);
    EXPECT_FLOAT_EQ(AudioListener::Volume(), 1) << "clamped to 0..1";
    EXPECT_FLOAT_EQ(world.Null().ListenerVolume(), 1);
}

TEST(AudioSource, PlayOnAwakePlaysEachTimeItIsEnabled) {
    AudioWorld world;
    // Only the recipe file is needed here; the object written next refers to it by path.
    world.Clip("Death", 0.3f);
    world.Write("Velkarn/Audio/Death.json",
                R"({"components": [{"type": "AudioSource", "clip": "Audio/Death", "volume": 0.7}]})");
    // The JSON does not mention playOnAwake, so the source starting here shows that it is on by
    // default.
    GameObject* death = Instantiate("Velkarn/Audio/Death");
    ASSERT_NE(death, nullptr) << Resources::LastError();
    auto* source = death->GetComponent<AudioSource>();
    ASSERT_NE(source, nullptr);
    EXPECT_FLOAT_EQ(source->volume, 0.7f);
    EXPECT_TRUE(source->IsPlaying()) << "plays on awake";
    world.Frames(5);
    death->SetActive(false);
    EXPECT_FALSE(source->IsPlaying()) << "deactivating stops it";
    death->SetActive(true);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_FLOAT_EQ(source->Time(), 0) << "from the start again";
    // Must be cleared before the source is enabled again, since enabling is what starts playback.
    source->playOnAwake = false;
    source->SetEnabled(false);
    source->SetEnabled(true);
    EXPECT_FALSE(source->IsPlaying());
}

TEST(AudioClip, RecipesSynthesiseTheRightSound) {
    AudioWorld world;
    // Attack and release are 0 so that no fade changes the samples, which can then be compared
    // with a plain sine.
    world.Write(
        "A/Beep.clip",
        R"({"synth": "sine", "seconds": 0.1, "frequency": 441, "volume": 0.5, "attack": 0, "release": 0})");
    // Each note is a frequency and a length in seconds, and frequency 0 is a rest.
    world.Write("A/Tune.clip", R"({"synth": "square", "notes": [[440, 0.2], [0, 0.1], [660, 0.2]]})");
    world.Write("A/Hiss.clip", R"({"synth": "noise", "seconds": 0.05, "volume": 1})");
    std::shared_ptr<const AudioClip> beep = AudioClips::Get("A/Beep");
    ASSERT_TRUE(beep);
    // 0.1 s at 44100 samples a second.
    EXPECT_EQ(beep->SampleCount(), 4410u);
    EXPECT_FLOAT_EQ(beep->Length(), 0.1f);
    // 441 Hz at 44100 Hz: a period of 100 samples, the peak a quarter in.
    EXPECT_NEAR(beep->Samples()[24], 0.5f, 1e-3f);
    // The trough, three quarters into the period. One sample off still fits the tolerance: 0.5
    // times the sine at 0.74 of a period is about -0.499.
    EXPECT_NEAR(beep->Samples()[74], -0.5f, 1e-3f);
    std::shared_ptr<const AudioClip> tune = AudioClips::Get("A/Tune");
    ASSERT_TRUE(tune);
    // The notes follow one another: 0.2 + 0.1 + 0.2 s.
    EXPECT_NEAR(tune->Length(), 0.5f, 1e-4f);
    // 0.25 s falls in the middle of the rest, which runs from 0.2 to 0.3 s.
    EXPECT_FLOAT_EQ(tune->Samples()[size_t(0.25f * AudioClip::SampleRate)], 0) << "the rest is silent";
    std::shared_ptr<const AudioClip> hiss = AudioClips::Get("A/Hiss");
    // Noise has no sample values to predict, so only its loudest sample is checked: clearly
    // audible and within full scale.
    float peak = 0;
    for (float s : hiss->Samples()) peak = std::max(peak, std::abs(s));
    EXPECT_GT(peak, 0.5f);
    EXPECT_LE(peak, 1.0f);
    // Comparing shared pointers compares addresses, so this passes only if the second Get returns
    // the same clip object.
    EXPECT_EQ(AudioClips::Get("A/Beep"), beep) << "synthesised once";
}

TEST(AudioClip, BadRecipesAreOneClearError) {
    struct Case {
        const char* json;
        const char* error;
    };
    // Each recipe has one mistake, paired with a piece of the message it must cause. The misspelt
    // key shows that unknown keys are refused, not ignored.
    const Case cases[] = {
        {R"({"seconds": 1})", "a clip needs \"synth\""},
        {R"({"synth": "organ", "seconds": 1})", "synth: \"organ\" is not a wave"},
        {R"({"synth": "sine"})", "a clip needs \"seconds\""},
        {R"({"synth": "sine", "seconds": -1})", "seconds: expected a number from"},
        {R"({"synth": "sine", "seconds": 1, "volume": 2})", "volume: expected a number from 0 to 1"},
        {R"({"synth": "sine", "notes": [[440]]})", "notes[0]: expected [frequency"},
        {R"({"synth": "sine", "seconds": 1, "lenght": 2})", "unknown key \"lenght\""},
    };
    for (const Case& c : cases) {
        // The rows all use the name A/Bad, so each gets its own engine and folder.
        AudioWorld world;
        world.Write("A/Bad.clip", c.json);
        AudioClipRef ref;
        std::string error;
        EXPECT_FALSE(ref.Assign("A/Bad", error)) << c.json;
        EXPECT_NE(error.find(c.error), std::string::npos) << c.json << "\n gave: " << error;
        // The message must also name the file at fault.
        EXPECT_NE(error.find("A/Bad.clip"), std::string::npos) << error;
    }
    AudioWorld world;
    // Get has no error argument; a missing clip gives null and a log line, so the capture must be
    // open before the call.
    LogCapture log;
    EXPECT_EQ(AudioClips::Get("A/Missing"), nullptr);
    EXPECT_NE(log.Text().find("no audio clip \"A/Missing\""), std::string::npos);
}
