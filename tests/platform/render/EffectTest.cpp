/*
 * Runs particle effects and world labels inside a RenderWorld and checks what they report.
 * MakeEffect sets an effect up while its object is inactive and then wakes it; RunFor plays
 * frames, after which the tests read the playing state, particle count and clock. The label tests
 * need no frames: they set text or parse markup and read the result straight back, and the last
 * one fills a label's fields from a template.
 */
#include <gtest/gtest.h>

#include "RenderWorld.h"
#include "platform/time/Time.h"

namespace {

// With playOnAwake the returned effect is already playing, before any frame has run, so callers
// can check its first burst at once.
ParticleEffect& MakeEffect(RenderWorld& world, const char* preset, float duration, bool loop,
                           bool playOnAwake = true) {
    GameObject& go = world.GetScene().CreateObject(preset);
    go.SetActive(false);  // fields first, then let it wake as a template would
    auto& effect = go.AddComponent<ParticleEffect>();
    effect.preset = preset;
    effect.duration = duration;
    effect.loop = loop;
    effect.playOnAwake = playOnAwake;
    go.SetActive(true);
    return effect;
}

void RunFor(Engine& engine, float seconds, float dt = 0.02f) {
    // The small margin absorbs rounding in the summed time: 0.1 s at 0.02 runs five frames, not a
    // sixth because t came out just under 0.1. A length that is no multiple of dt is rounded up,
    // so 0.05 s runs three frames.
    for (float t = 0; t < seconds - 1e-4f; t += dt) engine.Frame(dt);
}

}  // namespace

// hitSpark: a burst of 8 living 0.24-0.36 s; smoke: 10 a second living 1.6-2.4 s.
TEST(ParticleEffect, PlaysForItsDurationAndEndsWhenItsParticlesDie) {
    struct Case {
        const char* preset;
        float duration;
        bool loop;
        float after;
        bool playing;
    };
    // An effect counts as playing while its cycle runs or particles remain. The times stay clear
    // of the random lifetimes: sparks live at least 0.24 s, so they are there at 0.2 and gone by
    // 0.5, and the last puff of smoke, emitted by 0.5 s, is dead by 2.9.
    const Case cases[] = {
        {"hitSpark", 0.1f, false, 0.2f, true},   // the burst is still alive
        {"hitSpark", 0.1f, false, 0.5f, false},  // one cycle, every spark dead
        {"hitSpark", 1.0f, false, 0.5f, true},   // still inside its cycle
        {"hitSpark", 1.0f, false, 1.1f, false},
        {"hitSpark", 0.1f, true, 3.0f, true},  // looping never ends by itself
        {"smoke", 0.5f, false, 1.0f, true},    // emitted puffs outlive the cycle
        {"smoke", 0.5f, false, 3.5f, false},
    };
    for (const Case& c : cases) {
        RenderWorld world;
        ParticleEffect& effect = MakeEffect(world, c.preset, c.duration, c.loop);
        EXPECT_TRUE(effect.IsPlaying()) << c.preset << " plays on awake";
        RunFor(world.engine, c.after);
        EXPECT_EQ(effect.IsPlaying(), c.playing)
            << c.preset << " duration " << c.duration << (c.loop ? " looping" : "") << " after " << c.after
            << " s";
    }
}

TEST(ParticleEffect, BurstsEachCycleAndStopsOnRequest) {
    RenderWorld world;
    ParticleEffect& sparks = MakeEffect(world, "hitSpark", 0.5f, true);
    EXPECT_EQ(sparks.ParticleCount(), 8);
    // 0.4 s lies past the longest spark life of 0.36 but before the cycle ends at 0.5, so the
    // count must be zero with the loop still running.
    RunFor(world.engine, 0.4f);
    EXPECT_EQ(sparks.ParticleCount(), 0) << "the first burst died";
    RunFor(world.engine, 0.2f);
    EXPECT_EQ(sparks.ParticleCount(), 8) << "the second cycle burst again";
    // The clock restarts with each cycle: 0.6 s played less the 0.5 s cycle leaves 0.1, give or
    // take one frame of 0.02.
    EXPECT_NEAR(sparks.Time(), 0.1f, 0.021f);
    // A plain Stop ends playing but leaves the sparks, so IsPlaying and IsAlive differ here.
    // Stop(true), further down, removes them at once.
    sparks.Stop();
    EXPECT_FALSE(sparks.IsPlaying());
    EXPECT_TRUE(sparks.IsAlive()) << "stopping lets the live sparks play out";
    RunFor(world.engine, 0.4f);
    EXPECT_FALSE(sparks.IsAlive());
    sparks.Play();
    EXPECT_EQ(sparks.ParticleCount(), 8);
    sparks.Stop(true);
    EXPECT_EQ(sparks.ParticleCount(), 0);
}

TEST(ParticleEffect, WaitsForPlayWithoutPlayOnAwakeAndClearsWhenDisabled) {
    RenderWorld world;
    ParticleEffect& burst = MakeEffect(world, "coinBurst", 1, false, false);
    world.engine.Frame(0.02f);
    EXPECT_FALSE(burst.IsPlaying());
    EXPECT_EQ(burst.ParticleCount(), 0);
    burst.Play();
    EXPECT_EQ(burst.ParticleCount(), 12);
    Vector3 start = burst.Particles()[0].position;
    RunFor(world.engine, 0.1f);
    EXPECT_NE(burst.Particles()[0].position, start) << "particles move";
    // Disabling the object must clear the particles immediately, with no frame in between, unlike
    // a plain Stop.
    burst.GetGameObject().SetActive(false);
    EXPECT_EQ(burst.ParticleCount(), 0);
    EXPECT_FALSE(burst.IsPlaying());
}

TEST(ParticleEffect, RunsOnGameTimeUnlessToldOtherwise) {
    RenderWorld world;
    ParticleEffect& scaled = MakeEffect(world, "hitSpark", 1, false);
    ParticleEffect& unscaled = MakeEffect(world, "hitSpark", 1, false);
    unscaled.useUnscaledTime = true;
    // With the scale at 0, game time stands still while the 25 frames still add 0.5 s of unscaled
    // time. The duration of 1 s keeps both effects inside their first cycle.
    Time::SetTimeScale(0);
    RunFor(world.engine, 0.5f);
    EXPECT_FLOAT_EQ(scaled.Time(), 0);
    EXPECT_NEAR(unscaled.Time(), 0.5f, 1e-3f);
}

TEST(ParticleEffect, UnknownPresetIsOneErrorAndShowsNothing) {
    RenderWorld world;
    // The capture starts before the effect is made, so an error logged on waking is caught as well
    // as one from a later frame.
    LogCapture log;
    ParticleEffect& effect = MakeEffect(world, "fireworks", 1, false);
    RunFor(world.engine, 0.1f);
    std::string said = log.Text();
    EXPECT_NE(said.find("no preset \"fireworks\""), std::string::npos) << said;
    // Counting line ends shows that the complaint is made once, not again in each of the five
    // frames.
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_EQ(effect.ParticleCount(), 0);
}

TEST(WorldText, TextReadsBackWithAndWithoutMarkup) {
    RenderWorld world;
    auto& label = world.GetScene().CreateObject("Label").AddComponent<WorldText>();
    label.SetText("+12");
    EXPECT_EQ(label.GetText(), "+12");
    // GetText returns the source with its tags, while PlainText returns only what the reader sees.
    label.SetText("<color=#FFD700>$</color><b>0.04</b>");
    EXPECT_EQ(label.GetText(), "<color=#FFD700>$</color><b>0.04</b>");
    EXPECT_EQ(label.PlainText(), "$0.04");
    label.SetText("满级");
    EXPECT_EQ(label.PlainText(), "满级");
    // The plain text is kept between reads: each change must still show in the next one.
    label.SetText("<b>7</b>");
    EXPECT_EQ(label.PlainText(), "7");
    label.SetText("a < b");
    EXPECT_EQ(label.PlainText(), "a < b");
    label.SetText("");
    EXPECT_EQ(label.PlainText(), "");
}

TEST(WorldText, MarkupSplitsIntoStyledRuns) {
    const Color base = Color::White;
    const Color gold = *Color::FromHex("#FFD700");
    struct Case {
        const char* text;
        std::vector<TextRun> runs;
    };
    // Runs split wherever the style changes, and nested tags add up: in the third case "c" keeps
    // the bold of "b" and gains italic. A tag left open styles the rest of the text, and anything
    // not recognised stays in the run as ordinary characters.
    const Case cases[] = {
        {"plain", {{"plain", base, 10}}},
        {"<color=#FFD700>$</color>5", {{"$", gold, 10}, {"5", base, 10}}},
        {"a<b>b<i>c</i></b>", {{"a", base, 10}, {"b", base, 10, true}, {"c", base, 10, true, true}}},
        {"<size=20>big</size>", {{"big", base, 20}}},
        {"1 < 2 <x>", {{"1 < 2 <x>", base, 10}}},                        // not markup: shown as written
        {"</b>x", {{"</b>x", base, 10}}},                                // nothing open to close
        {"<color=red>x</color>", {{"<color=red>x</color>", base, 10}}},  // only hex colours
        {"<b>open", {{"open", base, 10, true}}},
    };
    for (const Case& c : cases) EXPECT_EQ(RichText::Parse(c.text, base, 10), c.runs) << c.text;
}

TEST(WorldText, TemplatesSetTheLabelFields) {
    RenderWorld world;
    // The template has to be written before Instantiate asks for it, by the same path without the
    // .json ending.
    world.assets.Write("Velkarn/Prop/Board.json", R"({"name": "Board", "components": [
        {"type": "WorldText", "text": "+5", "color": "#00FF00", "fontSize": 24, "outline": true}]})");
    GameObject* board = Instantiate("Velkarn/Prop/Board");
    // Stops the test here on failure, since the next line dereferences the board, and shows the
    // loader's own error.
    ASSERT_NE(board, nullptr) << Resources::LastError();
    auto* label = board->GetComponent<WorldText>();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->GetText(), "+5");
    EXPECT_EQ(label->color, Color::Green);
    EXPECT_FLOAT_EQ(label->fontSize, 24);
    EXPECT_TRUE(label->outline);
}
