#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/core/Core.h"
#include "platform/time/Clock.h"
#include "platform/time/FrameRate.h"
#include "platform/time/Time.h"
#include "platform/ui/Input.h"

// A frame longer than a 60 Hz frame replays the 60 Hz frames it spans before its last,
// between its fixed steps, so the steps meet what a 60 Hz game did in them.

namespace {

long long Ended() {
    return FrameRate::ReferenceFramesEnded(Clock::Current()->GameTime());
}

// Notes which 60 Hz frame each callback belongs to: "R5" a replayed frame 5, "U6" the
// frame's Update after 60 Hz frame 6, "S7" a step in 60 Hz frame 7.
struct FrameNotes : Behaviour {
    std::vector<std::string> notes;
    void ReferenceFrameUpdate() override { notes.push_back("R" + std::to_string(Ended())); }
    void Update() override { notes.push_back("U" + std::to_string(Ended())); }
    void FixedUpdate() override {
        notes.push_back("S" + std::to_string(FrameRate::ReferenceFrameAt(Clock::Current()->FixedTime())));
    }
};

// The 60 Hz frames a game-time wait of one 60 Hz frame resumed in, and a delayed call.
struct TimedNotes : Behaviour {
    std::vector<long long> resumed;
    long long invoked = -1;
    void Start() override {
        StartRoutine(Chain());
        Invoke("Late", 7.0f / 60);
    }
    Routine Chain() {
        for (int i = 0; i < 12; ++i) {
            co_await WaitForSeconds(FrameRate::ReferenceFrame);
            resumed.push_back(Ended());
        }
    }
    void Late() { invoked = Ended(); }
    void DescribeMethods(MethodTable& m) override { m.Add("Late", &TimedNotes::Late); }
};

// Feeds a key on its third Update and notes where the game first hears it.
struct KeyNotes : Behaviour {
    int updates = 0;
    long long fedIn = -1;
    long long firstStepHolding = -1;
    long long heardInReplay = -1;
    bool downInUpdate = false;
    void Update() override {
        if (++updates == 3) {
            Input::FeedKeyDown("space");
            fedIn = Ended();
        } else if (fedIn >= 0 && !downInUpdate && Input::GetKeyDown("space")) {
            downInUpdate = true;
        }
    }
    void ReferenceFrameUpdate() override {
        if (heardInReplay < 0 && Input::GetKeyDown("space")) heardInReplay = Ended();
    }
    void FixedUpdate() override {
        if (firstStepHolding < 0 && Input::GetKey("space"))
            firstStepHolding = FrameRate::ReferenceFrameAt(Clock::Current()->FixedTime());
    }
};

template <class T>
T& Play(Engine& engine, int fps, float seconds) {
    T& notes = engine.GetScene().CreateObject("N").AddComponent<T>();
    int frames = int(seconds * float(fps) + 0.5f);
    for (int i = 0; i < frames; ++i) engine.Frame(1.0f / float(fps));
    return notes;
}

}  // namespace

// Every 60 Hz frame is handled in order, by a replay or by the frame's Update, and each step
// comes after the frame before its own and before its own: the 60 Hz order. At 60 Hz and
// faster nothing is replayed.
TEST(FrameReplay, ALongFrameHandlesEachSixtyHertzFrameBeforeTheNextStep) {
    for (int fps : {20, 30, 45, 60, 120, 240}) {
        SCOPED_TRACE(std::to_string(fps) + " fps");
        Engine engine;
        FrameNotes& notes = Play<FrameNotes>(engine, fps, 1);
        long long handled = 0;
        int replays = 0;
        for (const std::string& note : notes.notes) {
            long long frame = std::stoll(note.substr(1));
            if (note[0] == 'S') {
                EXPECT_EQ(handled, frame - 1) << "step " << note;
                continue;
            }
            if (note[0] == 'R') ++replays;
            // The first Update at 240 Hz comes before its 60 Hz frame has ended.
            if (frame == handled) continue;
            EXPECT_EQ(frame, handled + 1) << note;
            handled = frame;
        }
        EXPECT_EQ(handled, 60);
        // A frame ending inside a 60 Hz frame may hold a step of the next one: the frame it
        // ends in is replayed before that step, and its Update comes after.
        if (fps >= 60)
            EXPECT_EQ(replays, 0);
        else if (60 % fps == 0)
            EXPECT_EQ(replays, 60 - fps);
        else
            EXPECT_GE(replays, 60 - fps);
    }
}

TEST(FrameReplay, WaitsAndDelayedCallsEndInTheirSixtyHertzFrame) {
    Engine at60;
    TimedNotes& reference = Play<TimedNotes>(at60, 60, 0.5f);
    ASSERT_EQ(reference.resumed.size(), 12u);
    EXPECT_EQ(reference.invoked, 8);
    for (int fps : {20, 30}) {
        SCOPED_TRACE(std::to_string(fps) + " fps");
        Engine engine;
        TimedNotes& notes = Play<TimedNotes>(engine, fps, 0.5f);
        EXPECT_EQ(notes.resumed, reference.resumed);
        EXPECT_EQ(notes.invoked, reference.invoked);
    }
}

// Fed in 60 Hz frame 2 of a 30 Hz game, the key is due in frame 3: the replay of frame 3
// hears it, the step of frame 4 holds it as at 60 Hz, and the frame's Update still reads
// it as pressed in this frame.
TEST(FrameReplay, InputFedInAFrameReachesTheStepsOfItsSixtyHertzTime) {
    Engine at60;
    KeyNotes& reference = Play<KeyNotes>(at60, 60, 0.2f);
    Engine at30;
    KeyNotes& notes = Play<KeyNotes>(at30, 30, 0.2f);
    EXPECT_EQ(reference.heardInReplay, -1);
    EXPECT_EQ(notes.fedIn + 1, notes.heardInReplay);
    EXPECT_TRUE(notes.downInUpdate);
    EXPECT_TRUE(reference.downInUpdate);
    // 60 Hz: fed in frame 3, applied in frame 4's input phase, held from the step of frame 5.
    EXPECT_EQ(reference.firstStepHolding, reference.fedIn + 2);
    EXPECT_EQ(notes.firstStepHolding, notes.fedIn + 2);
}

// Far more 60 Hz frames than a frame can replay (a huge time scale) cost what twelve do:
// the older ones are dropped, as steps beyond the bound are.
TEST(FrameReplay, AHugeTimeScaleReplaysAtMostTwelveFramesAFrame) {
    for (float scale : {10.0f, 1e20f}) {
        SCOPED_TRACE(scale);
        Engine engine;
        FrameNotes& notes = engine.GetScene().CreateObject("N").AddComponent<FrameNotes>();
        engine.Frame(1.0f / 60);
        Time::SetTimeScale(scale);
        engine.Frame(0.2f);
        engine.Frame(0.2f);
        long long replays = std::count_if(notes.notes.begin(), notes.notes.end(),
                                          [](const std::string& note) { return note[0] == 'R'; });
        EXPECT_LE(replays, 24);
        EXPECT_GT(replays, 0);
    }
}
