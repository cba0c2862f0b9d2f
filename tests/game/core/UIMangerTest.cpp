#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "crowd/GeneratePos.h"
#include "game/core/GameMangerFixture.h"
#include "platform/render/Screen.h"

namespace {

class UIMangerLabel : public GameMangerFixture {
protected:
    UIMangerLabel() : ui(MakeUi()) {}

    Vector3 LabelPosition() const { return ui.PeopleNumber->GetTransform().LocalPosition(); }

    UIManger& ui;
};

}  // namespace

TEST_F(UIMangerLabel, ShowsTheCrowdSizeEveryFrame) {
    WriteLevels(1, 1);
    GameManger& game = MakeGame();
    Frames(1);
    EXPECT_EQ(ui.People->text, "0");
    for (int size : {3, 1, 0, 12}) {
        game.TeammateList.clear();
        for (int i = 0; i < size; ++i) game.TeammateList.push_back(Create("Stickman"));
        Frames(1);
        EXPECT_EQ(ui.People->text, std::to_string(size));
    }
}

TEST_F(UIMangerLabel, FollowsTheLeaderAcrossAndSitsJustBelowTheCrowd) {
    // The camera at the origin looks along +Z with a vertical field of 60 degrees; a point
    // d ahead shows at viewport x = 0.5 + x / (2 * d * tan(30) * aspect), and as much up
    // or down. The canvas keeps the reference width of 1080 on every screen, so the
    // label's x is (viewport x - 0.5) * 1080 wherever the screen's pixels are.
    struct Case {
        int width;
        int height;
        float viewportX;
        float worldY;
        int rings;
    };
    const Case cases[] = {
        {1080, 1920, 0.5f, 0, 1},  {1080, 1920, 0.5f, 3, 3},
        {1080, 1920, 0.5f, -4, 6}, {1080, 1920, 0.75f, 1, 0},
        {540, 960, 0.75f, 0, 2},   {540, 960, 0.2f, -2, 4},
        {1080, 2340, 0.9f, 0, 6},  {720, 1280, 0.5f, 5, 1},
        {1080, 1920, 0.5f, -6, 6},  // the crowd's foot is off the screen: the label stays on it
    };
    auto canvasY = [](Vector3 world, float canvasHeight) {
        float halfHeight = world.z * std::tan(30 * 3.14159265f / 180);
        return world.y / halfHeight / 2 * canvasHeight;
    };
    float halfLabel = ui.PeopleNumber->GetComponent<RectTransform>()->Size().y / 2;
    for (const Case& c : cases) {
        Screen::SetSize(c.width, c.height);
        Frames(1);
        float aspect = float(c.width) / float(c.height);
        float halfWidth = 10 * std::tan(30 * 3.14159265f / 180) * aspect;
        Vector3 leader((c.viewportX - 0.5f) * 2 * halfWidth, c.worldY, 10);
        ui.WorldToUgui(leader, c.rings);
        Vector3 at = LabelPosition();
        std::string where = std::to_string(c.width) + "x" + std::to_string(c.height) + " at " +
                            std::to_string(c.viewportX) + ", " + std::to_string(c.worldY) + ", " +
                            std::to_string(c.rings) + " rings";
        float canvasHeight = ui.canvasRect->Size().y;
        EXPECT_NEAR(at.x, (c.viewportX - 0.5f) * 1080, 0.05f) << where;
        EXPECT_EQ(at.z, 0) << where;
        // The crowd's lowest point on screen is its outer ring's stickman nearest the camera.
        float crowdFoot =
            canvasY(leader - Vector3(0, 0, GeneratePos::RingRadius(c.rings) + 0.3f), canvasHeight);
        float labelTop = at.y + halfLabel, labelBottom = at.y - halfLabel;
        EXPECT_GE(labelBottom, -canvasHeight / 2) << where << ": inside the screen";
        if (crowdFoot - 80 - 2 * halfLabel > -canvasHeight / 2) {
            EXPECT_LT(labelTop, crowdFoot) << where << ": under the crowd, clear of the track ahead";
            EXPECT_GT(labelTop, crowdFoot - 80) << where << ": close under it";
        }
    }
}
