/*
 * Checks that calls scheduled by name are found by the text of the name, even when the string
 * passed in no longer exists. Names are looked up in the behaviour's method table when the call is
 * scheduled; the run itself comes in a later frame, once the delay has passed.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/core/Core.h"
#include "platform/log/Log.h"

namespace {

// Both names lead to the same method, so one counter serves every case.
struct Pinged : Behaviour {
    int runs = 0;
    void Ping() { ++runs; }
    void DescribeMethods(MethodTable& m) override {
        m.Add("Ping", &Pinged::Ping);
        m.Add("PingAfterALongPause", &Pinged::Ping);  // past the short-string buffer
    }
};

// The caller's name is only viewed: a name built for the call and gone right after it
// must still find, run and cancel the call.
std::string Built(const char* name) {
    return std::string(name);
}

}  // namespace

TEST(Behaviour, InvokeByANameThatIsGoneAfterTheCall) {
    struct Case {
        const char* name;
        float repeatRate;
        int runsIn200ms;  // first due at 0.1 s
    };
    const Case cases[] = {{"Ping", 0, 1}, {"PingAfterALongPause", 0, 1}, {"PingAfterALongPause", 0.07f, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " every " + std::to_string(c.repeatRate));
        Engine engine;
        auto& unit = engine.GetScene().CreateObject("U").AddComponent<Pinged>();
        engine.Frame(0.02f);
        // A repeat rate of 0 means a single run.
        unit.InvokeRepeating(Built(c.name), 0.1f, c.repeatRate);
        EXPECT_TRUE(unit.IsInvoking(c.name));
        // Ten frames cover 0.2 s. Repeating every 0.07 s, the runs fall at 0.1 and 0.17 s; the
        // next, at 0.24 s, is too late to count.
        for (int i = 0; i < 10; ++i) engine.Frame(0.02f);
        EXPECT_EQ(unit.runs, c.runsIn200ms);
        // For the single calls nothing is pending by now, so cancelling must also do no harm
        // there.
        unit.CancelInvoke(Built(c.name));
        EXPECT_FALSE(unit.IsInvoking(c.name));
        for (int i = 0; i < 10; ++i) engine.Frame(0.02f);
        EXPECT_EQ(unit.runs, c.runsIn200ms);
    }
}

TEST(Behaviour, InvokeOfAnUnknownNameSaysWhichAndRunsNothing) {
    Engine engine;
    auto& unit = engine.GetScene().CreateObject("U").AddComponent<Pinged>();
    LogCapture log;
    unit.Invoke(Built("PingThatWasNeverDescribed"), 0);
    EXPECT_NE(log.Text().find("Invoke of PingThatWasNeverDescribed on U"), std::string::npos);
    // Without a name this asks about any pending call; the unknown one must not have been queued.
    EXPECT_FALSE(unit.IsInvoking());
    engine.Frame(0.02f);
    EXPECT_EQ(unit.runs, 0);
}
