/*
 * Checks what gates do to a crowd that runs through them and to their own number when bullets hit
 * them. A typical test starts a crowd near the origin, places a gate further along z, advances the
 * crowd or shoots the gate, then reads the crowd size, the gate's label and its height. Adding
 * gates also raise the shared flag LevelManger::IsLoad for about 2 s, and a number gate reached in
 * that time ignores the crowd, so gates placed in a row affect each other. Further tests cover
 * recruits, patrolling gates, carried objects, digit reading and the log lines of gates set up
 * wrongly.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "game/crowd/GateWorld.h"
#include "platform/log/Log.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/WorldText.h"

namespace {

const char* const AddGate = "Velkarn/Gate/TeammateAdd";
const char* const SubGate = "Velkarn/Gate/TeammateSub";
const char* const Recruit = "Velkarn/Gate/TeammateRecruit";

// Reads the text a player would see, from the gate's child named Label. The lookups are chained
// without null checks, so it suits only gates that have that child with a WorldText.
std::string LabelOf(GameObject& gate) {
    return gate.GetTransform().Find("Label")->GetGameObject().GetComponent<WorldText>()->GetText();
}

// Gives the path of the board's shared material, which tells the adding look from the subtracting
// one.
std::string BoardMaterial(GameObject& gate) {
    return gate.GetTransform()
        .Find("Board")
        ->GetGameObject()
        .GetComponent<MeshRenderer>()
        ->SharedMaterial()
        .Path();
}

class Gates : public GateWorld {};

// One pass through a number gate: the label carries the sign and the amount, and the sign also
// picks the prefab. With "-2.7" and a crowd of 4, the amount is cut to 2 and 2 stickmen remain.
struct PassCase {
    const char* label;
    int crowd;
    int after;
};

}  // namespace

TEST_F(Gates, CrowdPassingANumberGateGainsOrLosesItsWholeNumber) {
    const PassCase cases[] = {
        {"+5", 3, 8},   {"+5.9", 3, 8},                // the number is truncated
        {"+0", 4, 4},   {"-3", 5, 2},   {"-3", 2, 0},  // never below an empty crowd
        {"-2.7", 4, 2}, {"+1", 12, 13},                // a crowd wider than one ring passes too
    };
    for (const PassCase& c : cases) {
        SCOPED_TRACE(c.label + std::string(" with a crowd of ") + std::to_string(c.crowd));
        // Starting each case from a reloaded world keeps the last case's gate, crowd and lock out
        // of this one.
        Reload();
        StartCrowd(c.crowd);
        Frames(1);
        GameObject& gate = Gate(c.label[0] == '+' ? AddGate : SubGate, {0, 0, 4}, c.label);
        RunTo(6);
        // Deaths come one a frame, so a count taken right after the run could still be falling;
        // ten frames are enough for the largest loss here, three.
        Frames(10);
        EXPECT_EQ(CrowdSize(), c.after);
        EXPECT_FLOAT_EQ(gate.GetTransform().Position().y, -3) << "a used gate sinks under the road";
        EXPECT_FALSE(gate.GetComponent<BoxCollider>()->enabled) << "a number gate is used once";
        Frames(100);  // the dead have gone and the lock has cleared
        EXPECT_EQ(CrowdSize(), c.after) << "one pass, one change";
        EXPECT_FALSE(LevelManger::IsLoad);
    }
}

// Members 0 to 2 are the old crowd, and the batch is appended behind them at 3 to 6, in the list
// of stickmen as in the list of slots. The index ranges below rest on that order.
TEST_F(Gates, NewStickmenTakeTheNewSlotsAndWalkOntoThem) {
    StartCrowd(3);
    Frames(1);
    Gate(AddGate, {0, 0, 4}, "+4");
    RunTo(6);
    ASSERT_EQ(CrowdSize(), 7);
    ASSERT_EQ(formation->ObjList.size(), 7u) << "one new slot per new stickman";
    EXPECT_TRUE(LevelManger::IsLoad) << "the batch is still arriving";
    EXPECT_FALSE(game->IsAddEnd) << "set only while the batch is made";
    Frames(15);  // the 0.2 s walk onto the slots
    // Sets drop duplicates, so two stickmen sharing a slot would leave fewer than four seats, and
    // a repeated name would show up the same way.
    std::set<Transform*> seats;
    std::set<std::string> names;
    for (size_t i = 3; i < 7; ++i) {
        GameObject& stickman = *game->TeammateList[i];
        Transform* slot = stickman.GetTransform().Parent();
        ASSERT_NE(slot, nullptr);
        seats.insert(slot);
        names.insert(stickman.Name());
        // The search begins at the fourth slot, so a new stickman parented to one of the three old
        // slots fails here.
        EXPECT_NE(std::find(formation->ObjList.begin() + 3, formation->ObjList.end(), &slot->GetGameObject()),
                  formation->ObjList.end())
            << stickman.Name() << " sits on an old slot";
        EXPECT_LT(Vec3::Distance(stickman.GetTransform().Position(), slot->Position()), 1e-4f);
        EXPECT_EQ(stickman.GetComponent<PlayerManger>()->Follow.Get(), slot);
    }
    EXPECT_EQ(seats.size(), 4u) << "every new stickman has a slot of its own";
    EXPECT_EQ(names, (std::set<std::string>{"0", "1", "2", "3"}));
    // The first of the batch takes the newest slot.
    EXPECT_EQ(game->TeammateList[3]->GetTransform().Parent(), &formation->ObjList[6]->GetTransform());
}

// The subtracting gate comes first because it sets no lock. An adding gate in its place would
// still hold the lock when the crowd reached the second gate.
TEST_F(Gates, UseIsHeardAndFelt) {
    StartCrowd(2);
    GameObject& gate = Gate(SubGate, {0, 0, 4}, "-1");
    while (gate.GetTransform().Position().y > -3) RunTo(CrowdRoot().Position().z + 0.2f);
    EXPECT_TRUE(increase->IsPlaying());
    EXPECT_EQ(VibrationsAsked(), 1);
    game->IsCloseShock = true;
    Gate(AddGate, {0, 0, 8}, "+1");
    RunTo(10);
    EXPECT_EQ(VibrationsAsked(), 1) << "no vibration with the switch off";
}

// The loop stops on the frame of the first death, so the recorded sizes start at 5 rather than 6.
// Two more frames bring the crowd to 3, and the last sample shows that the killing ends there.
TEST_F(Gates, SubtractingGateKillsOneStickmanAFrameFromTheFront) {
    StartCrowd(6);
    Frames(1);
    // A copy of the list, since the gate removes members from the live one and the survivors must
    // be compared with their old places.
    std::vector<Ref<GameObject>> before = game->TeammateList;
    Gate(SubGate, {0, 0, 4}, "-3");
    while (CrowdSize() == 6) RunTo(CrowdRoot().Position().z + 0.2f);
    std::vector<int> sizes{CrowdSize()};
    for (int i = 0; i < 3; ++i) {
        Frames(1);
        sizes.push_back(CrowdSize());
    }
    EXPECT_EQ(sizes, (std::vector<int>{5, 4, 3, 3}));
    EXPECT_EQ(game->TeammateList, (std::vector<Ref<GameObject>>{before[3], before[4], before[5]}))
        << "the first of the list die";
    EXPECT_FALSE(LevelManger::IsLoad) << "a subtracting gate leaves the way open";
}

// The gate was balanced at 60 Hz, one death a frame; at 240 Hz they still come one each
// 60 Hz frame, four frames apart, so the crowd shrinks as fast as at 60 Hz.
TEST_F(Gates, SubtractingGateKillsOneStickmanEach60HzFrameAtAnyRate) {
    StartCrowd(6);
    Frames(1);
    Gate(SubGate, {0, 0, 4}, "-3");
    // The crowd is moved by hand in steps of 0.05 so that every frame lasts 1/240 s. The first
    // death falls on the contact frame, the second four frames later and the third after another
    // four, which gives the runs of four equal sizes below.
    while (CrowdSize() == 6) {
        Vector3 p = CrowdRoot().Position();
        CrowdRoot().SetPosition({p.x, p.y, p.z + 0.05f});
        Frames(1, 1 / 240.0f);
    }
    std::vector<int> sizes{CrowdSize()};
    for (int i = 0; i < 12; ++i) {
        Frames(1, 1 / 240.0f);
        sizes.push_back(CrowdSize());
    }
    EXPECT_EQ(sizes, (std::vector<int>{5, 5, 5, 5, 4, 4, 4, 4, 3, 3, 3, 3, 3}));
}

// The destroyed member still fills the first entry of the list but does not use up one of the
// three deaths. Members 1, 2 and 3 die, the stale entry goes too, and only member 4 is left.
TEST_F(Gates, SubtractingGatePassesOverMembersAlreadyGone) {
    StartCrowd(5);
    Frames(1);
    DestroyImmediate(*game->TeammateList[0]);  // gone without leaving the list
    Ref<GameObject> last = game->TeammateList[4];
    Gate(SubGate, {0, 0, 4}, "-3");
    RunTo(6);
    Frames(5);
    EXPECT_EQ(game->TeammateList, std::vector<Ref<GameObject>>{last}) << "three of the four left die";
}

// Follows one lock from start to end: 4 stickmen gain 2 at the first gate, which locks the second.
// Waiting out the lock is not enough, because the gate reacts to a stickman entering its trigger
// and not to one that is already inside.
TEST_F(Gates, LockedGateWaitsForAStickmanAfterTheLockClears) {
    StartCrowd(4);
    Frames(1);
    GameObject& first = Gate(AddGate, {-0, 0, 4}, "+2");
    GameObject& second = Gate(AddGate, {0, 0, 7}, "+3");
    RunTo(9);  // through both within 2 s
    EXPECT_EQ(CrowdSize(), 6) << "the second gate ignores the crowd while the batch arrives";
    EXPECT_TRUE(second.GetComponent<BoxCollider>()->enabled) << "it keeps its trigger";
    EXPECT_FLOAT_EQ(second.GetTransform().Position().y, 0);
    EXPECT_FLOAT_EQ(first.GetTransform().Position().y, -3);
    Frames(40);
    EXPECT_TRUE(LevelManger::IsLoad) << "held for 2 s";
    Frames(60);
    EXPECT_FALSE(LevelManger::IsLoad);
    EXPECT_EQ(CrowdSize(), 6) << "stickmen already inside do not enter again";
    // Back to a point between the gates, so the run enters the second one afresh. The first, at z
    // 4, is behind the crowd and already spent, so 6 can grow only by 3.
    Teleport({0, 0, 5});
    RunTo(9);
    EXPECT_EQ(CrowdSize(), 9) << "a stickman entering after the lock uses the gate";
}

namespace {
// One series of hits on a gate. The number is a magnitude without sign; numType holds the
// direction, 0 for adding and 1 for subtracting, so "-5" hit twice by 0.04 is expected as 4.9 with
// type 1.
struct HitCase {
    const char* label;
    float increment;
    int hits;
    float number;  // after the hits
    int numType;
    const char* shown;
};
}  // namespace

// Hits do not add a flat increment: when the hundredths left over get large enough, a hit rounds
// the number up to a full tenth. At 0.04 the steps alternate between 0.04 and 0.06, so five hits
// give 0.1 + 0.1 + 0.04 = 0.24. A subtracting gate takes the same steps downwards, and the hit
// that turns it into an adding gate leaves the number at zero.
TEST_F(Gates, BulletsMoveTheNumberInTheGameSteps) {
    const HitCase cases[] = {
        {"+0", 0.04f, 1, 0.04f, 0, "+0.0"},
        {"+0", 0.04f, 2, 0.1f, 0, "+0.1"},  // 0.04 then 0.06: 0.1 every two hits
        {"+0", 0.04f, 5, 0.24f, 0, "+0.2"},
        {"+5", 0.04f, 0, 5, 0, "+5"},
        {"+5", 0.04f, 10, 5.5f, 0, "+5.5"},
        {"-5", 0.04f, 2, 4.9f, 1, "-4.9"},
        {"-5", 0.04f, 3, 4.86f, 1, "-4.9"},
        {"-0.1", 0.04f, 1, 0.06f, 1, "-0.1"},
        {"-0.1", 0.04f, 2, 0, 0, "+0"},       // just below zero: an adding gate now
        {"-0.1", 0.04f, 4, 0.1f, 0, "+0.1"},  // and it grows from there
        {"+1", 0.12f, 1, 1.12f, 0, "+1.1"},
        {"+1", 0.12f, 3, 1.36f, 0, "+1.4"},  // 0.12 a hit while the remainder grows 0.02
        {"+1", 0.12f, 4, 1.5f, 0, "+1.5"},   // the fourth folds the remainder of 0.08
        {"-1", 0.12f, 1, 0.88f, 1, "-0.9"},
        {"-1", 0.12f, 4, 0.5f, 1, "-0.5"},  // the same fold, the other way
        // Landing exactly on zero it still subtracts, at "-0"; the next hit turns it adding.
        {"-1", 0.1f, 10, 0, 1, "-0"},
        {"-1", 0.1f, 11, 0, 0, "+0"},
        {"-1", 0.05f, 20, 0, 1, "-0"},
        {"-1", 0.05f, 21, 0, 0, "+0"},
        {"-2", 0.08f, 20, 0, 1, "-0"},  // 0.08 folds to a tenth a hit
        {"-2", 0.08f, 21, 0, 0, "+0"},
    };
    for (const HitCase& c : cases) {
        SCOPED_TRACE(c.label + std::string(" hit ") + std::to_string(c.hits) + " times by " +
                     std::to_string(c.increment));
        level->AttackNum = c.increment;
        GameObject& gate = Gate(c.label[0] == '+' ? AddGate : SubGate, {0, 0, 20}, c.label);
        // The gate needs a frame to start before it is shot.
        Frames(1);
        Shoot(gate, c.hits);
        Frames(1);
        AddTeammate& unit = *gate.GetComponent<AddTeammate>();
        // Compared with a tolerance because the number is a running sum of floats such as 0.04,
        // which have no exact binary form.
        EXPECT_NEAR(unit.GetStartLoadNum(), c.number, 1e-6f);
        EXPECT_EQ(unit.GetNumType(), c.numType);
        EXPECT_EQ(LabelOf(gate), c.shown);
        Destroy(gate);
    }
}

// The first shot leaves the number above zero, so the board must not change yet; the second brings
// it to zero and turns the gate into an adding one.
TEST_F(Gates, SubtractingGateShotPastZeroTakesTheAddingLook) {
    GameObject& gate = Gate(SubGate, {0, 0, 20}, "-0.1");
    Frames(1);
    EXPECT_EQ(BoardMaterial(gate), "Velkarn/Material/数字版红");
    Shoot(gate, 1);
    EXPECT_EQ(BoardMaterial(gate), "Velkarn/Material/数字版红");
    Shoot(gate, 1);
    EXPECT_EQ(BoardMaterial(gate), "Velkarn/Material/数字版");
    // Now it adds: shot up to one, the crowd gains one.
    level->AttackNum = 0.5f;
    // Two hits of 0.5 raise the number from 0 to 1. A smaller total would be truncated to 0 on the
    // pass and could not show that the gate now adds.
    Shoot(gate, 2);
    StartCrowd(2);
    Teleport({0, 0, 18});
    RunTo(22);
    EXPECT_EQ(CrowdSize(), 3);
}

// A lone collider stands in the recruit, so joining depends on its touch and not on a running
// crowd. It is tried on two layers, and both must work.
TEST_F(Gates, RecruitJoinsOnceAndIsGone) {
    for (int layer : {19, 8}) {
        SCOPED_TRACE("touched on layer " + std::to_string(layer));
        Reload();
        StartCrowd(2);
        LevelManger::IsLoad = true;  // recruits do not wait for other batches
        // Held as a Ref because the recruit is destroyed during the test, and the Ref then tests
        // false.
        Ref<GameObject> recruit = Gate(Recruit, {0, 0, 4});
        GameObject& toucher = Create("Toucher");
        toucher.SetLayer(layer);
        toucher.AddComponent<BoxCollider>().size = {0.4f, 1.6f, 0.4f};
        toucher.AddComponent<Rigidbody>().isKinematic = true;
        toucher.GetTransform().SetPosition({0, 1, 4});
        Frames(2);
        EXPECT_EQ(CrowdSize(), 3);
        EXPECT_FALSE(recruit) << "the recruit went with its stickman";
        EXPECT_TRUE(increase->IsPlaying());
        EXPECT_TRUE(LevelManger::IsLoad) << "untouched by a recruit";
        LevelManger::IsLoad = false;
        // The crowd now runs over the spot where the recruit stood, and the size must stay at 3: a
        // recruit counts once.
        RunTo(6);
        Frames(120);
        EXPECT_EQ(CrowdSize(), 3);
        Destroy(toucher);
    }
}

// Both gate kinds patrol in the same way but keep IsMove and MovePos in different components, so
// the test looks for AddTeammate first and otherwise uses AddTeammateGold.
TEST_F(Gates, CrowdPassingAPatrollingGateStopsIt) {
    GameObject& left = Create("Left");
    left.GetTransform().SetPosition({-2, 0, 4});
    GameObject& right = Create("Right");
    right.GetTransform().SetPosition({2, 0, 4});
    for (const char* path : {AddGate, "Velkarn/Gate/TeammateGold"}) {
        SCOPED_TRACE(path);
        GameObject& gate = Gate(path, {0, 0, 4});
        std::vector<Ref<Transform>> points{left.GetTransform(), right.GetTransform()};
        if (auto* number = gate.GetComponent<AddTeammate>()) {
            number->IsMove = true;
            number->MovePos = points;
        } else {
            gate.GetComponent<AddTeammateGold>()->IsMove = true;
            gate.GetComponent<AddTeammateGold>()->MovePos = points;
        }
        auto x = [&] { return gate.GetTransform().Position().x; };
        // Frames to advance and the x reached after them, each row going on from the one before.
        // From 0 the gate takes 20 frames to reach -2, then 40 to cross to 2, and 5 more bring it
        // back to 1.5.
        const std::pair<int, float> expected[] = {
            {10, -1},   // 0.1 a step: halfway to the first point
            {10, -2},   // there
            {30, 1},    // on to the second
            {10, 2},    // there
            {5, 1.5f},  // and back towards the first
        };
        for (auto [frames, at] : expected) {
            Frames(frames);
            EXPECT_NEAR(x(), at, 1e-4f);
        }
        // Stickmen running in stop the patrol where it is.
        StartCrowd(1);
        // The crowd is set down at the gate's current x, since the gate is off centre by now and a
        // crowd at x 0 could miss it.
        CrowdRoot().SetPosition({x(), 0, 4});
        Frames(2);
        float stoppedAt = x();
        Frames(20);
        EXPECT_FLOAT_EQ(x(), stoppedAt);
        Reload();
    }
}

// A used gate sinks by 3, and whatever is still parented to it would sink as well. The carried
// objects must move over to the level object and keep their world position: gate (0, 0, 4) plus
// offset (0, 4, 1) is (0, 4, 5).
TEST_F(Gates, CarriedObjectsStayWhenTheGateGoes) {
    GameObject& gate = Gate(AddGate, {0, 0, 4}, "+1");
    GameObject& ball = Create("IronBall");
    GameObject& enemy = Create("Enemy");
    GameObject& vacuum = Create("xichen");
    for (GameObject* carried : {&ball, &enemy, &vacuum}) {
        carried->GetTransform().SetParent(&gate.GetTransform(), false);
        carried->GetTransform().SetLocalPosition({0, 4, 1});
    }
    AddTeammate& unit = *gate.GetComponent<AddTeammate>();
    unit.PropType = 1;
    unit.IronBall = ball.GetTransform();
    unit.EnemyObj = enemy;
    unit.xichenObj = vacuum;
    Destroy(vacuum);  // the vacuum already gone is no obstacle
    StartCrowd(1);
    RunTo(6);
    ASSERT_FLOAT_EQ(gate.GetTransform().Position().y, -3);
    for (GameObject* carried : {&ball, &enemy}) {
        EXPECT_EQ(carried->GetTransform().Parent(), &game->LeveObj->GetTransform());
        EXPECT_LT(Vec3::Distance(carried->GetTransform().Position(), {0, 4, 5}), 1e-4f);
    }
}

// The digit is counted from the right of the text with three decimals: 1 is the thousandths, 2 the
// hundredths, 3 the tenths. For 12.345, position 3 gives 3 and position 1 gives 5.
TEST(AddTeammateNumbers, GetNumberReadsADigitOfTheThreeDecimalText) {
    struct Case {
        float number;
        int num;
        int digit;
    } cases[] = {
        {0.09f, 2, 9},
        {0.04f, 2, 4},
        {0.08f, 2, 8},
        {0.0f, 2, 0},
        {12.345f, 3, 3},
        {12.345f, 1, 5},
        {0.0995f, 2, 0},        // seven digits first: "0.100", not the "0.099" of its expansion
        {0.0799999982f, 2, 8},  // the sum 0.04 + 0.04 folds
        {0.04f + 0.04f + 0.04f - 0.1f, 2, 2},  // a remainder after a big increment
    };
    for (const Case& c : cases)
        EXPECT_EQ(AddTeammate::GetNumber(c.number, c.num), c.digit) << c.number << " at " << c.num;
}

// A gate that can never count says so when it starts, naming itself, and the crowd runs
// through it unchanged: a kind the game does not have, or a number gate without the box
// that is its trigger.
TEST_F(Gates, AGateThatCanNeverCountSaysSo) {
    struct Case {
        const char* fault;
        int type;
        bool dropBox;
        const char* logged;
    };
    // The last case keeps the valid type 0, so the missing box is its only fault.
    const Case cases[] = {{"type 2", 2, false, "Type 2 is no gate kind"},
                          {"type 7", 7, false, "Type 7 is no gate kind"},
                          {"no box", 0, true, "has no BoxCollider"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fault);
        Reload();
        StartCrowd(3);
        Frames(1);
        GameObject& gate = Gate(AddGate, {0, 0, 4}, "+5");
        gate.SetName("Gate_" + std::to_string(c.type));
        // The type, the name and the missing box are all set before the gate's first frame,
        // because the check runs when the gate starts and logs the name it has then.
        gate.GetComponent<AddTeammate>()->Type = c.type;
        if (c.dropBox) engine.GetScene().DestroyImmediate(*gate.GetComponent<BoxCollider>());
        std::string log;
        {
            // The capture covers just the starting frame, and its text is copied out before the
            // scope ends.
            LogCapture capture;
            Frames(1);
            log = capture.Text();
        }
        EXPECT_NE(log.find(std::string("AddTeammate on Gate_") + std::to_string(c.type)), std::string::npos)
            << log;
        EXPECT_NE(log.find(c.logged), std::string::npos) << log;
        RunTo(6);
        Frames(10);
        EXPECT_EQ(CrowdSize(), 3);
    }
}
