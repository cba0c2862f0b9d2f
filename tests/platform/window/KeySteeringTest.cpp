/*
 * Checks that held keys become a sideways drag of the one pointer, as a finger would make. SetHeld
 * only notes a key; the steering's Step then presses, moves or lifts the pointer, and the engine's
 * frame turns that into the events a PointerProbe writes to the journal. The steering must step
 * before the engine, or a change would reach the game a frame late.
 */
#include "platform/app/sdl/KeySteering.h"

#include <gtest/gtest.h>

#include "platform/ui/UiWorld.h"

namespace {

constexpr float Threshold = EventSystem::DefaultDragThreshold;

// A portrait screen covered by one drag-catching element, as a game's steering area is.
struct SteeringWorld : UiWorld {
    KeySteering steering;
    PointerProbe* area = nullptr;
    std::vector<std::string> journal;

    SteeringWorld() : UiWorld(1080, 1920) {
        Image& cover = MakeBox("SteeringArea", nullptr, {1080, 1920});
        area = &cover.GetGameObject().AddComponent<PointerProbe>();
        area->journal = &journal;
    }
    // One frame: the steering's part first, as the front end feeds it before the engine's.
    void Step(bool handHeld = false) {
        steering.Step(Dt, {1080, 1920}, Threshold, handHeld);
        Frames();
    }
    // Matches whole entries, so counting Drag would not pick up BeginDrag or EndDrag.
    int Count(const std::string& event) const {
        return int(std::count(journal.begin(), journal.end(), "SteeringArea." + event));
    }
};

}  // namespace

TEST(KeySteering, AHeldKeyDragsSidewaysAtASteadySpeed) {
    for (KeySteering::Side side : {KeySteering::Side::Right, KeySteering::Side::Left}) {
        float sign = side == KeySteering::Side::Right ? 1.f : -1.f;
        SCOPED_TRACE(sign > 0 ? "right" : "left");
        SteeringWorld world;
        world.steering.SetHeld(side, true);
        world.Step();
        EXPECT_TRUE(Input::GetMouseButton(0)) << "pressed at once";
        EXPECT_EQ(Vector2(Input::MousePosition()), (Vector2{540, 960})) << "at the centre";
        for (int frame = 0; frame < 10; ++frame) world.Step();
        // Comes to 9 pixels: the speed crosses the 540 pixels of half the screen in 60 frames. Ten
        // frames after the press the pointer is at 630 or 450.
        float perFrame = KeySteering::DefaultSpeed * 1080 * UiWorld::Dt;
        ASSERT_FALSE(world.area->dragDeltas.empty());
        // Starts at the second drag event; the first is covered by the check of the final
        // position, which takes in the whole path.
        for (size_t i = 1; i < world.area->dragDeltas.size(); ++i) {
            EXPECT_NEAR(world.area->dragDeltas[i].x, sign * perFrame, 1e-3) << "drag " << i;
            EXPECT_EQ(world.area->dragDeltas[i].y, 0);
        }
        EXPECT_NEAR(Input::MousePosition().x, 540 + sign * 10 * perFrame, 1e-2);
        world.steering.SetHeld(side, false);
        world.Step();
        EXPECT_FALSE(Input::GetMouseButton(0));
        EXPECT_EQ(world.Count("EndDrag"), 1);
    }
}

TEST(KeySteering, AQuickTapIsADragPastTheThresholdNeverAClick) {
    SteeringWorld world;
    world.steering.SetHeld(KeySteering::Side::Left, true);
    world.Step();
    world.steering.SetHeld(KeySteering::Side::Left, false);
    // The key is up before an ordinary step has moved the pointer, so the steering has to carry it
    // past the threshold itself before lifting. Lifted at the centre, it would count as a click.
    world.Step();
    EXPECT_EQ(world.Count("Click"), 0);
    EXPECT_EQ(world.Count("BeginDrag"), 1);
    EXPECT_LE(Input::MousePosition().x, 540 - Threshold) << "carried left, the way the key pointed";
}

TEST(KeySteering, BothSidesHeldHoldStillAndTheHandTakesOver) {
    SteeringWorld world;
    world.steering.SetHeld(KeySteering::Side::Right, true);
    world.Step();
    world.Step();
    // By now the pointer has moved for two frames, so holding still is told apart from never
    // having started.
    world.Step();
    world.steering.SetHeld(KeySteering::Side::Left, true);
    float at = Input::MousePosition().x;
    world.Step();
    world.Step();
    EXPECT_EQ(Input::MousePosition().x, at) << "pressed both ways, the finger holds still";
    EXPECT_TRUE(Input::GetMouseButton(0));
    world.Step(true);
    EXPECT_FALSE(world.steering.Dragging()) << "a real finger came down: the keys let go";
    EXPECT_EQ(world.Count("EndDrag"), 1);
    // Both keys are still held here, so only the hand keeps the steering from pressing again.
    world.Step(true);
    EXPECT_EQ(world.Count("Down"), 1) << "and stay off while the hand holds the pointer";
}

TEST(KeySteering, AtTheEdgeItLetsGoAndTakesHoldAtTheCentreAgain) {
    SteeringWorld world;
    world.steering.SetHeld(KeySteering::Side::Right, true);
    float furthest = 0;
    for (int frame = 0; frame < 70; ++frame) {  // 60 frames of half a screen a second cross the right half
        world.Step();
        furthest = std::max(furthest, Input::MousePosition().x);
        EXPECT_LE(Input::MousePosition().x, 1080);
    }
    EXPECT_GT(furthest, 1060);
    EXPECT_EQ(world.Count("EndDrag"), 1);
    // The first press is at the centre and the second follows the release at the edge; a pointer
    // merely stopped at 1080 would show one.
    EXPECT_EQ(world.Count("Down"), 2);
    // After about 60 frames to the edge, fewer than ten are left at 9 pixels each, so x can reach
    // about 620.
    EXPECT_LT(Input::MousePosition().x, 700) << "back near the centre, going on";
    EXPECT_TRUE(world.steering.Dragging());
}
