/*
 * Checks that the static Time functions read whichever Clock is set as current, and that they give
 * fixed fallback values when none is. Each test sets the current clock through a scoped object,
 * which keeps tests from affecting one another. During a fixed step the same functions report the
 * fixed time instead of the frame's.
 */
#include <gtest/gtest.h>

#include "platform/log/Log.h"
#include "platform/time/Time.h"

namespace {

// Makes `clock` the current one for the test and puts back whatever was there.
class CurrentClock {
public:
    explicit CurrentClock(Clock* clock) : _previous(Clock::Current()) { Clock::SetCurrent(clock); }
    ~CurrentClock() { Clock::SetCurrent(_previous); }

private:
    Clock* _previous;
};

}  // namespace

TEST(Time, FacadeReadsTheCurrentClock) {
    Clock clock;
    CurrentClock current(&clock);
    Time::SetTimeScale(0.5f);
    EXPECT_EQ(clock.TimeScale(), 0.5f);
    clock.BeginFrame(0.1f);
    clock.BeginFrame(0.1f);

    EXPECT_FLOAT_EQ(Time::DeltaTime(), 0.05f);
    EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), 0.1f);
    EXPECT_FLOAT_EQ(Time::GetTime(), 0.1f);
    EXPECT_FLOAT_EQ(Time::UnscaledTime(), 0.2f);
    EXPECT_FLOAT_EQ(Time::TimeScale(), 0.5f);
    EXPECT_EQ(Time::FrameCount(), 2);

    clock.BeginFixedStep();
    EXPECT_FLOAT_EQ(Time::DeltaTime(), Time::FixedDeltaTime());
    EXPECT_FLOAT_EQ(Time::GetTime(), float(clock.FixedTime()));
    // Without this difference the check above would also pass if Time ignored the fixed step.
    EXPECT_NE(Time::GetTime(), float(clock.GameTime()));
    clock.EndFixedStep();
    EXPECT_FLOAT_EQ(Time::GetTime(), 0.1f);
}

TEST(Time, WithoutAClockTimeStandsStill) {
    CurrentClock none(nullptr);
    EXPECT_EQ(Time::DeltaTime(), 0);
    EXPECT_EQ(Time::GetTime(), 0);
    EXPECT_EQ(Time::FrameCount(), 0);
    EXPECT_EQ(Time::TimeScale(), 1);
    EXPECT_FLOAT_EQ(Time::FixedDeltaTime(), Clock::DefaultFixedDeltaTime);
    LogCapture log;
    Time::SetTimeScale(0);
    EXPECT_NE(log.Text().find("no engine clock"), std::string::npos);
    // The call was reported in the log and dropped, so the scale is still 1.
    EXPECT_EQ(Time::TimeScale(), 1);
}
