/*
 * Drives an Animator through its public calls: parameters are set, frames are run, and the current
 * state and its normalized time are read back. An AnimWorld supplies the engine and a scratch
 * asset folder, and the behaviour tests take from it an animator playing StickmanController.
 * Setters change a value at once, but transitions wait for Engine::Frame, so a test sets values,
 * runs a frame and then looks. The later tests cover what is refused: unknown names, a missing
 * controller, broken controller files, and a template naming a controller that does not exist.
 */
#include <gtest/gtest.h>

#include "AnimWorld.h"
#include "platform/time/Time.h"

// No frame runs here, so no transition can use up a trigger between its being set and read.
TEST(Animator, ParametersReadBackWhatWasSet) {
    AnimWorld world;
    Animator& a = world.MakeAnimator("Stickman", StickmanController);
    // Defaults from the controller.
    EXPECT_EQ(a.GetInteger("State"), 0);
    EXPECT_FLOAT_EQ(a.GetFloat("Speed"), 1);
    EXPECT_FALSE(a.GetBool("tiao"));
    // GetBool reads triggers too: true while the trigger is set and waiting.
    EXPECT_FALSE(a.GetBool("Wave"));
    struct Case {
        const char* name;
        std::function<void()> set;
        std::function<bool()> reads;
    };
    const Case cases[] = {
        {"int", [&] { a.SetInteger("State", 6); }, [&] { return a.GetInteger("State") == 6; }},
        {"float", [&] { a.SetFloat("Speed", 0.25f); }, [&] { return a.GetFloat("Speed") == 0.25f; }},
        {"bool", [&] { a.SetBool("tiao", true); }, [&] { return a.GetBool("tiao"); }},
        {"trigger", [&] { a.SetTrigger("Wave"); }, [&] { return a.GetBool("Wave"); }},
        {"reset trigger", [&] { a.ResetTrigger("Wave"); }, [&] { return !a.GetBool("Wave"); }},
    };
    // The order of the table matters: all cases share one animator, and "reset trigger" proves
    // something only because the case before it left Wave set.
    for (const Case& c : cases) {
        c.set();
        EXPECT_TRUE(c.reads()) << c.name;
    }
    EXPECT_TRUE(a.HasParameter("State"));
    // Parameter names are case-sensitive.
    EXPECT_FALSE(a.HasParameter("state"));
}

TEST(Animator, ParametersDriveTheStates) {
    AnimWorld world;
    Animator& a = world.MakeAnimator("Stickman", StickmanController);
    EXPECT_EQ(a.CurrentStateName(), "Idle");
    // The transition to Run also needs Speed above 0.5, which the controller's default of 1
    // already meets.
    a.SetInteger("State", 3);
    EXPECT_EQ(a.CurrentStateName(), "Idle") << "transitions happen in the frame's animation phase";
    world.engine.Frame(0.02f);
    EXPECT_EQ(a.CurrentStateName(), "Run");
    world.engine.Frame(0.02f);
    EXPECT_EQ(a.CurrentStateName(), "Run") << "an any-state transition does not restart its own state";
    // The frame that enters Run adds no time to it. Only the second frame counts, 0.02 s of a 0.5
    // s state, so the normalized time is 0.04; a restart would have put it back to 0.
    EXPECT_NEAR(a.NormalizedTime(), 0.02f / 0.5f, 1e-5f);
    a.SetFloat("Speed", 0);
    a.SetInteger("State", 1);
    world.engine.Frame(0.02f);
    EXPECT_EQ(a.CurrentStateName(), "Dead");
    a.SetInteger("State", 3);  // Speed 0 fails the second condition
    world.engine.Frame(0.02f);
    EXPECT_EQ(a.CurrentStateName(), "Dead");
}

TEST(Animator, ATriggerIsUsedUpByTheTransitionThatTestsIt) {
    AnimWorld world;
    Animator& a = world.MakeAnimator("Stickman", StickmanController);
    a.SetTrigger("Hit");
    world.engine.Frame(0.02f);
    EXPECT_EQ(a.CurrentStateName(), "Flinch");
    EXPECT_FALSE(a.GetBool("Hit")) << "consumed by the transition";
    // Flinch starts at 0 in the frame that entered it, so it takes ten more frames of 0.02 s to
    // reach its 0.2 s length and meet the exit time of 1.
    for (int i = 0; i < 10; ++i) world.engine.Frame(0.02f);  // 0.2 s: the flinch plays out
    EXPECT_EQ(a.CurrentStateName(), "Idle");
    // Set where no transition tests it: it waits until one does, or until reset.
    a.SetInteger("State", 3);
    // This frame moves Idle to Run before Hit is set. Hit is tested only on the way out of Idle,
    // so it has to stay set while Run plays.
    world.engine.Frame(0.02f);
    a.SetTrigger("Hit");
    for (int i = 0; i < 5; ++i) world.engine.Frame(0.02f);
    EXPECT_EQ(a.CurrentStateName(), "Run");
    EXPECT_TRUE(a.GetBool("Hit"));
    a.SetTrigger("Wave");  // no transition tests Wave at all
    world.engine.Frame(0.02f);
    EXPECT_TRUE(a.GetBool("Wave"));
    a.ResetTrigger("Wave");
    EXPECT_FALSE(a.GetBool("Wave"));
}

TEST(Animator, ExitTimeWaitsForTheStateToPlayOut) {
    AnimWorld world;
    Animator& a = world.MakeAnimator("Stickman", StickmanController);
    a.SetBool("tiao", true);
    world.engine.Frame(0.02f);
    ASSERT_EQ(a.CurrentStateName(), "Jump");
    // Cleared while still in the air: left true, it would satisfy Idle's transition and start
    // another jump after landing.
    a.SetBool("tiao", false);
    for (int i = 0; i < 19; ++i) world.engine.Frame(0.02f);  // 0.38 s of a 0.4 s jump
    EXPECT_EQ(a.CurrentStateName(), "Jump");
    // The entering frame again counts for nothing: 19 * 0.02 = 0.38 s, and 0.38 / 0.4 = 0.95.
    EXPECT_NEAR(a.NormalizedTime(), 0.95f, 1e-4f);
    // Slightly longer than the 0.02 s that remain, so the total of 0.401 s is past the end and the
    // check does not hang on how the float sums round.
    world.engine.Frame(0.021f);
    EXPECT_EQ(a.CurrentStateName(), "Idle");
}

// One animator goes through three clocks in turn, each step starting from the time the step before
// left behind.
TEST(Animator, TimeFollowsSpeedAndTheTimeScale) {
    AnimWorld world;
    Animator& a = world.MakeAnimator("Stickman", StickmanController);
    a.speed = 2;
    world.engine.Frame(0.1f);
    // 0.1 s at speed 2 is 0.2 s of a 1 s state.
    EXPECT_NEAR(a.NormalizedTime(), 0.2f, 1e-5f);  // Idle is 1 s long
    Time::SetTimeScale(0);
    world.engine.Frame(0.1f);
    EXPECT_NEAR(a.NormalizedTime(), 0.2f, 1e-5f) << "stalls with the game";
    a.unscaledTime = true;
    world.engine.Frame(0.1f);
    // The step is 0.1 s * 2 on top of 0.2. The frame that passed while the time scale was 0 is not
    // made up for, or this would read 0.6.
    EXPECT_NEAR(a.NormalizedTime(), 0.4f, 1e-5f);
    // Play acts at once, with no frame needed. Its second argument is a normalized time: 0.5 of
    // Run's 0.5 s length is 0.25 s in.
    a.Play("Run", 0.5f);
    EXPECT_EQ(a.CurrentStateName(), "Run");
    EXPECT_FLOAT_EQ(a.NormalizedTime(), 0.5f);
    EXPECT_FLOAT_EQ(a.CurrentStateLength(), 0.5f);
}

TEST(Animator, UnknownNamesAreOneWarningEachAndChangeNothing) {
    AnimWorld world;
    Animator& a = world.MakeAnimator("Stickman", StickmanController);
    Animator& b = world.MakeAnimator("Stickman", StickmanController);
    // Starts after both animators exist, so the line count below covers only the calls in the
    // loop.
    LogCapture log;
    for (int frame = 0; frame < 3; ++frame) {
        a.SetInteger("Stat", 3);  // a typo
        b.SetInteger("Stat", 3);  // the same typo on another stickman
        a.SetFloat("State", 2);   // the wrong type
        EXPECT_EQ(a.GetInteger("Nope"), 0);
        a.Play("Fly");
        world.engine.Frame(0.02f);
    }
    std::string said = log.Text();
    // Three frames of five calls make 15 refusals but four lines: int "Stat", float "State", int
    // "Nope" and Play("Fly"). The two animators play the same controller, so their shared typo
    // counts once.
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 4) << said;
    EXPECT_NE(said.find("int parameter \"Stat\" ignored: controller Anim/Stickman has no such parameter"),
              std::string::npos)
        << said;
    EXPECT_NE(said.find("float parameter \"State\" ignored: it is a int parameter"), std::string::npos)
        << said;
    EXPECT_NE(said.find("Play(\"Fly\") ignored"), std::string::npos) << said;
    // The refused SetFloat was not converted to the int parameter: State keeps its default of 0.
    EXPECT_EQ(a.GetInteger("State"), 0);
    EXPECT_EQ(a.CurrentStateName(), "Idle");
}

TEST(Animator, WithoutAControllerEverythingIsIgnored) {
    AnimWorld world;
    auto& a = world.engine.GetScene().CreateObject("Bare").AddComponent<Animator>();
    LogCapture log;
    a.SetInteger("State", 2);
    a.SetInteger("State", 2);
    EXPECT_EQ(a.GetInteger("State"), 0);
    world.engine.Frame(0.02f);
    EXPECT_EQ(a.CurrentStateName(), "");
    std::string said = log.Text();
    EXPECT_NE(said.find("the animator has no controller"), std::string::npos) << said;
    // Two sets and one read of "State" share a single line, and neither running a frame nor asking
    // for the state name adds another.
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << "once for the name, set or read: " << said;
}

TEST(Animator, BadControllerFilesAreOneClearError) {
    struct Case {
        const char* json;
        const char* error;
    };
    // Each expected text is a fragment of the message. Positions in it count from 0, so a
    // duplicate name is reported at the second of the two states, states[1]. An int needs a
    // comparison in "when", while a bool takes its bare name and refuses ">".
    const Case cases[] = {
        {R"({"parameters": {"State": "integer"}})", "parameters.State: expected \"float\", \"int\""},
        {R"({"states": [{"name": "A"}, {"name": "A"}]})", "states[1]: a second state named \"A\""},
        {R"({"states": [{"name": "A", "length": 0}]})", "states[0].length: expected seconds above 0"},
        {R"({"states": [{"name": "A"}], "entry": "B"})", "entry: no state \"B\""},
        {R"({"states": [{"name": "A"}], "transitions": [{"from": "A", "to": "C", "exitTime": 1}]})",
         "transitions[0].to: no state \"C\""},
        {R"({"states": [{"name": "A"}], "transitions": [{"from": "A", "to": "A"}]})",
         "a transition needs a \"when\" or an \"exitTime\""},
        {R"({"parameters": {"n": "int"}, "states": [{"name": "A"}], "transitions": [{"from": "*", "to": "A", "when": ["n"]}]})",
         "\"n\" needs a comparison: n is a int"},
        {R"({"parameters": {"f": "bool"}, "states": [{"name": "A"}], "transitions": [{"from": "*", "to": "A", "when": ["f > 1"]}]})",
         "\">\" cannot test f, a bool parameter"},
        {R"({"parameters": {"n": "int"}, "states": [{"name": "A"}], "transitions": [{"from": "*", "to": "A", "when": ["n == three"]}]})",
         "\"three\" is not a number"},
        {R"({"parameters": {"n": "int"}, "states": [{"name": "A"}], "transitions": [{"from": "*", "to": "A", "when": ["m == 1"]}]})",
         "when[0]: no parameter \"m\""},
        {R"({"state": []})", "unknown key \"state\""},
    };
    for (const Case& c : cases) {
        // Every case writes the same path, Anim/Bad, so each gets a world with a folder of its
        // own.
        AnimWorld world;
        world.Write("Anim/Bad.controller", c.json);
        AnimatorControllerRef ref;
        std::string error;
        EXPECT_FALSE(ref.Assign("Anim/Bad", error)) << c.json;
        EXPECT_NE(error.find(c.error), std::string::npos) << c.json << "\n gave: " << error;
        // Besides the reason, the message has to name the file with its extension, so that whoever
        // edits the asset can find it.
        EXPECT_NE(error.find("Anim/Bad.controller"), std::string::npos) << error;
    }
    AnimWorld world;
    AnimatorControllerRef missing;
    std::string error;
    // A file that does not exist gets a different message, giving the resource path as it was
    // asked for.
    EXPECT_FALSE(missing.Assign("Anim/Missing", error));
    EXPECT_NE(error.find("no animator controller \"Anim/Missing\""), std::string::npos) << error;
}

TEST(Animator, TemplatesNameTheController) {
    AnimWorld world;
    world.Write("Velkarn/Anim/Enemy.controller",
                R"({"parameters": {"State": "int"}, "states": [{"name": "Idle"}]})");
    // The template refers to the controller by resource path, without the extension, so the
    // controller file has to be in the folder before Instantiate runs.
    world.Write(
        "Velkarn/Enemy.json",
        R"({"components": [{"type": "Animator", "controller": "Velkarn/Anim/Enemy", "speed": 1.5}]})");
    GameObject* enemy = Instantiate("Velkarn/Enemy");
    ASSERT_NE(enemy, nullptr) << Resources::LastError();
    auto* animator = enemy->GetComponent<Animator>();
    ASSERT_NE(animator, nullptr);
    EXPECT_EQ(animator->controller.Path(), "Velkarn/Anim/Enemy");
    EXPECT_FLOAT_EQ(animator->speed, 1.5f);
    animator->SetInteger("State", 2);
    EXPECT_EQ(animator->GetInteger("State"), 2);
    world.Write("Velkarn/Typo.json",
                R"({"components": [{"type": "Animator", "controller": "Velkarn/Anim/Enemi"}]})");
    LogCapture quiet;
    // A bad reference inside a component fails the whole template: Load gives null, and LastError
    // carries the controller's own message.
    EXPECT_EQ(Resources::Load("Velkarn/Typo"), nullptr);
    EXPECT_NE(Resources::LastError().find("no animator controller \"Velkarn/Anim/Enemi\""), std::string::npos)
        << Resources::LastError();
}
