/*
 * Sets up a 160 by 160 world whose camera clears to one flat colour, with a canvas object that
 * rects and images are parented to by anchors alone. A test adds images, draws with the inherited
 * Frame and uses IsSky to find the pixels left uncovered.
 */
#pragma once
// A flat sky behind a canvas over the whole screen, drawn with the GL back end.
#include "GlWorld.h"
#include "platform/ui/UI.h"

inline const Color Sky{0.8f, 0.9f, 1, 1};

struct GlUiWorld : GlWorld {
    Transform* canvas = nullptr;
    Camera* main = nullptr;

    GlUiWorld() : GlWorld(160, 160) {
        gl->Look().skyGradient = false;
        main = &MakeCamera({0, 0, -5}, {0, 0, 0}, Sky);
        GameObject& go = GetScene().CreateObject("Canvas");
        go.AddComponent<Canvas>();
        canvas = &go.GetTransform();
    }

    // A rect spanning the anchors exactly.
    RectTransform& Rect(const char* name, Vector2 anchorMin, Vector2 anchorMax) {
        GameObject& go = GetScene().CreateObject(name, canvas);
        auto& rect = go.AddComponent<RectTransform>();
        rect.SetAnchorMin(anchorMin);
        rect.SetAnchorMax(anchorMax);
        rect.SetSizeDelta({0, 0});
        rect.SetAnchoredPosition({0, 0});
        return rect;
    }
    Image& MakeImage(const char* name, Vector2 anchorMin, Vector2 anchorMax, Color color,
                     const char* sprite = "") {
        Image& image = Rect(name, anchorMin, anchorMax).GetGameObject().AddComponent<Image>();
        image.color = color;
        if (*sprite) image.sprite = SpriteRef::Load(sprite);
        return image;
    }
};

// Sums the red, green and blue differences and ignores alpha: channels off by 4, 4 and 3 give 11
// and pass, 4 each give 12 and fail.
inline bool IsSky(Rgba8 p) {
    return Difference(p, ToRgba8(Sky)) < 12;
}
