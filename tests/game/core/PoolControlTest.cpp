/*
 * Exercises the object pool through its public calls: making objects from a template, parking
 * them, handing parked ones out again and forgetting destroyed ones. A fixture writes the template
 * to the data folder and places a muzzle under a turned gun to serve as the spawn point. The tests
 * then compare the pointers handed out and the length of the pool's list to tell reuse from
 * creation. A probe component in the template logs the spawn and park hooks, which lets a test
 * read their order after the fact.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/IControl.h"
#include "core/PoolControl.h"
#include "game/GameFixture.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/log/Log.h"

namespace {

// Records the pool's calls and whether its object was active at each.
class PoolProbe : public Behaviour, public IControl {
public:
    struct Call {
        bool spawn;
        int type;
        bool activeAtCall;
    };
    std::vector<Call> calls;
    void Spawn(int type) override { calls.push_back({true, type, GetGameObject().ActiveSelf()}); }
    void UnSpwan() override { calls.push_back({false, 0, GetGameObject().ActiveSelf()}); }
};
REGISTER_COMPONENT(PoolProbe);

constexpr const char* Path = "Test/Pooled";

class Pool : public GameFixture {
protected:
    Pool() {
        std::filesystem::create_directories(dataDir + "/Test");
        // The template has to be on disk before the first Spawn of its path; its PoolProbe entry
        // is what puts the probe on an object made from it.
        std::ofstream(dataDir + "/Test/Pooled.json")
            << R"({"name": "Pooled", "components": [{"type": "PoolProbe"}]})";
        std::ofstream(dataDir + "/Test/Plain.json") << R"({"name": "Plain"})";
        GameObject& parent = Create("Gun");
        parent.GetTransform().SetPositionAndRotation({1, 2, 3}, Quat::Euler({0, 90, 0}));
        GameObject& muzzle = engine.GetScene().CreateObject("Muzzle", &parent.GetTransform());
        muzzle.GetTransform().SetLocalPosition({0, 0, 1});
        // The muzzle has a tilt of its own on top of the gun's turn, so its rotation and its
        // parent's differ and a test can tell which one an object took.
        muzzle.GetTransform().SetLocalEulerAngles({30, 0, 0});
        at = &muzzle.GetTransform();
    }

    GameObject* Spawn(int type = 0) { return PoolControl::Instance()->Spawn(Path, *at, type); }
    void Return(GameObject* object) { PoolControl::Instance()->UnSpwan(*object); }
    // Counts parked and handed-out objects together. A pool must exist first, since Find gives
    // null for a path that has none.
    size_t Made() { return PoolControl::Instance()->Find(Path)->pool.size(); }

    Transform* at = nullptr;
};

}  // namespace

TEST_F(Pool, AReturnedObjectIsHandedOutAgain) {
    GameObject* first = Spawn();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(Made(), 1u);
    Return(first);
    EXPECT_FALSE(first->ActiveSelf());
    EXPECT_EQ(first->GetTransform().Position(), Vector3(0, 0, 0)) << "parked at the origin";
    EXPECT_EQ(Spawn(), first);
    EXPECT_TRUE(first->ActiveSelf());
    EXPECT_EQ(Made(), 1u);
}

TEST_F(Pool, OutstandingObjectsAreNotSharedAndParkedOnesComeBackInListOrder) {
    GameObject* a = Spawn();
    GameObject* b = Spawn();
    EXPECT_NE(a, b);
    // Returned b first: a first-in, first-out queue would now hand out b, while a walk of the list
    // finds a.
    Return(b);
    Return(a);
    EXPECT_EQ(Spawn(), a) << "the list is walked in creation order";
    EXPECT_EQ(Spawn(), b);
    EXPECT_EQ(Made(), 2u);
}

TEST_F(Pool, SteadyUseMakesNothingNewAfterWarmUp) {
    std::vector<GameObject*> out;
    for (int round = 0; round < 50; ++round) {
        for (int i = 0; i < 7; ++i) out.push_back(Spawn());
        for (GameObject* object : out) Return(object);
        out.clear();
    }
    // Seven is the most out at once, so the 350 spawns are served by the seven objects of the
    // first round.
    EXPECT_EQ(Made(), 7u);
    EXPECT_EQ(engine.GetScene().ObjectCount(), 2u + 7u);
}

TEST_F(Pool, AForeignObjectIsLeftAlone) {
    Spawn();
    GameObject& stranger = Create("Stranger");
    stranger.GetTransform().SetPosition({4, 4, 4});
    PoolControl::Instance()->UnSpwan(stranger);
    EXPECT_TRUE(stranger.ActiveSelf());
    EXPECT_EQ(stranger.GetTransform().Position(), Vector3(4, 4, 4));
}

TEST_F(Pool, PlacesAtTheSpawnPointWithTheRotationItsTypeAsks) {
    struct Case {
        int type;
        bool ownRotation;
    };
    for (Case c : {Case{40, true}, Case{41, true}, Case{5, false}, Case{0, false}, Case{3, false}}) {
        for (bool reused : {false, true}) {
            // One object serves the whole table, as it is parked at the end of each pass; its
            // rotation therefore has to be set at each spawn, whatever the previous type left.
            GameObject* object = Spawn(c.type);
            Transform& t = object->GetTransform();
            EXPECT_LT(Vec3::Distance(t.Position(), at->Position()), 1e-4f) << "type " << c.type;
            // Types 40 and 41 take the muzzle's own rotation, the other three the gun's.
            Quaternion expected = c.ownRotation ? at->Rotation() : at->Parent()->Rotation();
            EXPECT_LT(Quat::Angle(t.Rotation(), expected), 0.01f)
                << "type " << c.type << (reused ? " reused" : "");
            Return(object);
        }
    }
}

TEST_F(Pool, HooksRunAfterActivationAndBeforeParking) {
    GameObject* object = Spawn(41);
    Return(object);
    Spawn(7);
    const auto& calls = object->GetComponent<PoolProbe>()->calls;
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_TRUE(calls[0].spawn && calls[0].type == 41 && calls[0].activeAtCall);
    EXPECT_TRUE(!calls[1].spawn && calls[1].activeAtCall) << "told before it is deactivated";
    EXPECT_TRUE(calls[2].spawn && calls[2].type == 7);
}

TEST_F(Pool, ADestroyedObjectIsNeverHandedOutAgain) {
    // Parked then destroyed (a scene load), and handed out inside something destroyed
    // with it (a level), then parked.
    GameObject* parked = Spawn();
    GameObject* inLevel = Spawn();
    Return(parked);
    GameObject& levelRoot = Create("Level");
    inLevel->GetTransform().SetParent(&levelRoot.GetTransform());
    Return(inLevel);
    // Raw pointers cannot tell that their object is gone; a Ref taken beforehand turns false.
    Ref<GameObject> parkedRef(parked), inLevelRef(inLevel);
    DestroyImmediate(*parked);
    Destroy(levelRoot);
    Frames(1);
    ASSERT_FALSE(parkedRef);
    ASSERT_FALSE(inLevelRef);
    // Both entries in the list are dead at this spawn, so they are dropped and the new object
    // alone makes the length 1.
    GameObject* fresh = Spawn();
    ASSERT_NE(fresh, nullptr);
    EXPECT_TRUE(fresh->ActiveInHierarchy());
    EXPECT_EQ(Made(), 1u) << "the dead are let go when the list grows";
    EXPECT_NE(Spawn(), fresh);
}

TEST_F(Pool, IsOnePerEngine) {
    Spawn();
    {
        // While this engine lives, Instance answers for it; after the block the first engine's
        // pool is back with its one object.
        Engine other;
        ASSERT_NE(PoolControl::Instance(), nullptr);
        EXPECT_EQ(PoolControl::Instance()->Find(Path), nullptr) << "another engine starts with no pools";
    }
    EXPECT_EQ(Made(), 1u);
}

TEST_F(Pool, AMissingTemplateGivesNothingAndIsReportedOnce) {
    LogCapture capture;
    EXPECT_EQ(PoolControl::Instance()->Spawn("Test/Missing", *at, 0), nullptr);
    EXPECT_EQ(PoolControl::Instance()->Spawn("Test/Missing", *at, 0), nullptr);
    std::string text = capture.Text();
    size_t first = text.find("Test/Missing");
    ASSERT_NE(first, std::string::npos) << text;
    // The second search starts at the end of the line with the first mention, so a line naming the
    // path twice still counts as one report.
    EXPECT_EQ(text.find("Test/Missing", text.find('\n', first)), std::string::npos) << text;
}

TEST_F(Pool, ParkingEverythingParksOnlyWhatIsOut) {
    GameObject* a = Spawn();
    GameObject* b = Spawn();
    Return(a);
    PoolControl::Instance()->Find(Path)->SubPoolUnsPawnAll();
    EXPECT_FALSE(b->ActiveSelf());
    // The two calls are a's own spawn and return; parking it again would add a third.
    EXPECT_EQ(a->GetComponent<PoolProbe>()->calls.size(), 2u) << "a parked object is not parked twice";
}

// Parked objects made ahead are the ones handed out: that many spawns make nothing new,
// and warming again neither grows a pool already that big nor shrinks a bigger one.
TEST_F(Pool, PrewarmedObjectsAreHandedOutBeforeAnyIsMade) {
    PoolControl::Instance()->Prewarm(Path, 3);
    ASSERT_EQ(Made(), 3u);
    for (const Ref<GameObject>& parked : PoolControl::Instance()->Find(Path)->pool) {
        ASSERT_TRUE(parked);
        EXPECT_FALSE(parked->ActiveSelf());
        EXPECT_TRUE(parked->GetComponent<PoolProbe>()->calls.empty())
            << "never spawned, never parked by UnSpwan";
    }
    std::vector<GameObject*> out;
    for (int i = 0; i < 3; ++i) out.push_back(Spawn(i));
    EXPECT_EQ(Made(), 3u);
    for (GameObject* object : out) {
        ASSERT_NE(object, nullptr);
        EXPECT_TRUE(object->ActiveSelf());
    }
    PoolControl::Instance()->Prewarm(Path, 2);
    EXPECT_EQ(Made(), 3u);
    EXPECT_NE(Spawn(), nullptr);
    EXPECT_EQ(Made(), 4u);
}
