/*
 * Checks that a RoutineRunner destroys each coroutine frame exactly once and does not resume a
 * stopped one, whether the stop comes from outside, from the routine itself, from another routine
 * or from a child. A Routine does not run until it is started or awaited; Start runs it to its
 * first wait and later ticks resume it. Frames are watched through locals that count their
 * destruction and through shared_ptr parameters, which also cover frames whose body never began.
 * Routines that need their own handle take it by reference, because it is assigned only after
 * Start returns.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "TimeFixture.h"
#include "platform/log/Log.h"

namespace {

enum class Park { Seconds, Realtime, NextFrame, Condition, EndOfFrame, FixedStep, Child, Handle };

const char* Name(Park park) {
    switch (park) {
        case Park::Seconds: return "seconds";
        case Park::Realtime: return "realtime";
        case Park::NextFrame: return "next frame";
        case Park::Condition: return "condition";
        case Park::EndOfFrame: return "end of frame";
        case Park::FixedStep: return "fixed step";
        case Park::Child: return "child";
        case Park::Handle: return "handle";
    }
    return "?";
}

// Written by a Parked routine and its child but kept in the test, so it can still be read after
// their frames are gone.
struct Counts {
    int destroyed = 0;
    int childDestroyed = 0;
    int resumed = 0;
};

// Never finishes by itself, so `destroyed` rises only when the frame is dropped. The counter is a
// local of the body and therefore covers only a routine that has been started.
Routine ForEver(int* destroyed) {
    DestructionCounter local(destroyed);
    for (;;) co_await NextFrame();
}

// The 10 s wait outlasts the 0.4 s driven in the test, so this child ends only by being stopped
// along with its parent.
Routine ParkedChild(Counts& counts) {
    DestructionCounter local(&counts.childDestroyed);
    for (;;) co_await WaitForSeconds(10);
}

// Parks on one kind of wait that would resume within a few frames.
Routine Parked(Park park, Counts& counts, RoutineHandle other) {
    DestructionCounter local(&counts.destroyed);
    for (;;) {
        switch (park) {
            case Park::Seconds: co_await WaitForSeconds(0.05f); break;
            case Park::Realtime: co_await WaitForSecondsRealtime(0.05f); break;
            case Park::NextFrame: co_await NextFrame(); break;
            case Park::Condition: co_await WaitUntil([] { return true; }); break;
            case Park::EndOfFrame: co_await WaitForEndOfFrame(); break;
            case Park::FixedStep: co_await WaitForFixedUpdate(); break;
            case Park::Child: co_await ParkedChild(counts); break;
            case Park::Handle: co_await other; break;
        }
        ++counts.resumed;
    }
}

enum class How { Stop, StopAll, StopEverything, RunnerGoes };

const char* Name(How how) {
    switch (how) {
        case How::Stop: return "Stop";
        case How::StopAll: return "StopAll";
        case How::StopEverything: return "StopEverything";
        case How::RunnerGoes: return "runner destroyed";
    }
    return "?";
}

}  // namespace

TEST(RoutineRunner, StoppingDestroysTheFrameExactlyOnceWhereverItWaits) {
    const Park parks[] = {Park::Seconds,    Park::Realtime,  Park::NextFrame, Park::Condition,
                          Park::EndOfFrame, Park::FixedStep, Park::Child,     Park::Handle};
    const How hows[] = {How::Stop, How::StopAll, How::StopEverything, How::RunnerGoes};
    int owner = 0;
    for (Park park : parks) {
        for (How how : hows) {
            FrameDriver driver;
            // Separate from driver.routines, so that the RunnerGoes case can destroy it while the
            // clock lives on.
            auto runner = std::make_unique<RoutineRunner>(driver.clock);
            Counts counts;
            int otherDestroyed = 0;
            // Has no owner, so StopAll(&owner) leaves it alone. Stopping a routine that waits for
            // this handle must not stop it either.
            RoutineHandle other = runner->Start(ForEver(&otherDestroyed), nullptr);
            RoutineHandle handle = runner->Start(Parked(park, counts, other), &owner);
            // An awaited child counts as a routine of its own under its parent's owner, hence 2.
            EXPECT_EQ(runner->CountFor(&owner), park == Park::Child ? 2u : 1u) << Name(park);

            if (how == How::Stop) runner->Stop(handle);
            if (how == How::StopAll) runner->StopAll(&owner);
            if (how == How::StopEverything) runner->StopEverything();
            if (how == How::RunnerGoes) runner.reset();

            std::string where = std::string(Name(park)) + ", " + Name(how);
            // Checked before any tick: a parked frame is destroyed within the stopping call
            // itself.
            EXPECT_EQ(counts.destroyed, 1) << where;
            EXPECT_EQ(counts.childDestroyed, park == Park::Child ? 1 : 0) << where;
            if (!runner) continue;
            EXPECT_FALSE(runner->IsRunning(handle)) << where;
            EXPECT_EQ(runner->CountFor(&owner), 0u) << where;
            // Runs all three phases by hand for 0.4 s of game time, since the driver does not tick
            // this runner. An entry left behind in a wait list would show up here as a resume or a
            // second destruction.
            for (int i = 0; i < 20; ++i) {
                driver.clock.BeginFrame(0.02f);
                driver.clock.BeginFixedStep();
                driver.clock.EndFixedStep();
                runner->TickAfterFixedStep(driver.clock);
                runner->Tick(driver.clock);
                runner->TickEndOfFrame(driver.clock);
            }
            runner->Stop(handle);
            runner->StopAll(&owner);
            EXPECT_EQ(counts.resumed, 0) << where;
            EXPECT_EQ(counts.destroyed, 1) << where;
            EXPECT_EQ(counts.childDestroyed, park == Park::Child ? 1 : 0) << where;
            EXPECT_EQ(otherDestroyed, how == How::StopEverything ? 1 : 0) << where;
        }
    }
}

TEST(RoutineRunner, StopAllStopsOnlyThatOwnersRoutines) {
    FrameDriver driver;
    int ownerA = 0, ownerB = 0;
    int destroyedA = 0, destroyedB = 0;
    driver.routines.Start(ForEver(&destroyedA), &ownerA);
    driver.routines.Start(ForEver(&destroyedA), &ownerA);
    RoutineHandle b = driver.routines.Start(ForEver(&destroyedB), &ownerB);
    EXPECT_EQ(driver.routines.CountFor(&ownerA), 2u);
    EXPECT_EQ(driver.routines.Count(), 3u);

    driver.routines.StopAll(&ownerA);
    EXPECT_EQ(destroyedA, 2);
    EXPECT_EQ(destroyedB, 0);
    EXPECT_EQ(driver.routines.CountFor(&ownerA), 0u);
    EXPECT_EQ(driver.routines.CountFor(&ownerB), 1u);
    driver.Frames(3, 0.02f);
    EXPECT_TRUE(driver.routines.IsRunning(b));
}

namespace {

// Stops whatever `target` names from inside, then keeps going to its next wait.
Routine Stopper(RoutineRunner& runner, const RoutineHandle& target, const void* owner, Trace& trace,
                int* destroyed) {
    DestructionCounter local(destroyed);
    co_await NextFrame();
    // With an owner given, `target` serves only for the IsRunning check below.
    if (owner)
        runner.StopAll(owner);
    else
        runner.Stop(target);
    // The routine still executes after being stopped, as its frame cannot be destroyed under its
    // own running code, yet IsRunning already says no.
    trace.push_back(std::string("after stop, running: ") + (runner.IsRunning(target) ? "yes" : "no"));
    co_await NextFrame();
    trace.push_back("resumed after stopping itself");
}

}  // namespace

TEST(RoutineRunner, RoutineMayStopItselfWhileRunning) {
    FrameDriver driver;
    Trace trace;
    int destroyed = 0;
    RoutineHandle self;
    // `self` is still empty when Stopper is called. Stopper keeps a reference and reads it after
    // its first wait, by which time this assignment has happened.
    self = driver.routines.Start(Stopper(driver.routines, self, nullptr, trace, &destroyed), nullptr);
    driver.Frame(0.02f);
    // The stop takes effect at its next wait: the frame goes once it is off the stack.
    EXPECT_EQ(trace, (Trace{"after stop, running: no"}));
    EXPECT_EQ(destroyed, 1);
    driver.Frames(3, 0.02f);
    EXPECT_EQ(trace.size(), 1u);
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(driver.routines.Count(), 0u);
}

// The stopper resumes between two siblings: one has already resumed in this frame and is parked
// again, the other is still due. Both must go.
TEST(RoutineRunner, RoutineMayStopAllOfItsOwnerIncludingItself) {
    FrameDriver driver;
    Trace trace;
    int owner = 0;
    int destroyed = 0;
    int siblingsDestroyed = 0;
    RoutineHandle self;
    driver.routines.Start(ForEver(&siblingsDestroyed), &owner);  // resumes before the stopper
    self = driver.routines.Start(Stopper(driver.routines, self, &owner, trace, &destroyed), &owner);
    RoutineHandle later = driver.routines.Start(ForEver(&siblingsDestroyed), &owner);
    driver.Frame(0.02f);
    EXPECT_EQ(siblingsDestroyed, 2);
    EXPECT_EQ(destroyed, 1);
    EXPECT_FALSE(driver.routines.IsRunning(later));
    EXPECT_EQ(driver.routines.CountFor(&owner), 0u);
    EXPECT_EQ(trace, (Trace{"after stop, running: no"}));
}

namespace {

Routine CountResumes(int* resumes, int* destroyed) {
    DestructionCounter local(destroyed);
    for (;;) {
        co_await NextFrame();
        ++*resumes;
    }
}

Routine StopOtherThenWait(RoutineRunner& runner, const RoutineHandle& other) {
    for (;;) {
        co_await NextFrame();
        runner.Stop(other);
    }
}

}  // namespace

// The stopper is started first and so resumes first, which means the victim is stopped while it is
// already due in the running phase. A phase that worked through a list fixed at its start would
// still resume it.
TEST(RoutineRunner, RoutineStoppedByAnEarlierOneInTheSamePhaseDoesNotResume) {
    FrameDriver driver;
    RoutineHandle victim;
    int resumes = 0, destroyed = 0;
    driver.routines.Start(StopOtherThenWait(driver.routines, victim), nullptr);
    victim = driver.routines.Start(CountResumes(&resumes, &destroyed), nullptr);
    driver.Frame(0.02f);
    EXPECT_EQ(resumes, 0);
    EXPECT_EQ(destroyed, 1);
}

namespace {

// Runs under its parent's owner, so StopAll(owner) stops both the parent and this routine in
// mid-run. This frame has to last until the next wait, since it still writes to `trace` after the
// call.
Routine ChildThatStopsItsParent(RoutineRunner& runner, const void* owner, Trace& trace, int* destroyed) {
    DestructionCounter local(destroyed);
    co_await NextFrame();
    runner.StopAll(owner);
    trace.push_back("child stopped the family");
    co_await NextFrame();
    trace.push_back("child resumed");
}

Routine ParentOf(Routine child, Trace& trace, int* destroyed) {
    DestructionCounter local(destroyed);
    co_await child;
    trace.push_back("parent resumed");
}

}  // namespace

TEST(RoutineRunner, ChildMayStopItsParent) {
    FrameDriver driver;
    Trace trace;
    int owner = 0;
    int parentDestroyed = 0, childDestroyed = 0;
    driver.routines.Start(ParentOf(ChildThatStopsItsParent(driver.routines, &owner, trace, &childDestroyed),
                                   trace, &parentDestroyed),
                          &owner);
    driver.Frames(3, 0.02f);
    EXPECT_EQ(trace, (Trace{"child stopped the family"}));
    EXPECT_EQ(parentDestroyed, 1);
    EXPECT_EQ(childDestroyed, 1);
    EXPECT_EQ(driver.routines.Count(), 0u);
}

namespace {

// The token only counts how many frames hold a copy.
Routine Holds([[maybe_unused]] std::shared_ptr<int> token, int* ran) {
    // Counted before the first wait, so 0 means that the body never began.
    ++*ran;
    co_await NextFrame();
}

Routine StopsItselfThenAwaitsAChild(RoutineRunner& runner, const RoutineHandle& self,
                                    std::shared_ptr<int> token, int* childRan) {
    co_await NextFrame();
    // From here on the routine is only finishing its turn. The call to Holds still creates a child
    // frame, which has to be destroyed without having been started.
    runner.Stop(self);
    co_await Holds(token, childRan);
}

}  // namespace

TEST(RoutineRunner, ChildAwaitedAfterItsParentWasStoppedNeverStarts) {
    FrameDriver driver;
    auto token = std::make_shared<int>(0);
    int childRan = 0;
    RoutineHandle self;
    self =
        driver.routines.Start(StopsItselfThenAwaitsAChild(driver.routines, self, token, &childRan), nullptr);
    driver.Frame(0.02f);
    EXPECT_EQ(childRan, 0);
    // The test holds one reference; the parent and child frames held one each.
    EXPECT_EQ(token.use_count(), 1) << "both frames are gone, with their copies of the token";
    EXPECT_EQ(driver.routines.Count(), 0u);
}

TEST(Routine, DroppedUnstartedRoutineIsDestroyedWithoutRunning) {
    auto token = std::make_shared<int>(0);
    int ran = 0;
    {
        // Calling the coroutine copies its parameters into the frame at once, so the count is 2
        // although none of the body has run.
        Routine routine = Holds(token, &ran);
        EXPECT_EQ(token.use_count(), 2);
        // The move empties `routine`, so only `moved` destroys the frame when the block ends.
        Routine moved = std::move(routine);
        EXPECT_FALSE(bool(routine));
        EXPECT_TRUE(bool(moved));
    }
    EXPECT_EQ(ran, 0);
    EXPECT_EQ(token.use_count(), 1);
}

namespace {

Routine StartsOthers(RoutineRunner& runner, Trace& trace, FrameDriver& driver) {
    co_await NextFrame();
    trace.push_back("starter " + std::to_string(driver.frame));
    // The lambdas take references as parameters instead of capturing them. A coroutine lambda's
    // captures live in the closure object, which is gone at the end of this statement, while
    // parameters are kept in the frame.
    runner.Start(
        [](Trace& t, FrameDriver& d) -> Routine {
            co_await NextFrame();
            t.push_back("next frame " + std::to_string(d.frame));
        }(trace, driver),
        nullptr);
    runner.Start(
        [](Trace& t, FrameDriver& d) -> Routine {
            co_await WaitForSeconds(0.0001f);
            t.push_back("tiny wait " + std::to_string(d.frame));
        }(trace, driver),
        nullptr);
    runner.Start(
        [](Trace& t, FrameDriver& d) -> Routine {
            // True from the outset, yet the routine must not go on within the phase that started
            // it.
            co_await WaitUntil([] { return true; });
            t.push_back("condition " + std::to_string(d.frame));
        }(trace, driver),
        nullptr);
}

}  // namespace

TEST(RoutineRunner, RoutinesStartedDuringAPhaseResumeInTheNextFrame) {
    FrameDriver driver;
    Trace trace;
    driver.routines.Start(StartsOthers(driver.routines, trace, driver), nullptr);
    driver.Frame(0.02f);
    EXPECT_EQ(trace, (Trace{"starter 1"}));
    driver.Frame(0.02f);
    EXPECT_EQ(trace, (Trace{"starter 1", "next frame 2", "tiny wait 2", "condition 2"}));
}

namespace {

enum class Throw { AtOnce, AfterAWait, InAChild, InACondition, NotAnException };

// AtOnce throws inside Start, before any wait; the other kinds fail once a frame has passed.
// InAChild is not passed in here: the test wraps AfterAWait in a parent instead.
Routine Thrower(Throw where, int* destroyed) {
    DestructionCounter local(destroyed);
    if (where == Throw::AtOnce) throw std::runtime_error("boom");
    co_await NextFrame();
    if (where == Throw::NotAnException) throw 42;
    if (where == Throw::InACondition) co_await WaitUntil([]() -> bool { throw std::runtime_error("boom"); });
    // AfterAWait ends here. InACondition must not get this far: a routine resumed after its
    // condition threw would log the same message a second time, and the test allows one.
    throw std::runtime_error("boom");
}

// A child's exception ends the child and does not reach the parent awaiting it, which goes on in
// the same frame.
Routine ParentOfThrower(Throw where, int* destroyed, Trace& trace, FrameDriver& driver) {
    co_await Thrower(where, destroyed);
    trace.push_back("parent goes on " + std::to_string(driver.frame));
}

size_t Occurrences(const std::string& text, const std::string& part) {
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

}  // namespace

TEST(RoutineRunner, ExceptionIsLoggedOnceAndEndsOnlyThatRoutine) {
    struct Case {
        Throw where;
        const char* line;
        Trace trace;
    } cases[] = {
        {Throw::AtOnce, "[error] a routine threw: boom", {}},
        {Throw::AfterAWait, "[error] a routine threw: boom", {}},
        {Throw::InACondition, "[error] a routine threw: boom", {}},
        {Throw::NotAnException, "[error] a routine threw something that is not a std::exception", {}},
        {Throw::InAChild, "[error] a routine threw: boom", {"parent goes on 1"}},
    };
    for (const Case& c : cases) {
        FrameDriver driver;
        Trace trace;
        int destroyed = 0, bystanderResumes = 0, bystanderDestroyed = 0;
        driver.routines.Start(CountResumes(&bystanderResumes, &bystanderDestroyed), nullptr);
        // Opened before Start, because AtOnce throws during that call.
        LogCapture log;
        if (c.where == Throw::InAChild)
            driver.routines.Start(ParentOfThrower(Throw::AfterAWait, &destroyed, trace, driver), nullptr);
        else
            driver.routines.Start(Thrower(c.where, &destroyed), nullptr);
        driver.Frames(3, 0.02f);
        std::string text = log.Text();
        EXPECT_EQ(Occurrences(text, "[error]"), 1u) << text;
        EXPECT_NE(text.find(c.line), std::string::npos) << text;
        EXPECT_EQ(destroyed, 1) << c.line;
        EXPECT_EQ(trace, c.trace);
        EXPECT_EQ(driver.routines.Count(), 1u) << "only the bystander is left";
        EXPECT_EQ(bystanderResumes, 3);
    }
}

namespace {

Routine AwaitsEmpty(Trace& trace) {
    Routine empty;
    // An empty Routine is reported and passed over without a wait, so the test finds this message
    // and the one about the condition right after Start.
    co_await empty;
    trace.push_back("went on after an empty routine");
    co_await WaitUntil(nullptr);
    trace.push_back("went on after an empty condition");
}

Routine AwaitsItself(const RoutineHandle& self, Trace& trace) {
    co_await NextFrame();
    // A routine waiting for its own end could never resume, so the wait is reported and given up.
    co_await self;
    trace.push_back("went on after waiting for itself");
}

Routine TicksItsRunner(RoutineRunner& runner, const Clock& clock, int* resumes) {
    for (;;) {
        co_await NextFrame();
        ++*resumes;
        // Nested inside the outer Tick. It must return without resuming anything, or routines
        // would run again in the middle of a phase.
        runner.Tick(clock);
    }
}

}  // namespace

// Each block opens its own LogCapture, so a message is tied to the step that caused it.
TEST(RoutineRunner, MisuseIsReportedAndTheRoutineGoesOn) {
    FrameDriver driver;
    Trace trace;
    {
        LogCapture log;
        RoutineHandle none = driver.routines.Start(Routine(), nullptr);
        EXPECT_FALSE(bool(none));
        EXPECT_NE(log.Text().find("Start was given an empty Routine"), std::string::npos);
    }
    {
        LogCapture log;
        driver.routines.Start(AwaitsEmpty(trace), nullptr);
        std::string text = log.Text();
        EXPECT_NE(text.find("awaited an empty Routine"), std::string::npos) << text;
        EXPECT_NE(text.find("given an empty condition"), std::string::npos) << text;
    }
    {
        LogCapture log;
        RoutineHandle self;
        self = driver.routines.Start(AwaitsItself(self, trace), nullptr);
        driver.Frame(0.02f);
        EXPECT_NE(log.Text().find("waited for its own handle"), std::string::npos);
    }
    EXPECT_EQ(trace, (Trace{"went on after an empty routine", "went on after an empty condition",
                            "went on after waiting for itself"}));
    {
        int resumes = 0;
        LogCapture log;
        driver.routines.Start(TicksItsRunner(driver.routines, driver.clock, &resumes), nullptr);
        driver.Frames(2, 0.02f);
        EXPECT_EQ(resumes, 2) << "the inner Tick resumed nothing";
        EXPECT_NE(log.Text().find("a routine cannot tick its own runner"), std::string::npos);
    }
}

namespace {

// A local whose destructor starts another routine, as a component's cleanup might.
struct StartsOnDestruction {
    RoutineRunner& runner;
    int* destroyed;
    // Calls Start while the runner is in the middle of destroying a frame, so the runner has to
    // accept new routines at that point.
    ~StartsOnDestruction() { runner.Start(ForEver(destroyed), nullptr); }
};

Routine LeavesWork(RoutineRunner& runner, int* destroyed) {
    StartsOnDestruction cleanup{runner, destroyed};
    for (;;) co_await NextFrame();
}

}  // namespace

// A single pass over the routines known at the start would leave the new ForEver alive, with a
// Count of 1 and `destroyed` at 0. Stopping has to go on until none is left.
TEST(RoutineRunner, StopEverythingAlsoStopsWhatStoppingStarted) {
    FrameDriver driver;
    int destroyed = 0;
    driver.routines.Start(LeavesWork(driver.routines, &destroyed), nullptr);
    driver.routines.StopEverything();
    EXPECT_EQ(driver.routines.Count(), 0u);
    EXPECT_EQ(destroyed, 1) << "the routine started by the destructor was stopped too";
}

namespace {

Routine WaitsAndNotes(float seconds, int* resumes) {
    co_await WaitForSeconds(seconds);
    ++*resumes;
}

}  // namespace

TEST(RoutineRunner, StoppingManyTimedWaitsKeepsTheLiveOnes) {
    // Enough stopped long waits to make the timer heap sweep itself, more than once.
    FrameDriver driver;
    int live = 0, stoppedResumes = 0;
    // Waits of 1.0 to 1.499 s. The 20 rounds below take 0.4 s, so none has ended by the first
    // check; 60 more frames bring the time to 1.6 s, past them all.
    for (int i = 0; i < 500; ++i) driver.routines.Start(WaitsAndNotes(1.0f + 0.001f * i, &live), nullptr);
    for (int round = 0; round < 20; ++round) {
        std::vector<RoutineHandle> doomed;
        // 10,000 waits over all rounds, none of which could come due by itself within 1.6 s. A
        // resume here would mean that a wrong entry was woken.
        for (int i = 0; i < 500; ++i)
            doomed.push_back(driver.routines.Start(WaitsAndNotes(100, &stoppedResumes), nullptr));
        for (RoutineHandle handle : doomed) driver.routines.Stop(handle);
        driver.Frame(0.02f);
    }
    EXPECT_EQ(live, 0);
    driver.Frames(60, 0.02f);
    EXPECT_EQ(live, 500);
    EXPECT_EQ(stoppedResumes, 0);
    EXPECT_EQ(driver.routines.Count(), 0u);
}

TEST(RoutineRunner, WithoutItsOwnClockWaitsMeasureTheCurrentClock) {
    Clock clock;
    Clock* previous = Clock::Current();
    Clock::SetCurrent(&clock);
    RoutineRunner runner;
    int resumes = 0;
    // Moves the clock to 1.0 s first to expose a wait counted from 0: that would be due at 0.5 and
    // end in the first tick. The right due time is 1.5, reached in the fifth.
    for (int i = 0; i < 10; ++i) clock.BeginFrame(0.1f);
    runner.Start(WaitsAndNotes(0.5f, &resumes), nullptr);  // from 1.0 s on the current clock
    for (int i = 0; i < 4; ++i) {
        clock.BeginFrame(0.1f);
        runner.Tick(clock);
    }
    EXPECT_EQ(resumes, 0);
    clock.BeginFrame(0.1f);
    runner.Tick(clock);
    EXPECT_EQ(resumes, 1);

    Clock::SetCurrent(nullptr);
    LogCapture log;
    runner.Start(WaitsAndNotes(5, &resumes), nullptr);
    EXPECT_NE(log.Text().find("its runner has no clock"), std::string::npos);
    // The clock has not moved since the previous tick, so this resume owes nothing to elapsed
    // time.
    runner.Tick(clock);
    EXPECT_EQ(resumes, 2) << "with no clock at all the wait lasts one frame";
    Clock::SetCurrent(previous);
}
