/*
 * Checks when 2D contacts begin and end and who is told, by moving colliders about and reading a
 * journal. AddCollider gives its objects a ContactProbe that writes to the TriggerWorld's one
 * journal, and Take() empties it, so a check sees only what came since the last Take(). A new
 * contact is found by a physics step, not by moving a Transform, hence the frames run between a
 * move and its check.
 */
#include <gtest/gtest.h>

#include "UiWorld.h"

namespace {

// Notes the contacts its object is told of, with where the needle was at the time.
class ContactProbe : public Behaviour {
public:
    std::vector<std::string>* journal = nullptr;
    Transform* watched = nullptr;
    // Filled on enter and exit alike, so one pass over a zone leaves the enter position at [0] and
    // the exit position at [1]. Stays empty while watched is null.
    std::vector<float> watchedX;
    void OnTriggerEnter2D(Collider2D& other) override { Note("enter", other); }
    void OnTriggerExit2D(Collider2D& other) override { Note("exit", other); }

private:
    void Note(const char* what, Collider2D& other) {
        if (journal) journal->push_back(Name() + " " + what + " " + other.Name());
        if (watched) watchedX.push_back(watched->LocalPosition().x);
    }
};

struct TriggerWorld : UiWorld {
    std::vector<std::string> journal;

    template <typename C = BoxCollider2D>
    C& AddCollider(const std::string& name, Vector2 size, Vector2 at, bool trigger, bool body) {
        RectTransform& rect = MakeRect(name, nullptr, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, size, at);
        GameObject& go = rect.GetGameObject();
        auto& collider = go.AddComponent<C>();
        // if constexpr keeps the other shape's branch from being compiled for C. A circle takes
        // its radius from size.x alone: {100, 100} gives 50.
        if constexpr (std::is_same_v<C, BoxCollider2D>)
            collider.size = size;
        else
            collider.radius = size.x / 2;
        collider.isTrigger = trigger;
        if (body) go.AddComponent<Rigidbody2D>();
        go.AddComponent<ContactProbe>().journal = &journal;
        return collider;
    }
    std::string Take() {
        std::string joined = Join(journal);
        journal.clear();
        return joined;
    }
};

}  // namespace

// The reward needle sweeping over a multiplier zone, moved by a tween.
TEST(Physics2D, EnterAndExitAsATweenMovesOneThroughTheOther) {
    TriggerWorld ui;
    BoxCollider2D& needle = ui.AddCollider("Needle", {20, 100}, {-300, 0}, true, true);
    ui.AddCollider("3", {100, 100}, {0, 0}, false, false);
    auto& probe = *needle.GetComponent<ContactProbe>();
    probe.watched = &needle.GetTransform();
    Tween::LocalMoveX(needle.GetTransform(), 300, 1).SetEase(Ease::Linear);
    ui.Frames(70);
    EXPECT_EQ(ui.Take(), "Needle enter 3 3 enter Needle Needle exit 3 3 exit Needle");
    ASSERT_EQ(probe.watchedX.size(), 2u);
    // Boxes touch while |x| <= 60. The needle moves 10 a frame; at 60 frames a second
    // against 50 steps, a step sees it within one or two frames of moves.
    EXPECT_GE(probe.watchedX[0], -60.01f);
    EXPECT_LE(probe.watchedX[0], -49.99f);
    // Strict, because boxes at exactly 60 still touch; the exit is noted at 70 or, a frame later,
    // at 80.
    EXPECT_GT(probe.watchedX[1], 60);
    EXPECT_LE(probe.watchedX[1], 80.01f);
}

TEST(Physics2D, ContactNeedsATriggerAndABody) {
    struct Case {
        // One trigger and one body are enough, and they may sit on different colliders, as in the
        // second case. Two triggers without a body, or two bodies without a trigger, do not touch.
        bool aTrigger, aBody, bTrigger, bBody;
        bool touch;
    } cases[] = {
        {true, true, false, false, true},  {false, true, true, false, true},
        {true, false, true, false, false}, {false, true, false, true, false},
        {true, true, true, true, true},
    };
    for (const Case& c : cases) {
        TriggerWorld ui;
        auto& a = ui.AddCollider("A", {100, 100}, {0, 0}, c.aTrigger, c.aBody);
        auto& b = ui.AddCollider("B", {100, 100}, {50, 0}, c.bTrigger, c.bBody);
        ui.Frames(3);
        EXPECT_EQ(ui.engine.GetSystem<Physics2DSystem>().AreTouching(a, b), c.touch)
            << c.aTrigger << c.aBody << c.bTrigger << c.bBody;
        EXPECT_EQ(ui.Take(), c.touch ? "A enter B B enter A" : "");
    }
}

TEST(Physics2D, ShapesFollowTurnAndScale) {
    struct Case {
        const char* what;
        // Where the moving shape goes; Zone is a 100 box at the origin. The circle at (90, 90) is
        // 56.6 from the corner at (50, 50), more than its radius of 50, so it stays clear although
        // its bounds overlap the zone. Scaled by 2 at x = 140, either shape reaches back to 40,
        // inside the zone's edge at 50.
        Vector2 at;
        float turn;
        float scale;
        bool circle;
        bool touch;
    } cases[] = {
        {"boxes apart", {120, 0}, 0, 1, false, false},
        {"boxes edge to edge", {100, 0}, 0, 1, false, true},
        // Turned 45 degrees, a 100 box reaches 70.7 out: its corner touches where its bounds would not tell.
        {"turned box clears a corner", {115, 115}, 45, 1, false, false},
        {"turned box reaches sideways", {118, 0}, 45, 1, false, true},
        {"scaled box reaches", {140, 0}, 0, 2, false, true},
        {"circle clear of a corner", {90, 90}, 0, 1, true, false},
        {"circle on an edge", {95, 0}, 0, 1, true, true},
        {"scaled circle", {140, 0}, 0, 2, true, true},
    };
    for (const Case& c : cases) {
        TriggerWorld ui;
        auto& fixed = ui.AddCollider("Zone", {100, 100}, {0, 0}, true, false);
        Collider2D* moving = c.circle ? static_cast<Collider2D*>(&ui.AddCollider<CircleCollider2D>(
                                            "Ball", {100, 100}, c.at, false, true))
                                      : &ui.AddCollider("Box", {100, 100}, c.at, false, true);
        moving->GetTransform().SetLocalEulerAngles({0, 0, c.turn});
        moving->GetTransform().SetLocalScale({c.scale, c.scale, 1});
        // Two frames last about 33 ms, longer than one 20 ms step, so a step sees the new turn and
        // scale; a single frame might pass without one.
        ui.Frames(2);
        EXPECT_EQ(ui.engine.GetSystem<Physics2DSystem>().AreTouching(fixed, *moving), c.touch) << c.what;
    }
}

TEST(Physics2D, DisablingOrDestroyingEndsTheContactAtOnce) {
    TriggerWorld ui;
    auto& zone = ui.AddCollider("Zone", {100, 100}, {0, 0}, true, false);
    auto& needle = ui.AddCollider("Needle", {20, 100}, {0, 0}, false, true);
    ui.Frames(2);
    EXPECT_EQ(ui.Take(), "Zone enter Needle Needle enter Zone");
    // No frame runs before the journal is read: disabling itself tells both sides. After enabling
    // again, frames are run so that a step can find the contact anew.
    needle.SetEnabled(false);
    EXPECT_EQ(ui.Take(), "Zone exit Needle Needle exit Zone") << "told while the collider still exists";
    needle.SetEnabled(true);
    ui.Frames(2);
    EXPECT_EQ(ui.Take(), "Zone enter Needle Needle enter Zone");
    // The reference needle must not be used from here on. The empty Take() after two more frames
    // shows that the exit is not told a second time.
    DestroyImmediate(needle.GetGameObject());
    EXPECT_EQ(ui.Take(), "Zone exit Needle") << "the one going away is not told";
    ui.Frames(2);
    EXPECT_EQ(ui.Take(), "");
    EXPECT_EQ(ui.engine.GetSystem<Physics2DSystem>().ContactCount(), 0u);
    (void)zone;
}

TEST(Physics2D, ContactsComeInTheOrderCollidersWereEnabled) {
    TriggerWorld ui;
    ui.AddCollider("1", {100, 100}, {-40, 0}, true, false);
    ui.AddCollider("2", {100, 100}, {40, 0}, true, false);
    // Starts far off, so nothing touches at first. At 0 it overlaps both zones, which reach from
    // -90 to 10 and from -10 to 90; at 90 it still touches 2 but has left 1. The zones overlap
    // each other too, but neither has a body.
    auto& needle = ui.AddCollider("Needle", {20, 100}, {600, 0}, false, true);
    ui.Frames(2);
    needle.GetTransform().SetLocalPosition({0, 0, 0});
    ui.Frames(2);
    EXPECT_EQ(ui.Take(), "1 enter Needle Needle enter 1 2 enter Needle Needle enter 2");
    needle.GetTransform().SetLocalPosition({90, 0, 0});
    ui.Frames(2);
    EXPECT_EQ(ui.Take(), "1 exit Needle Needle exit 1");
}

TEST(Physics2D, NoStepsNoContactsAtTimeScaleZero) {
    TriggerWorld ui;
    auto& zone = ui.AddCollider("Zone", {100, 100}, {0, 0}, true, false);
    auto& needle = ui.AddCollider("Needle", {20, 100}, {500, 0}, false, true);
    ui.Frames(2);
    Time::SetTimeScale(0);
    // The boxes now overlap, yet AreTouching still says no after five frames, because at time
    // scale 0 no step comes to find the contact.
    needle.GetTransform().SetLocalPosition({0, 0, 0});
    ui.Frames(5);
    EXPECT_FALSE(ui.engine.GetSystem<Physics2DSystem>().AreTouching(zone, needle));
    Time::SetTimeScale(1);
    ui.Frames(2);
    EXPECT_TRUE(ui.engine.GetSystem<Physics2DSystem>().AreTouching(zone, needle));
}
