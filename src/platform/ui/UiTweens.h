#pragma once
#include "platform/tween/Tween.h"

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;

// Tweens of UI values, made like any other tween (Tween.h: ease, delay, loops, callbacks)
// and dying with the component they move.
//   UiTweens::Fade(group, 1, 0.3f).SetEase(Ease::OutQuad);
//   UiTweens::FillAmount(bar, 1, 0.5f).SetDelay(0.5f);
class UiTweens {
public:
    static Tween Fade(CanvasGroup& group, float alpha, float seconds);
    static Tween Fade(Graphic& graphic, float alpha, float seconds);  // the colour's alpha
    static Tween ColorTo(Graphic& graphic, Color color, float seconds);
    static Tween FillAmount(Image& image, float amount, float seconds);
    static Tween AnchorPos(RectTransform& rect, Vector2 position, float seconds);
    static Tween SizeDelta(RectTransform& rect, Vector2 size, float seconds);
};
