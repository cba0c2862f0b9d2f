#pragma once
#include "platform/core/Behaviour.h"

class RectTransform;

// The root of a UI tree, drawn over the 3D picture (screen-space overlay). A root canvas
// covers the screen: its object sits at the screen's centre, scaled by ScaleFactor(), so
// world positions of everything under it are screen pixels (from the lower left) and its
// own rect is the screen measured in canvas units.
//
// Scaling: the layout is made for `referenceResolution` (1080 x 1920 portrait). With
// `scaleWithScreenSize` the factor is 2^Lerp(log2(w / refW), log2(h / refH),
// matchWidthOrHeight). We match the width (0): on the taller phones the game targets the
// layout keeps its width and gains height, so top- and bottom-anchored parts move apart
// instead of the whole layout shrinking. Otherwise the factor is `scaleFactor`.
//
// A canvas below another is nested: it lays out like any other rect and draws with its
// parent's sorting order unless `overrideSorting` gives it its own. Root canvases draw in
// increasing `sortingOrder`; the top-most takes the pointer first.
class Canvas : public Behaviour {
public:
    int sortingOrder = 0;
    bool overrideSorting = false;
    bool scaleWithScreenSize = true;
    Vector2 referenceResolution{1080, 1920};
    float matchWidthOrHeight = 0;
    float scaleFactor = 1;

    // The factor from canvas units to screen pixels for the current screen.
    float ScaleFactor() const;
    // No enabled canvas above it.
    bool IsRootCanvas() const;
    // The root canvas of the tree this one is in (itself when root).
    Canvas& RootCanvas();
    // The order this canvas draws and takes the pointer in.
    int EffectiveSortingOrder() const;
    RectTransform& GetRectTransform();
    // The canvas on `object` if it is enabled (and the object active), else nullptr.
    static Canvas* EnabledOn(const GameObject& object);

    // Places a root canvas over the screen as it is now, and when that changed its size,
    // brings every rect below in line. The canvas system calls it every phase, so a new
    // screen size shows in the next phase.
    void ApplyScreen();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Describe(FieldVisitor& v) override;

private:
    Canvas* ParentCanvas() const;

    Vector2 _appliedSize{-1, -1};  // the canvas size the rects below were last laid out for
};
