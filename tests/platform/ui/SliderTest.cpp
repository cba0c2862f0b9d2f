/*
 * Checks a slider both ways: a finger on it sets the value, and a set value moves the fill and the
 * handle. SliderWorld builds the parts first, then adds the Slider, points it at fill and handle,
 * and collects what onValueChanged reports in told. Direction, whole numbers and range are set
 * before the press or SetValue that depends on them.
 */
#include <gtest/gtest.h>

#include "UiWorld.h"

namespace {

// A 1000-wide slider across the screen's centre: background, fill area with fill, handle area with handle.
struct SliderWorld : UiWorld {
    Slider* slider = nullptr;
    RectTransform* fill = nullptr;
    RectTransform* handle = nullptr;
    std::vector<float> told;

    explicit SliderWorld(Slider::Direction direction = Slider::Direction::LeftToRight) {
        Image& back = MakeBox("Slider", nullptr, {1000, 40});
        RectTransform& fillArea =
            MakeRect("FillArea", &back.GetTransform(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0});
        // The zero size delta leaves the width to the anchors alone, so moving one anchor
        // stretches the fill. The handle's two anchors move together, which keeps it 40 wide.
        fill = &MakeRect("Fill", &fillArea.GetTransform(), {0, 0}, {0, 1}, {0.5f, 0.5f}, {0, 0});
        fill->GetGameObject().AddComponent<Image>();
        RectTransform& handleArea =
            MakeRect("HandleArea", &back.GetTransform(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0});
        handle = &MakeRect("Handle", &handleArea.GetTransform(), {0, 0}, {0, 1}, {0.5f, 0.5f}, {40, 0});
        handle->GetGameObject().AddComponent<Image>();
        slider = &back.GetGameObject().AddComponent<Slider>();
        slider->direction = direction;
        slider->fillRect = fill;
        slider->handleRect = handle;
        slider->maxValue = 10;
        // Captures this, so the world must stay where it was built while the listener is attached.
        slider->onValueChanged.AddListener([this](float v) { told.push_back(v); });
    }
};

}  // namespace

TEST(Slider, ValueFollowsTheFinger) {
    struct Case {
        Slider::Direction direction;
        bool whole;
        float pressX, dragX;
        // The track runs from x = 40 to 1040, so 290 is a quarter, 2.5 of 10, and 840 is 8. Whole
        // numbers turn 2.5 into 3, and RightToLeft counts from the other end: 7.5 and 2.
        float atPress, atEnd;
    } cases[] = {
        {Slider::Direction::LeftToRight, false, 290, 840, 2.5f, 8},
        {Slider::Direction::LeftToRight, true, 290, 840, 3, 8},
        {Slider::Direction::RightToLeft, false, 290, 840, 7.5f, 2},
        {Slider::Direction::LeftToRight, false, 40, 2000, 0, 10},  // the drag goes on past its end
    };
    for (const Case& c : cases) {
        SliderWorld ui(c.direction);
        ui.slider->wholeNumbers = c.whole;
        ui.Down({c.pressX, 960});
        EXPECT_FLOAT_EQ(ui.slider->Value(), c.atPress) << "press at " << c.pressX;
        ui.Move({(c.pressX + c.dragX) / 2, 960});
        ui.Move({c.dragX, 960});
        ui.Up({c.dragX, 960});
        EXPECT_FLOAT_EQ(ui.slider->Value(), c.atEnd) << "dragged to " << c.dragX;
        ASSERT_FALSE(ui.told.empty());
        EXPECT_FLOAT_EQ(ui.told.back(), c.atEnd);
    }
}

TEST(Slider, FillAndHandleShowTheValue) {
    SliderWorld ui;
    ui.slider->SetValue(2.5f);
    EXPECT_EQ(ui.fill->AnchorMin(), Vector2(0, 0));
    EXPECT_EQ(ui.fill->AnchorMax(), Vector2(0.25f, 1));
    EXPECT_EQ(ui.handle->AnchorMin(), Vector2(0.25f, 0));
    EXPECT_EQ(ui.handle->AnchorMax(), Vector2(0.25f, 1));
    // No frame has run: SetValue alone has placed both parts. The fill covers 0.25 of 1000 from x
    // = 40, and the handle is centred on 290, so it begins at 270.
    ExpectRect(ui.fill->ScreenRect(), {40, 940, 250, 40}, "fill");
    ExpectRect(ui.handle->ScreenRect(), {270, 940, 40, 40}, "handle");
}

TEST(Slider, ValueStaysInItsRange) {
    struct Case {
        float min, max;
        bool whole;
        // With whole numbers 2.4 goes down to 2 and 2.5 up to 3; a range from 5 to 5 leaves only
        // 5.
        float set, read;
    } cases[] = {
        {0, 10, false, -5, 0},  {0, 10, false, 15, 10},       {0, 10, true, 2.4f, 2},
        {0, 10, true, 2.5f, 3}, {-1, 1, false, 0.25f, 0.25f}, {5, 5, false, 7, 5},
    };
    for (const Case& c : cases) {
        SliderWorld ui;
        ui.slider->minValue = c.min;
        ui.slider->maxValue = c.max;
        ui.slider->wholeNumbers = c.whole;
        ui.slider->SetValue(c.set);
        EXPECT_FLOAT_EQ(ui.slider->Value(), c.read) << c.min << ".." << c.max << " set " << c.set;
    }
    SliderWorld ui;
    ui.slider->SetValue(8);
    // No SetValue follows, yet Value() must answer 4 before any frame. The fill is read after one,
    // when 4 of 4 puts its anchor at 1.
    ui.slider->maxValue = 4;
    EXPECT_FLOAT_EQ(ui.slider->Value(), 4) << "a shrunk range holds the value in";
    ui.Frames();
    EXPECT_EQ(ui.fill->AnchorMax().x, 1) << "shown full in the next frame";
}
