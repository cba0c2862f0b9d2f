/*
 * Tests the event bus: which handlers a message reaches, in what order and with what argument, and
 * how removal, destruction and clearing change that. Handlers append a line to one list shared by
 * the whole file. Send empties that list, sends one message and returns what was heard, so an
 * expectation built on it describes a single send. The bus is shared in the same way, so tests
 * that loop over cases with fresh listeners clear it at the start of each pass.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/GameFixture.h"

namespace {

// What the listeners heard, in order: "<listener>.<method>:<argument or ->".
std::vector<std::string> heard;

// A message without an argument reads "-", which keeps it apart from one that carries 0.
std::string Text(EventArg arg) {
    return arg ? std::to_string(*arg) : "-";
}

// OnA and OnB differ only in the letter they record, which lets a test tell whether a removal
// matched the method as well as the owner.
class Listener : public Behaviour {
public:
    void OnA(EventArg arg) { heard.push_back(Name() + ".A:" + Text(arg)); }
    void OnB(EventArg arg) { heard.push_back(Name() + ".B:" + Text(arg)); }
    // Runs whatever the test hands it, after noting the call.
    void OnAct(EventArg arg) {
        // Noted before act runs, so anything that act causes to be heard comes after this entry.
        heard.push_back(Name() + ".Act:" + Text(arg));
        // Calling an empty std::function throws, so a listener without an action only records the
        // call.
        if (act) act();
    }
    std::function<void()> act;
};

class EventBus : public GameFixture {
protected:
    // The list outlives each fixture, so entries from an earlier test are dropped here.
    EventBus() { heard.clear(); }
    Listener& Make(const std::string& name) { return Create(name).AddComponent<Listener>(); }
    // The calls one send makes.
    std::vector<std::string> Send(EventKey key, EventArg arg = std::nullopt) {
        heard.clear();
        EventUtil::SendMessage(key, arg);
        return heard;
    }
    using V = std::vector<std::string>;
};

}  // namespace

TEST_F(EventBus, SendingWithNoListenerDoesNothing) {
    EventUtil::SendMessage(EventEnum::UpGold);
    EventUtil::SendMessage(EventEnum::EndWinGold, 5);
    EXPECT_FALSE(EventUtil::HasListener(EventEnum::UpGold));
    EXPECT_FALSE(EventUtil::HasListener(EventEnum::EndWinGold));
    Listener& a = Make("a");
    EventUtil::RemoveListener(EventEnum::UpGold, a, &Listener::OnA);  // unknown key: nothing
    // Removing from an unknown key must not create an entry for it either.
    EXPECT_FALSE(EventUtil::HasListener(EventEnum::UpGold));
}

TEST_F(EventBus, HandlersRunInOrderWithTheArgument) {
    Listener& a = Make("a");
    Listener& b = Make("b");
    // Listener b is added before a although it was made second, so the expected order can only
    // come from the order of registration.
    EventUtil::AddListener(EventEnum::EndWinGold, b, &Listener::OnB);
    EventUtil::AddListener(EventEnum::EndWinGold, a, &Listener::OnA);
    EventUtil::AddListener(EventEnum::UpGold, a, &Listener::OnB);
    EXPECT_EQ(Send(EventEnum::EndWinGold, 120), (V{"b.B:120", "a.A:120"}));
    heard.clear();
    EventUtil::SendMessage(EventEnum::UpGold);
    EXPECT_EQ(heard, (V{"a.B:-"}));
    EXPECT_EQ(Send(EventEnum::StopAttack, 1), V{});
}

TEST_F(EventBus, RemovalMatchesOwnerAndMethodAndTakesEveryCopy) {
    struct Case {
        const char* name;
        bool sameOwner;
        bool sameMethod;
        V after;  // what a send reaches after the removal
    };
    const Case cases[] = {
        {"same owner and method", true, true, {"b.A:3"}},
        {"other owner", false, true, {"a.A:3", "b.A:3", "a.A:3"}},
        {"other method", true, false, {"a.A:3", "b.A:3", "a.A:3"}},
    };
    for (const Case& c : cases) {
        // Listeners from the previous pass are still alive and have the same names. Without this,
        // their registrations would add entries to the next case.
        EventUtil::Clear();
        Listener& a = Make("a");
        Listener& b = Make("b");
        Listener& other = Make("other");
        EventUtil::AddListener(EventEnum::WeaponSkin, a, &Listener::OnA);
        EventUtil::AddListener(EventEnum::WeaponSkin, b, &Listener::OnA);
        // The second copy of a stands behind b, so a removal that stopped at the first match would
        // leave "b.A:3", "a.A:3" and fail the first case.
        EventUtil::AddListener(EventEnum::WeaponSkin, a, &Listener::OnA);
        EXPECT_EQ(Send(EventEnum::WeaponSkin, 3), (V{"a.A:3", "b.A:3", "a.A:3"})) << "twice added runs twice";
        // The object named other is never registered, so removing it must leave all three entries
        // in place.
        Listener& owner = c.sameOwner ? a : other;
        EventUtil::RemoveListener(EventEnum::WeaponSkin, owner,
                                  c.sameMethod ? &Listener::OnA : &Listener::OnB);
        EXPECT_EQ(Send(EventEnum::WeaponSkin, 3), c.after) << c.name;
    }
}

TEST_F(EventBus, RemovingTheLastHandlerRemovesTheKey) {
    Listener& a = Make("a");
    EventUtil::AddListener(EventEnum::RewardImg, a, &Listener::OnA);
    EventUtil::AddListener(EventEnum::RewardImg, a, &Listener::OnB);
    EventUtil::RemoveListener(EventEnum::RewardImg, a, &Listener::OnA);
    // One handler is left, so the key has to survive the first removal.
    EXPECT_TRUE(EventUtil::HasListener(EventEnum::RewardImg));
    EventUtil::RemoveListener(EventEnum::RewardImg, a, &Listener::OnB);
    EXPECT_FALSE(EventUtil::HasListener(EventEnum::RewardImg));
    EXPECT_EQ(Send(EventEnum::RewardImg, 2), V{});
}

TEST_F(EventBus, KeysOfDifferentEnumerationsNeverMeet) {
    Listener& a = Make("a");
    EventUtil::AddListener(EventEnum::StopAttack, a, &Listener::OnA);
    EventUtil::AddListener(EventUIEnum::UpdateGoldText, a, &Listener::OnB);
    EXPECT_EQ(Send(EventEnum::StopAttack, 0), (V{"a.A:0"}));
    EXPECT_EQ(Send(EventUIEnum::UpdateGoldText, 0), (V{"a.B:0"}));
    // Each removal names the method registered under the other key. If the two enumerations shared
    // an entry, these calls would find a match and drop a handler.
    EventUtil::RemoveListener(EventUIEnum::UpdateGoldText, a, &Listener::OnA);
    EventUtil::RemoveListener(EventEnum::StopAttack, a, &Listener::OnB);
    EXPECT_TRUE(EventUtil::HasListener(EventEnum::StopAttack));
    EXPECT_TRUE(EventUtil::HasListener(EventUIEnum::UpdateGoldText));
}

// Changes made by a handler during a send apply from the next send; a handler whose owner
// is destroyed meanwhile is skipped at once.
TEST_F(EventBus, ChangesDuringASendApplyFromTheNextOne) {
    struct Case {
        const char* name;
        // The listeners are passed in because they are made anew for each case and do not exist
        // yet when the table is built.
        std::function<void(Listener& actor, Listener& after)> act;
        // The first list is what the send that triggers the change reaches, and the second is what
        // the following send reaches. A removed handler still appears in the first list, while one
        // whose owner was destroyed is already missing from it.
        V first, second;
    };
    const Case cases[] = {
        {"actor removes itself",
         [](Listener& actor, Listener&) {
             EventUtil::RemoveListener(EventEnum::StopShooting, actor, &Listener::OnAct);
         },
         {"actor.Act:1", "after.A:1"},
         {"after.A:1"}},
        {"actor removes a later handler",
         [](Listener&, Listener& after) {
             EventUtil::RemoveListener(EventEnum::StopShooting, after, &Listener::OnA);
         },
         {"actor.Act:1", "after.A:1"},
         {"actor.Act:1"}},
        {"actor adds a handler",
         [](Listener&, Listener& after) {
             EventUtil::AddListener(EventEnum::StopShooting, after, &Listener::OnB);
         },
         {"actor.Act:1", "after.A:1"},
         {"actor.Act:1", "after.A:1", "after.B:1"}},
        {"actor destroys a later owner",
         [](Listener&, Listener& after) { DestroyImmediate(after.GetGameObject()); },
         {"actor.Act:1"},
         {"actor.Act:1"}},
        {"actor clears the bus",
         [](Listener&, Listener&) { EventUtil::Clear(); },
         {"actor.Act:1", "after.A:1"},
         {}},
    };
    for (const Case& c : cases) {
        EventUtil::Clear();
        Listener& actor = Make("actor");
        Listener& after = Make("after");
        // The references captured here stay in scope for the whole pass, and the action is dropped
        // before the second send.
        actor.act = [&] { c.act(actor, after); };
        EventUtil::AddListener(EventEnum::StopShooting, actor, &Listener::OnAct);
        EventUtil::AddListener(EventEnum::StopShooting, after, &Listener::OnA);
        EXPECT_EQ(Send(EventEnum::StopShooting, 1), c.first) << c.name;
        // The second send must only show the result of the change, not repeat it. In the
        // destroying case the action would also reach for a listener that no longer exists.
        actor.act = nullptr;
        EXPECT_EQ(Send(EventEnum::StopShooting, 1), c.second) << c.name;
    }
}

TEST_F(EventBus, DestroyedOwnersAreNeverCalled) {
    Listener& kept = Make("kept");
    Listener& gone = Make("gone");
    Listener& late = Make("late");
    // The owner to be destroyed is registered first, so skipping it must not disturb the handlers
    // behind it.
    EventUtil::AddListener(EventEnum::UpGold, gone, &Listener::OnA);
    EventUtil::AddListener(EventEnum::UpGold, kept, &Listener::OnA);
    EventUtil::AddListener(EventEnum::UpGold, late, &Listener::OnA);
    EventUtil::AddListener(EventEnum::EndWinGold, gone, &Listener::OnA);
    DestroyImmediate(gone.GetGameObject());
    EXPECT_EQ(Send(EventEnum::UpGold), (V{"kept.A:-", "late.A:-"}));
    // The entry for this key may still be stored, but a key counts as having a listener only while
    // one of its owners is alive.
    EXPECT_FALSE(EventUtil::HasListener(EventEnum::EndWinGold)) << "only a destroyed owner listened";

    Destroy(late.GetGameObject());  // goes at the end of the frame
    // Destroy waits for the end of the frame, unlike DestroyImmediate above, so late is still a
    // live owner and is called once more.
    EXPECT_EQ(Send(EventEnum::UpGold), (V{"kept.A:-", "late.A:-"}));
    Frames(1);
    EXPECT_EQ(Send(EventEnum::UpGold), (V{"kept.A:-"}));
}

TEST_F(EventBus, ListenersCanBeDestroyedComponentsOfLiveObjects) {
    GameObject& object = Create("holder");
    Listener& first = object.AddComponent<Listener>();
    EventUtil::AddListener(EventEnum::RewardImg, first, &Listener::OnA);
    // The owner is the component and not its GameObject, so a live object does not keep the
    // handler of a destroyed component.
    engine.GetScene().DestroyImmediate(first);  // the object stays
    EXPECT_FALSE(EventUtil::HasListener(EventEnum::RewardImg));
    EXPECT_EQ(Send(EventEnum::RewardImg, 4), V{});
}

TEST_F(EventBus, LastSentIsTheLatestMessageHeardOrNot) {
    EXPECT_FALSE(EventUtil::LastSent()) << "nothing sent since the fixture cleared the bus";
    Listener& echo = Make("echo");
    // A handler that sends again: its own message is the last one.
    echo.act = [] { EventUtil::SendMessage(EventUIEnum::UpdateGoldText, 9); };
    EventUtil::AddListener(EventEnum::EndWinGold, echo, &Listener::OnAct);
    struct Case {
        EventKey key;
        EventArg arg;
        EventKey lastKey;
        EventArg lastArg;
    };
    // The first two cases have no listener and are still remembered. They also separate a missing
    // argument from an argument of 0.
    const std::vector<Case> cases = {
        {EventEnum::UpGold, std::nullopt, EventEnum::UpGold, std::nullopt},  // no listener
        {EventEnum::StopAttack, 0, EventEnum::StopAttack, 0},
        {EventEnum::EndWinGold, 37, EventUIEnum::UpdateGoldText, 9},
        {EventUIEnum::UpdateGoldText, 1, EventUIEnum::UpdateGoldText, 1},
    };
    for (const Case& c : cases) {
        EventUtil::SendMessage(c.key, c.arg);
        // An ASSERT, because the next lines look inside the result and must not run when there is
        // none.
        ASSERT_TRUE(EventUtil::LastSent());
        EXPECT_TRUE(EventUtil::LastSent()->key == c.lastKey) << c.key.Value();
        EXPECT_EQ(EventUtil::LastSent()->arg, c.lastArg) << c.key.Value();
    }
    EventUtil::Clear();
    EXPECT_FALSE(EventUtil::LastSent()) << "Clear forgets it";
}
