#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "game/core/LevelMangerFixture.h"
#include "platform/log/Log.h"

namespace {

// Where the game puts a slot at `degrees` on a ring of `radius`: it takes pi as 3.14.
Vector3 OnRing(float degrees, float radius, Vector3 centre = {0, 0, 0}) {
    float theta = degrees * 3.14f / 180.0f;
    return {centre.x + std::cos(theta) * radius, 0, centre.z + radius * std::sin(theta)};
}

struct Place {
    int slot;
    Vector3 local;
    const char* name;
};

class GeneratePosLayout : public LevelMangerFixture {
protected:
    GeneratePosLayout() { MakeLevel(); }

    // `count` bare slots laid out as the callers do it.
    void LayOut(int count) {
        for (int i = 0; i < count; ++i) {
            Transform& slot = formation->AddSlot("new")->GetTransform();
            slot.SetLocalPosition({5, 5, 5});  // so the layout is seen to move it
            slot.SetLocalEulerAngles({0, 30, 0});
        }
        formation->OnLoad(count);
    }

    Transform& Slot(int i) { return formation->ObjList[size_t(i)]->GetTransform(); }

    void ExpectNear(Vector3 actual, Vector3 expected, const std::string& what) {
        EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
        EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
        EXPECT_NEAR(actual.z, expected.z, 1e-4f) << what;
    }
};

TEST_F(GeneratePosLayout, RingLayoutPlacesAndNamesEverySlot) {
    struct Case {
        int count;
        Vector3 centre;
        std::vector<Place> places;
    };
    const Case cases[] = {
        {1, {0, 0, 0}, {{0, {0, 0, 0}, "0_1"}}},
        // Steps of 90 from 90: the game's own numbers for five stickmen.
        {5,
         {0, 0, 0},
         {{0, {0, 0, 0}, "0_1"},
          {1, {0.0006f, 0, 0.7f}, "1_1"},
          {2, {-0.7f, 0, 0.0011f}, "2_1"},
          {3, {-0.0017f, 0, -0.7f}, "3_1"},
          {4, {0.7f, 0, -0.0022f}, "4_1"}}},
        // A full ring 1 starts at 135 and leaves 90 empty; ring 2 shares 360 between two.
        {10,
         {0, 0, 0},
         {{1, OnRing(135, 0.7f), "1_1"},
          {2, OnRing(180, 0.7f), "2_1"},
          {7, OnRing(405, 0.7f), "7_1"},
          {8, OnRing(90, 1.2f), "8_2"},
          {9, OnRing(270, 1.2f), "9_2"}}},
        // Ring 1 not yet full shares 360 between the others: 72 for six, 60 for seven.
        {6,
         {0, 0, 0},
         {{1, OnRing(90, 0.7f), "1_1"}, {3, OnRing(234, 0.7f), "3_1"}, {5, OnRing(378, 0.7f), "5_1"}}},
        {7, {0, 0, 0}, {{2, OnRing(150, 0.7f), "2_1"}, {6, OnRing(390, 0.7f), "6_1"}}},
        // Ring 1 full (45 from 135); ring 2 shares 360 div 10 = 36, then 360 div 11 = 32.
        {18,
         {0, 0, 0},
         {{7, OnRing(405, 0.7f), "7_1"}, {8, OnRing(90, 1.2f), "8_2"}, {17, OnRing(414, 1.2f), "17_2"}}},
        {19, {0, 0, 0}, {{8, OnRing(90, 1.2f), "8_2"}, {18, OnRing(410, 1.2f), "18_2"}}},
        // Past ring 6's 48 places the slots go on round it at 7 and overlap.
        {500,
         {0, 0, 0},
         {{119, OnRing(90 + 39 * 9, 2.7f), "119_5"},
          {120, OnRing(90, 3.2f), "120_6"},
          {168, OnRing(90 + 48 * 7, 3.2f), "168_6"},
          {499, OnRing(90 + 379 * 7, 3.2f), "499_6"}}},
        // 360 div 7 is 51, not 51.43: the step is a whole number of degrees.
        {8, {0, 0, 0}, {{1, OnRing(90, 0.7f), "1_1"}, {7, OnRing(90 + 6 * 51, 0.7f), "7_1"}}},
        // Every ring full: the whole-degree steps 22, 11 and 7 of rings 2, 4 and 6.
        {168,
         {0, 0, 0},
         {{23, OnRing(90 + 15 * 22, 1.2f), "23_2"},
          {47, OnRing(90 + 23 * 15, 1.7f), "47_3"},
          {79, OnRing(90 + 31 * 11, 2.2f), "79_4"},
          {119, OnRing(90 + 39 * 9, 2.7f), "119_5"},
          {120, OnRing(90, 3.2f), "120_6"},
          {167, OnRing(90 + 47 * 7, 3.2f), "167_6"}}},
        // A ring takes its full step from the count one past its last slot on: 9, 25, 49, 81.
        {9,
         {0, 0, 0},
         {{1, OnRing(135, 0.7f), "1_1"}, {7, OnRing(405, 0.7f), "7_1"}, {8, OnRing(90, 1.2f), "8_2"}}},
        {25, {0, 0, 0}, {{23, OnRing(90 + 15 * 22, 1.2f), "23_2"}, {24, OnRing(90, 1.7f), "24_3"}}},
        {49, {0, 0, 0}, {{47, OnRing(90 + 23 * 15, 1.7f), "47_3"}, {48, OnRing(90, 2.2f), "48_4"}}},
        {81, {0, 0, 0}, {{79, OnRing(90 + 31 * 11, 2.2f), "79_4"}, {80, OnRing(90, 2.7f), "80_5"}}},
        // Ring 5 is full from 120 on, one slot early; ring 6 is not, so it shares 360.
        {122, {0, 0, 0}, {{119, OnRing(90 + 39 * 9, 2.7f), "119_5"}, {121, OnRing(270, 3.2f), "121_6"}}},
        // The centre slot stays at the origin; the rings move with centerPos (x and z only).
        {3,
         {1, 7, -2},
         {{0, {0, 0, 0}, "0_1"},
          {1, OnRing(90, 0.7f, {1, 0, -2}), "1_1"},
          {2, OnRing(270, 0.7f, {1, 0, -2}), "2_1"}}},
    };
    for (const Case& c : cases) {
        formation->ObjList.clear();
        formation->index = 0;
        formation->centerPos = c.centre;
        LayOut(c.count);
        for (const Place& place : c.places) {
            std::string what = std::to_string(c.count) + " slots, slot " + std::to_string(place.slot);
            ExpectNear(Slot(place.slot).LocalPosition(), place.local, what);
            ExpectNear(Slot(place.slot).LocalEulerAngles(), {0, 0, 0}, what + " rotation");
            EXPECT_EQ(formation->ObjList[size_t(place.slot)]->Name(), place.name) << what;
        }
    }
}

TEST_F(GeneratePosLayout, CircleNumCountsRingsInUse) {
    const std::pair<int, int> cases[] = {{0, 1},  {1, 1},  {7, 1},  {8, 2},   {23, 2},  {24, 3}, {47, 3},
                                         {48, 4}, {79, 4}, {80, 5}, {119, 5}, {120, 6}, {200, 6}};
    for (auto [count, rings] : cases) {
        formation->ObjList.clear();
        formation->index = 0;
        LayOut(count);
        EXPECT_EQ(level->CircleNum, rings) << count << " stickmen";
    }
}

TEST_F(GeneratePosLayout, LayoutWithTooFewSlotsSaysSoAndPlacesWhatThereIs) {
    LayOut(3);
    formation->index = 6;
    formation->ResetAngles();
    LogCapture capture;
    formation->LoadPosL();
    std::string said = capture.Text();
    EXPECT_NE(said.find("asked to lay out 6 slots but ObjList holds 3"), std::string::npos) << said;
    ExpectNear(Slot(1).LocalPosition(), OnRing(90, 0.7f), "slot 1 of the six-slot layout");
}

// The crowd as it stands: each stickman's slot, by the stickman's name.
std::map<std::string, const Transform*> Seats(GameManger& game) {
    std::map<std::string, const Transform*> seats;
    for (const Ref<GameObject>& stickman : game.TeammateList)
        if (stickman) seats[stickman->Name()] = stickman->GetTransform().Parent();
    return seats;
}

void Kill(GameManger& game, const std::string& name) {
    for (const Ref<GameObject>& stickman : game.TeammateList)
        if (stickman && stickman->Name() == name)
            return stickman->GetComponent<PlayerManger>()->UpdateDeadState();
    ADD_FAILURE() << "no stickman " << name;
}

class GeneratePosDeaths : public GeneratePosLayout {
protected:
    GeneratePosDeaths() { Fresh(); }

    // A new level with `count` stickmen named S0, S1 ... on slots 0, 1 ...
    void Fresh(int count = 6) {
        for (const Ref<GameObject>& stickman : game->TeammateList) DestroyImmediate(stickman.Get());
        game->TeammateList.clear();
        DestroyImmediate(levelRoot);
        MakeLevel();
        AddCrowd(count);
        for (size_t i = 0; i < game->TeammateList.size(); ++i)
            game->TeammateList[i]->SetName("S" + std::to_string(i));
    }
};

TEST_F(GeneratePosDeaths, AtTheEndChangeNothingInTheFormation) {
    level->PlayerIsEnd = true;
    std::vector<Vector3> placed;
    for (const Ref<GameObject>& slot : formation->ObjList)
        placed.push_back(slot->GetTransform().LocalPosition());
    Kill(*game, "S2");
    auto seats = Seats(*game);
    Frames(150);
    ASSERT_EQ(formation->ObjList.size(), 6u) << "the dead one's slot stays";
    for (size_t i = 0; i < placed.size(); ++i) {
        ASSERT_TRUE(formation->ObjList[i]) << i;
        ExpectNear(formation->ObjList[i]->GetTransform().LocalPosition(), placed[i],
                   "slot " + std::to_string(i));
    }
    EXPECT_EQ(formation->index, 6);
    EXPECT_EQ(Seats(*game), seats);
}

TEST_F(GeneratePosDeaths, KeepPlacesForTwoSecondsThenCloseTheGap) {
    struct Step {
        int frame;
        const char* dies;
    };
    struct Case {
        const char* what;
        std::vector<Step> deaths;
    };
    const Case cases[] = {
        {"one on ring 1", {{0, "S2"}}},
        {"the centre one", {{0, "S0"}}},
        {"two in one frame", {{0, "S1"}, {0, "S4"}}},
        {"two a second apart", {{0, "S5"}, {50, "S3"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh();
        GameManger& g = *game;
        std::map<std::string, Vector3> before;
        for (const Ref<GameObject>& s : g.TeammateList) before[s->Name()] = s->GetTransform().Position();
        int frame = 0;
        for (const Step& death : c.deaths) {
            Frames(death.frame - frame);
            frame = death.frame;
            Kill(g, death.dies);
        }
        auto seats = Seats(g);
        Frames(frame == 0 ? 95 : 45);  // just short of 2 s after the last death
        EXPECT_EQ(Seats(g), seats) << "places kept for 2 s";
        for (const Ref<GameObject>& s : g.TeammateList)
            EXPECT_LT(Vec3::Distance(s->GetTransform().Position(), before[s->Name()]), 1e-4f) << s->Name();
        Frames(60);  // the re-assignment and its 0.5 s walk
        EXPECT_EQ(SeatingFault(), "");
        size_t alive = 6 - c.deaths.size();
        ASSERT_EQ(g.TeammateList.size(), alive);
        EXPECT_EQ(formation->ObjList.size(), alive) << "every slot is taken";
        EXPECT_EQ(formation->index, int(alive));
        for (const Ref<GameObject>& s : g.TeammateList)
            ExpectNear(s->GetTransform().LocalPosition(), {0, 0, 0}, s->Name() + " walked onto its slot");
        // The survivors' slots are laid out afresh for the smaller crowd.
        EXPECT_EQ(formation->ObjList[1]->Name(), "1_1");
        ExpectNear(formation->ObjList[1]->GetTransform().LocalPosition(), OnRing(90, 0.7f), "slot 1");
        ExpectNear(formation->ObjList[2]->GetTransform().LocalPosition(),
                   OnRing(float(90 + 360 / int(alive - 1)), 0.7f), "slot 2");
    }
}

// Which slot each stickman stands on, by the slot's layout name, and where every slot is.
struct Seating {
    std::map<std::string, std::string> slotOf;
    std::vector<Vector3> slots;
    bool operator==(const Seating&) const = default;
};

TEST_F(GeneratePosDeaths, OfAFrameReseatTheCrowdOnceAsOneReseatPerDeathWould) {
    struct Case {
        int crowd;
        const char* dying;  // half: every other one; most: all but one
    };
    const Case cases[] = {{10, "one"},   {10, "half"}, {10, "most"},  {100, "one"}, {100, "half"},
                          {100, "most"}, {600, "one"}, {600, "half"}, {600, "most"}};
    auto dies = [](const Case& c, int i) {
        std::string dying = c.dying;
        return dying == "one" ? i == c.crowd / 2 : dying == "half" ? i % 2 == 1 : i != c.crowd / 3;
    };
    // The same level, stickmen pushed off their slots unevenly (so the nearest free slot
    // is a real search), the same deaths in one frame; then either the game's countdown
    // or one re-seat per death, slot by slot.
    auto play = [&](const Case& c, bool oneByOne) {
        Fresh(c.crowd);
        for (int i = 0; i < c.crowd; ++i)
            game->TeammateList[size_t(i)]->GetTransform().SetLocalPosition(
                {0.37f * float(i * 7 % 5 - 2), 0, 0.29f * float(i * 3 % 7 - 3)});
        std::vector<std::string> dying;
        for (int i = 0; i < c.crowd; ++i)
            if (dies(c, i)) dying.push_back("S" + std::to_string(i));
        for (const std::string& name : dying) Kill(*game, name);
        if (oneByOne) formation->StopAllRoutines();
        Frames(105);  // the countdown ends after 2 s
        if (oneByOne)
            for (size_t i = 0; i < dying.size(); ++i) formation->ReseatOnce();
        Seating seating;
        for (const Ref<GameObject>& s : game->TeammateList)
            seating.slotOf[s->Name()] = s->GetTransform().Parent()->GetGameObject().Name();
        for (const Ref<GameObject>& slot : formation->ObjList)
            seating.slots.push_back(slot->GetTransform().LocalPosition());
        return seating;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.crowd) + " stickmen, " + c.dying + " dying");
        Seating reference = play(c, true);
        Seating played = play(c, false);
        EXPECT_EQ(SeatingFault(), "");
        ASSERT_EQ(played.slotOf.size(), reference.slotOf.size());
        EXPECT_TRUE(played == reference);
        for (const auto& [name, slot] : reference.slotOf) EXPECT_EQ(played.slotOf[name], slot) << name;
    }
}

TEST_F(GeneratePosDeaths, OfSomethingThatIsNoSlotDestroyNothing) {
    GameObject& root = formation->ParentObj->GetGameObject();
    formation->OnDyesty(root);
    Frames(150);
    EXPECT_TRUE(formation->ParentObj);
    EXPECT_EQ(formation->ObjList.size(), 6u);
    EXPECT_EQ(SeatingFault(), "");
}

}  // namespace
