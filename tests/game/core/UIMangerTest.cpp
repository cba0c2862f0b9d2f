#include <gtest/gtest.h>

#include <cmath>
#include <string>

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

TEST_F(UIMangerLabel, FollowsTheLeaderAcrossAndStaysBelowTheCentre) {
    // The camera at the origin looks along +Z with a vertical field of 60 degrees; a point
    // 10 ahead shows at viewport x = 0.5 + x / (2 * 10 * tan(30) * aspect). The canvas
    // keeps the reference width of 1080 on every screen, so the label's x is
    // (viewport x - 0.5) * 1080 wherever the screen's pixels are.
    struct Case {
        int width;
        int height;
        float viewportX;
        float worldY;
    };
    const Case cases[] = {
        {1080, 1920, 0.5f, 0}, {1080, 1920, 0.5f, 3}, {1080, 1920, 0.5f, -4}, {1080, 1920, 0.75f, 1},
        {540, 960, 0.75f, 0},  {540, 960, 0.2f, -2},  {1080, 2340, 0.9f, 0},  {720, 1280, 0.5f, 5},
    };
    for (const Case& c : cases) {
        Screen::SetSize(c.width, c.height);
        Frames(1);
        float aspect = float(c.width) / float(c.height);
        float halfWidth = 10 * std::tan(30 * 3.14159265f / 180) * aspect;
        ui.WorldToUgui(Vector3((c.viewportX - 0.5f) * 2 * halfWidth, c.worldY, 10), 0);
        Vector3 at = LabelPosition();
        std::string where = std::to_string(c.width) + "x" + std::to_string(c.height) + " at " +
                            std::to_string(c.viewportX) + ", " + std::to_string(c.worldY);
        EXPECT_NEAR(at.x, (c.viewportX - 0.5f) * 1080, 0.05f) << where;
        EXPECT_EQ(at.y, -60) << where;
        EXPECT_EQ(at.z, 0) << where;
    }
}
