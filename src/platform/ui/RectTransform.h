#pragma once
#include <array>

#include "platform/core/Behaviour.h"
#include "platform/ui/Rect.h"

class Canvas;
class CanvasSystem;

// The rectangle of a UI object, beside its Transform. The Transform stays the truth for
// where the object is (tweens and game code move its local position); the rectangle adds
// anchors in the parent's rect, a pivot and a size:
//   size             = parent size * (anchorMax - anchorMin) + sizeDelta
//   rect             = (-pivot * size, size), in the object's local space
//   localPosition.xy = anchor reference point + anchoredPosition, where the reference
//                      point is Lerp(anchorMin, anchorMax, pivot) placed in the parent's rect
// When the parent's rect changes (a new screen size, a resized parent, new anchors) the
// object keeps its anchoredPosition, so a bottom-anchored button stays at the bottom.
// A parent without a RectTransform counts as a zero-size rect at its origin.
// Templates give anchoredPosition: it wins over the transform block's x and y (z,
// rotation and scale still come from there).
class RectTransform : public Behaviour {
public:
    enum class Axis { Horizontal, Vertical };

    Vector2 AnchorMin() const { return _anchorMin; }
    void SetAnchorMin(Vector2 anchor);
    Vector2 AnchorMax() const { return _anchorMax; }
    void SetAnchorMax(Vector2 anchor);
    Vector2 Pivot() const { return _pivot; }
    void SetPivot(Vector2 pivot);
    Vector2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vector2 sizeDelta);
    Vector2 AnchoredPosition();
    void SetAnchoredPosition(Vector2 position);
    // Changes sizeDelta so that the size along `axis` becomes `size`.
    void SetSizeWithCurrentAnchors(Axis axis, float size);

    Vector2 Size() const;
    Rect GetRect() const;
    // Bottom-left, top-left, top-right, bottom-right, in world space (screen pixels under
    // a canvas).
    std::array<Vector3, 4> WorldCorners() const;
    // The screen area the rect covers: the bounds of its world corners.
    Rect ScreenRect() const;
    // The nearest enabled canvas at or above this object, or nullptr.
    Canvas* GetCanvas() const;

    // Brings this object's local position in line with its anchors, and then its
    // children's. Setters run it at once, a root canvas when the screen's size changes;
    // reads of anchoredPosition bring their own object in line first.
    void SyncTree();

    // The rect of an object (nullptr when it has none), found quickly for awake rects.
    static RectTransform* Of(const GameObject& object, const CanvasSystem* system);
    // Its rect if its parent's were `parentRect` (a root canvas's own is the screen's).
    Rect RectWithin(const Rect& parentRect) const;

    void Awake() override;
    void OnDestroy() override;
    void Describe(FieldVisitor& v) override;

private:
    friend class Canvas;
    RectTransform* ParentRectTransform() const;
    Rect ParentRect() const;
    ObjectId ParentId() const;
    Vector2 ReferencePoint(const Rect& parentRect) const;
    void Sync();
    void SyncWith(const Rect& parentRect, ObjectId parentId);
    void SyncChildren(Transform& of, const Rect& rect);

    Vector2 _anchorMin{0.5f, 0.5f};
    Vector2 _anchorMax{0.5f, 0.5f};
    Vector2 _pivot{0.5f, 0.5f};
    Vector2 _sizeDelta{100, 100};
    Vector2 _anchoredPosition{0, 0};

    // What the last sync saw, to tell who changed what since: a moved Transform wins,
    // else a written anchoredPosition or a moved reference point moves the Transform.
    bool _synced = false;
    ObjectId _syncedParent;
    Vector2 _syncedLocal{0, 0};
    Vector2 _syncedAnchored{0, 0};
    Vector2 _syncedReference{0, 0};

    // A root canvas sets its own size and place from the screen.
    bool _drivenByCanvas = false;
    Vector2 _drivenSize{0, 0};

    CanvasSystem* _system = nullptr;  // from Awake: the engine's, which outlives us
    // The parent's rect as last looked up, and what the look-up depended on.
    mutable Ref<RectTransform> _parentRect;
    mutable ObjectId _parentRectOf;
    mutable uint64_t _parentRectVersion = 0;
    mutable size_t _parentComponents = 0;
};
