/*
 * Checks the swinging needle on the win and fail screens: its path between the points, its
 * turning, the multiplier it takes from the zones it touches, and what stops it. The fixture puts
 * a PointerArrowScreen on each panel, and Needle builds a bar on one of them, chosen by type. The
 * needle writes AdsRewardMultiple to its own screen and stands still while that screen's
 * IsPointerArrow is set. Tests that build several bars must remove one and run a frame before the
 * next, because the destroyed objects stay until that frame ends.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "game/ui/UiFixture.h"
#include "platform/log/Log.h"
#include "ui/PointerArrow.h"
#include "ui/PointerArrowScreen.h"

namespace {

// The win and the fail screen, each with its bar: a needle (inactive until shown) that
// carries a box and a body, and zones (2D triggers) the test can lay under it.
class PointerArrowBar : public UiFixture {
protected:
    // MakeUi comes first because the panels used below are looked up by name. Both screens are
    // active in each test, so a needle that acted on the wrong one would be noticed.
    PointerArrowBar() {
        MakeUi();
        win = &panels["WinPanel"]->AddComponent<PointerArrowScreen>();
        fail = &panels["FailPanel"]->AddComponent<PointerArrowScreen>();
        panels["WinPanel"]->SetActive(true);
        panels["FailPanel"]->SetActive(true);
    }

    // Type 0 puts the bar on the win screen, any other type on the fail screen. The needle takes
    // all the points in pointObjects, not just those passed in, so Remove has to empty that list
    // before another needle is built. The caller activates the needle once its points are set.
    PointerArrow& Needle(int type, const std::vector<Vector3>& points) {
        GameObject& screen = *panels[type == 0 ? "WinPanel" : "FailPanel"];
        for (size_t i = 0; i < points.size(); ++i)
            pointObjects.push_back(&UiChild("Point" + std::to_string(i), screen, {10, 10}, points[i]));
        GameObject& needle = UiChild("Needle", screen, {20, 20});
        needle.SetActive(false);
        needle.AddComponent<BoxCollider2D>().size = {20, 20};
        needle.AddComponent<Rigidbody2D>();
        auto& arrow = needle.AddComponent<PointerArrow>();
        arrow.Type = type;
        for (GameObject* point : pointObjects) arrow.pos.push_back(&point->GetTransform());
        return arrow;
    }

    // A trigger zone of that name over the needle's start point, inactive until laid.
    GameObject& Zone(const std::string& name, int type) {
        GameObject& zone = UiChild(name, *panels[type == 0 ? "WinPanel" : "FailPanel"], {60, 60}, StartPoint);
        auto& box = zone.AddComponent<BoxCollider2D>();
        box.size = {60, 60};
        box.isTrigger = true;
        zone.SetActive(false);
        return zone;
    }

    // The needle and its points go, at the end of the next frame.
    void Remove(PointerArrow& arrow) {
        Destroy(arrow.GetGameObject());
        for (GameObject* point : pointObjects) Destroy(*point);
        pointObjects.clear();
    }

    // The point the needle stands on, if it stands on one of `pos`.
    int PointUnder(const PointerArrow& arrow) const {
        // Returns the first point within ArriveDistance, or -1 while the needle is between points.
        Vector3 at = arrow.GetTransform().LocalPosition();
        for (size_t i = 0; i < arrow.pos.size(); ++i)
            if (Vec3::Distance(at, arrow.pos[i]->LocalPosition()) < PointerArrow::ArriveDistance)
                return int(i);
        return -1;
    }

    // The needle stands here whenever it is shown, wherever its first point is.
    static constexpr Vector3 StartPoint{-256.4f, -95.5f, 33};
    PointerArrowScreen* win = nullptr;
    PointerArrowScreen* fail = nullptr;
    std::vector<GameObject*> pointObjects;
};

}  // namespace

TEST_F(PointerArrowBar, ZonesSetTheMultiplierOfTheNeedlesScreen) {
    struct Case {
        int type;
        std::vector<std::string> zones;  // passed into one after the other
        float expected;                  // on the needle's screen
    };
    // Zones "1" to "4" give 1.5, 2, 2.5 and 3. Other names change nothing, so "3" then "x" keeps
    // 2.5. The last numbered zone wins, not the highest: "2", "3", "1" ends at 1.5.
    const Case cases[] = {
        {0, {"1"}, 1.5f},
        {0, {"2"}, 2},
        {0, {"3"}, 2.5f},
        {0, {"4"}, 3},
        {1, {"4"}, 3},
        {1, {"2"}, 2},
        {0, {"3", "x"}, 2.5f},
        {0, {"4", "Bar"}, 3},
        {0, {"x"}, 1.5f},  // no zone yet: the needle's own starting multiplier is written
        {1, {"2", "3", "1"}, 1.5f},
    };
    for (const Case& c : cases) {
        // Both screens start from 1, which no zone gives, so a write to either of them shows.
        win->AdsRewardMultiple = 1;
        fail->AdsRewardMultiple = 1;
        PointerArrow& arrow = Needle(c.type, {StartPoint, StartPoint + Vector3(400, 0, 0)});
        arrow.GetGameObject().SetActive(true);
        // Stopped, so the needle stays over the zones while they are laid one by one.
        (c.type == 0 ? win : fail)->IsPointerArrow = true;
        for (const std::string& name : c.zones) {
            GameObject& zone = Zone(name, c.type);
            zone.SetActive(true);
            // One frame lets the needle meet the zone, and one more runs with the zone switched
            // off, so the next zone is met alone. Zones are not destroyed with the needle; they
            // stay in the panel, inactive.
            Frames(1);
            zone.SetActive(false);
            Frames(1);
        }
        std::string label = "type " + std::to_string(c.type) + ", last zone " + c.zones.back();
        PointerArrowScreen* own = c.type == 0 ? win : fail;
        PointerArrowScreen* other = c.type == 0 ? fail : win;
        EXPECT_FLOAT_EQ(own->AdsRewardMultiple, c.expected) << label;
        EXPECT_FLOAT_EQ(other->AdsRewardMultiple, 1) << label << ": the other screen is left alone";
        Remove(arrow);
        win->IsPointerArrow = fail->IsPointerArrow = false;
        Frames(1);
    }
}

// The needle heads for point 1 first, as it begins at its own start point and not at point 0. It
// then goes on to the last point, back down to 0 and up again: three points give 1, 2, 1, 0, 1.
// The limit of 1000 frames ends the loop if the needle never arrives.
TEST_F(PointerArrowBar, SweepsFromPointOneToTheLastBackToZeroAndOnAgain) {
    struct Case {
        std::vector<Vector3> points;
        std::vector<int> visits;  // the points reached, in order
    };
    const Case cases[] = {
        {{{-200, 0, 0}, {0, 0, 0}, {200, 0, 0}}, {1, 2, 1, 0, 1, 2, 1, 0, 1}},
        {{{-200, 0, 0}, {200, 0, 0}}, {1, 0, 1, 0, 1}},
        {{{-300, 0, 0}, {-100, 20, 0}, {100, 20, 0}, {300, 0, 0}}, {1, 2, 3, 2, 1, 0, 1, 2, 3}},
    };
    for (const Case& c : cases) {
        PointerArrow& arrow = Needle(0, c.points);
        arrow.GetGameObject().SetActive(true);
        std::vector<int> visits;
        for (int frame = 0; frame < 1000 && visits.size() < c.visits.size(); ++frame) {
            Frames(1);  // one fixed step a frame: the needle lands on each point exactly
            int under = PointUnder(arrow);
            // A needle that is still within reach of the same point on the next frame counts as
            // one visit.
            if (under >= 0 && (visits.empty() || visits.back() != under)) visits.push_back(under);
        }
        EXPECT_EQ(visits, c.visits) << c.points.size() << " points";
        Remove(arrow);
        Frames(1);
    }
}

// The needle moves 500 units a second, 10 a frame, and turns 50 degrees a second. It starts at 32
// degrees, so after 10 frames it is at 32 - 10 = 22. The turn goes down on the way out and up on
// the way back.
TEST_F(PointerArrowBar, MovesAtItsSpeedAndTurnsDownOutwardAndUpOnTheWayBack) {
    PointerArrow& arrow = Needle(0, {{-300, 0, 0}, StartPoint + Vector3(100, 0, 0), {400, 0, 0}});
    arrow.GetGameObject().SetActive(true);
    Transform& needle = arrow.GetTransform();
    EXPECT_EQ(needle.LocalPosition(), StartPoint);
    EXPECT_NEAR(needle.LocalEulerAngles().z, 32, 1e-3f);
    Frames(10);  // 0.2 s: 100 units along +X, onto point 1
    EXPECT_NEAR(needle.LocalPosition().x, StartPoint.x + 100, 1e-3f);
    EXPECT_NEAR(needle.LocalEulerAngles().z, 32 - 50 * 0.2f, 1e-2f);
    float toLast = Vec3::Distance(needle.LocalPosition(), Vector3(400, 0, 0));
    // The distance left is about 565.5, or 56.55 steps, so it takes 57 frames. The last step is a
    // short one, because the needle has to stop exactly on the point.
    int outward = int(std::ceil(toLast / 10));
    Frames(outward);
    EXPECT_EQ(needle.LocalPosition(), Vector3(400, 0, 0));
    float lowest = 32 - 50 * 0.02f * float(10 + outward);
    // After 67 frames the angle is 32 - 67 = -35, which may be read back as 325. DeltaAngle treats
    // the two as equal.
    EXPECT_NEAR(Mathf::DeltaAngle(lowest, needle.LocalEulerAngles().z), 0, 1e-2f);
    Frames(10);  // heading back now: the angle climbs again
    EXPECT_NEAR(Mathf::DeltaAngle(lowest + 50 * 0.2f, needle.LocalEulerAngles().z), 0, 1e-2f);
}

// A needle of type 0 obeys only the win screen's flag and one of type 1 only the fail screen's, so
// stopping the other screen must leave it moving.
TEST_F(PointerArrowBar, OnlyItsOwnScreenStopsItAndShowingItAgainStartsOver) {
    struct Case {
        int type;
        bool stopWin;
        bool stopFail;
        bool moves;
    };
    const Case cases[] = {
        {0, false, false, true}, {0, true, false, false}, {0, false, true, true},
        {1, false, false, true}, {1, false, true, false}, {1, true, false, true},
    };
    for (const Case& c : cases) {
        PointerArrow& arrow = Needle(c.type, {{-300, 0, 0}, {300, 0, 0}});
        win->IsPointerArrow = true;  // every needle releases the win screen's when shown
        arrow.GetGameObject().SetActive(true);
        EXPECT_FALSE(win->IsPointerArrow) << "type " << c.type;
        // The flags are set after the activation, because that clears the win screen's. Set
        // earlier, the stop would be lost and the second row would move.
        win->IsPointerArrow = c.stopWin;
        fail->IsPointerArrow = c.stopFail;
        Frames(5);
        bool moved = arrow.GetTransform().LocalPosition() != StartPoint;
        EXPECT_EQ(moved, c.moves) << "type " << c.type << ", win stopped " << c.stopWin << ", fail stopped "
                                  << c.stopFail;
        win->IsPointerArrow = fail->IsPointerArrow = false;
        // With both flags released, the needle leaves the start point even in the rows where it
        // was stopped. The check after it is shown again would otherwise prove nothing.
        Frames(5);
        arrow.GetGameObject().SetActive(false);
        arrow.GetGameObject().SetActive(true);
        EXPECT_EQ(arrow.GetTransform().LocalPosition(), StartPoint) << "shown again: from the start pose";
        EXPECT_NEAR(arrow.GetTransform().LocalEulerAngles().z, 32, 1e-3f);
        Remove(arrow);
        Frames(1);
    }
}

// The sweep begins by heading for point 1, which a bar of one point does not have. The needle must
// stay at its start point and not move to the single point at x = 100.
TEST_F(PointerArrowBar, ABarOfOnePointKeepsTheNeedleStillAndSaysSoOnce) {
    PointerArrow& arrow = Needle(0, {{100, 0, 0}});
    arrow.GetGameObject().SetActive(true);
    LogCapture capture;
    Frames(5);
    std::string said = capture.Text();
    EXPECT_EQ(arrow.GetTransform().LocalPosition(), StartPoint);
    EXPECT_NE(said.find("at least two points"), std::string::npos) << said;
    // The first and the last match are at the same place, so the message was logged once in five
    // frames and not on each of them.
    EXPECT_EQ(said.find("at least two points"), said.rfind("at least two points")) << said;
}
