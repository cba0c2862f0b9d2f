/*
 * Runs each UI tween on a fresh box and checks its value partway and after it has finished, then
 * checks that destroying the object ends a running tween. Each case pairs a function that starts a
 * tween with one that reads back the value it drives.
 */
#include <gtest/gtest.h>

#include "UiWorld.h"

// Each UI tween, linear over 0.5 s, read after 9 frames (0.15 s: 30% of the way) and at the end.
TEST(UiTweens, MoveTheirValueAndDieWithTheComponent) {
    // Early values are start + 0.3 * (end - start). An alpha from 1 to 0.2 gives 1 - 0.24 = 0.76,
    // a position from 0 to 400 gives 120, and a width from 100 to 300 gives 160.
    struct Case {
        const char* what;
        std::function<Tween(UiWorld&, Image&)> start;
        std::function<float(UiWorld&, Image&)> read;
        float early, end;
    } cases[] = {
        {"group alpha",
         [](UiWorld&, Image& i) { return UiTweens::Fade(*i.GetComponent<CanvasGroup>(), 0, 0.5f); },
         [](UiWorld&, Image& i) { return i.GetComponent<CanvasGroup>()->alpha; }, 0.7f, 0},
        {"graphic alpha", [](UiWorld&, Image& i) { return UiTweens::Fade(i, 0.2f, 0.5f); },
         [](UiWorld&, Image& i) { return i.color.a; }, 0.76f, 0.2f},
        {"colour", [](UiWorld&, Image& i) { return UiTweens::ColorTo(i, Color::Black, 0.5f); },
         [](UiWorld&, Image& i) { return i.color.g; }, 0.7f, 0},
        {"fill amount", [](UiWorld&, Image& i) { return UiTweens::FillAmount(i, 0, 0.5f); },
         [](UiWorld&, Image& i) { return i.FillAmount(); }, 0.7f, 0},
        {"anchored position",
         [](UiWorld&, Image& i) {
             return UiTweens::AnchorPos(*i.GetRectTransform(), {400, 0}, 0.5f);
         },
         [](UiWorld&, Image& i) { return i.GetRectTransform()->AnchoredPosition().x; }, 120, 400},
        {"size",
         [](UiWorld&, Image& i) {
             return UiTweens::SizeDelta(*i.GetRectTransform(), {300, 100}, 0.5f);
         },
         [](UiWorld&, Image& i) { return i.GetRectTransform()->Size().x; }, 160, 300},
    };
    for (const Case& c : cases) {
        UiWorld ui;
        Image& image = ui.MakeBox("Panel", nullptr, {100, 100});
        // The group alpha case looks this component up on the image, so it has to exist before the
        // tween starts.
        image.GetGameObject().AddComponent<CanvasGroup>();
        c.start(ui, image).SetEase(Ease::Linear);
        ui.Frames(9);  // made between frames, it moves from the next one on
        // The tolerance grows with the end value: 0.4 for the position that ends at 400, 0.001 for
        // alphas.
        EXPECT_NEAR(c.read(ui, image), c.early, 1e-3f * std::max(1.0f, std::abs(c.end))) << c.what;
        // 39 frames make 0.65 s, past the 0.5 s duration, so the value must have stopped exactly
        // at its end.
        ui.Frames(30);
        EXPECT_NEAR(c.read(ui, image), c.end, 1e-4f) << c.what;
    }
    UiWorld ui;
    Image& image = ui.MakeBox("Panel", nullptr, {100, 100});
    Tween fade = UiTweens::Fade(image, 0, 1);
    ui.Frames(5);
    // After 5 of 60 frames the fade is far from done, so only the loss of its target can end it.
    // The image reference dangles from here on; only the tween handle may be used.
    DestroyImmediate(image.GetGameObject());
    ui.Frames(2);
    EXPECT_FALSE(fade.IsActive()) << "a tween dies with its component";
}
