#pragma once
#include "platform/core/Behaviour.h"
#include "platform/ui/UiDrawList.h"

class Canvas;
class CanvasSystem;
class RectTransform;

// Anything the UI draws (Image, Text). `color` is the graphic's own; the canvas renderer
// part multiplies in a tint (a selectable's pressed or disabled colour) and an alpha (a
// toggle's check mark fading), which leave `color` as the game set it. With
// `raycastTarget` the graphic takes the pointer where it covers the screen, even when
// fully transparent.
class Graphic : public Behaviour {
public:
    Color color = Color::White;
    bool raycastTarget = true;

    Color TintColor() const { return _tint; }
    void SetTintColor(Color tint) { _tint = tint; }
    float RendererAlpha() const { return _rendererAlpha; }
    void SetRendererAlpha(float alpha) { _rendererAlpha = alpha; }

    RectTransform* GetRectTransform() const;
    Canvas* GetCanvas() const;
    // Whether a screen point falls on the graphic's rect (a graphic without a
    // RectTransform is a point and covers nothing).
    bool Covers(Vector2 screenPoint) const;

    // What a size fitter asks of it, in canvas units.
    virtual Vector2 PreferredSize() { return {0, 0}; }
    virtual Vector2 MinSize() { return {0, 0}; }

    // Fills the kind-specific part of this frame's draw item; false when nothing shows.
    virtual bool FillDrawItem(UiDrawItem& item) = 0;

    void OnEnable() override;
    void OnDisable() override;
    void Describe(FieldVisitor& v) override;

private:
    Color _tint = Color::White;
    float _rendererAlpha = 1;
    CanvasSystem* _system = nullptr;  // from the first OnEnable: the engine's, which outlives us
    // Its own rect as last looked up, and what the look-up depended on.
    mutable Ref<RectTransform> _rect;
    mutable uint64_t _rectVersion = 0;
    mutable size_t _rectComponents = 0;
};
