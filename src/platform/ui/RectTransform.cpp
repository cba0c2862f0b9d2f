/*
 * Keeps a rectangle's anchors, size and anchoredPosition in agreement with the local position of
 * its Transform. Sizes are worked out on demand by walking up through the parents' rects, while
 * positions are pushed down the tree by SyncTree. SyncWith is the meeting point: it compares the
 * present values with those of the last sync to decide which side changed. Code that reads or
 * writes _anchoredPosition must therefore sync first.
 */
#include "platform/ui/RectTransform.h"

#include <algorithm>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasSystem.h"

REGISTER_COMPONENT(RectTransform);

namespace {

Vector2 XY(Vector3 v) {
    return {v.x, v.y};
}

}  // namespace

RectTransform* RectTransform::Of(const GameObject& object, const CanvasSystem* system) {
    // The registry is the quick way; a miss there falls through to a search of the object's
    // components.
    if (system)
        if (const detail::UiParts* parts = system->Registry().Find(object); parts && parts->rect)
            return parts->rect;
    // Not awake yet (inactive since it was made), or no rect at all.
    return object.GetComponent<RectTransform>();
}

void RectTransform::SetAnchorMin(Vector2 anchor) {
    _anchorMin = anchor;
    SyncTree();
}

void RectTransform::SetAnchorMax(Vector2 anchor) {
    _anchorMax = anchor;
    SyncTree();
}

void RectTransform::SetPivot(Vector2 pivot) {
    _pivot = pivot;
    SyncTree();
}

void RectTransform::SetSizeDelta(Vector2 sizeDelta) {
    _sizeDelta = sizeDelta;
    SyncTree();
}

Vector2 RectTransform::AnchoredPosition() {
    Sync();
    return _anchoredPosition;
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
    // Takes in any move made through the Transform first. Otherwise the second Sync would see that
    // move, let it win and overwrite the new position.
    Sync();
    _anchoredPosition = position;
    Sync();
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    int i = axis == Axis::Horizontal ? 0 : 1;
    Vector2 parentSize = ParentRect().Size();
    Vector2 sizeDelta = _sizeDelta;
    // Solves the size formula for sizeDelta. With a 400-wide parent and anchors at 0.25 and 0.75,
    // a size of 300 needs 300 - 400 * 0.5 = 100.
    sizeDelta[i] = size - parentSize[i] * (_anchorMax[i] - _anchorMin[i]);
    SetSizeDelta(sizeDelta);
}

Vector2 RectTransform::Size() const {
    return GetRect().Size();
}

Rect RectTransform::GetRect() const {
    return RectWithin(_drivenByCanvas ? Rect{} : ParentRect());
}

Rect RectTransform::RectWithin(const Rect& parentRect) const {
    Vector2 size = _drivenByCanvas ? _drivenSize : parentRect.Size() * (_anchorMax - _anchorMin) + _sizeDelta;
    // The pivot is the local origin: a 100 by 40 rect with pivot (0.5, 0.5) starts at (-50, -20).
    return {-_pivot.x * size.x, -_pivot.y * size.y, size.x, size.y};
}

std::array<Vector3, 4> RectTransform::WorldCorners() const {
    Rect r = GetRect();
    Matrix4 toWorld = GetTransform().LocalToWorldMatrix();
    return {Mat4::MultiplyPoint(toWorld, {r.x, r.y, 0}),
            Mat4::MultiplyPoint(toWorld, {r.x, r.y + r.height, 0}),
            Mat4::MultiplyPoint(toWorld, {r.x + r.width, r.y + r.height, 0}),
            Mat4::MultiplyPoint(toWorld, {r.x + r.width, r.y, 0})};
}

Rect RectTransform::ScreenRect() const {
    std::array<Vector3, 4> corners = WorldCorners();
    Vector2 min = XY(corners[0]);
    Vector2 max = min;
    // Under rotation any corner can be the outermost, so all four are compared.
    for (const Vector3& c : corners) {
        min = glm::min(min, XY(c));
        max = glm::max(max, XY(c));
    }
    return Rect::MinMax(min, max);
}

Canvas* RectTransform::GetCanvas() const {
    for (const Transform* t = &GetTransform(); t; t = t->Parent())
        if (Canvas* canvas = Canvas::EnabledOn(t->GetGameObject())) return canvas;
    return nullptr;
}

RectTransform* RectTransform::ParentRectTransform() const {
    const Transform* parent = GetTransform().Parent();
    if (!parent) return nullptr;
    const GameObject& owner = parent->GetGameObject();
    uint64_t version = _system ? _system->Registry().RectVersion() : 0;
    RectTransform* cached = _parentRect.Get();
    // The look-up holds while the parent, the registry version and the parent's component count
    // are unchanged. An empty result is kept only if no rect was found; a Ref whose rect has since
    // died still has its id and forces a new search.
    bool stillValid = parent->Id() == _parentRectOf && version == _parentRectVersion &&
                      owner.Components().size() == _parentComponents &&
                      (cached || _parentRect.Id().generation == 0);
    // Version 0, as when there is no system yet, gives no way to notice changes, so the search is
    // repeated.
    if (stillValid && version != 0) return cached;
    cached = Of(owner, _system);
    _parentRect = cached;
    _parentRectOf = parent->Id();
    _parentRectVersion = version;
    _parentComponents = owner.Components().size();
    return cached;
}

Rect RectTransform::ParentRect() const {
    const RectTransform* rect = ParentRectTransform();
    return rect ? rect->GetRect() : Rect{};
}

ObjectId RectTransform::ParentId() const {
    const Transform* parent = GetTransform().Parent();
    return parent ? parent->Id() : ObjectId{};
}

Vector2 RectTransform::ReferencePoint(const Rect& parentRect) const {
    // For a parent rect from (-200, -100) sized 400 by 200, both anchors at (0.5, 0) give the
    // point (0, -100), the middle of its bottom edge.
    Vector2 anchor = _anchorMin + (_anchorMax - _anchorMin) * _pivot;
    return parentRect.Min() + parentRect.Size() * anchor;
}

void RectTransform::Sync() {
    // A detached prototype (the template loader's) has no Transform to agree with.
    if (Id().generation == 0) return;
    SyncWith(ParentRect(), ParentId());
}

void RectTransform::SyncWith(const Rect& parentRect, ObjectId parentId) {
    if (_drivenByCanvas) return;
    Transform& transform = GetTransform();
    Vector3 local = transform.LocalPosition();
    Vector2 reference = ReferencePoint(parentRect);
    // On a first sync or under a new parent the old reference means nothing, so the Transform's
    // position is kept and only _anchoredPosition is derived.
    bool fresh = !_synced || parentId != _syncedParent;
    bool moved = !fresh && XY(local) != _syncedLocal;
    bool written = !fresh && !moved && _anchoredPosition != _syncedAnchored;
    if (fresh) {
        // New here or re-parented: the Transform is where it is, measured from here.
        _anchoredPosition = XY(local) - reference;
    } else if (moved) {
        // Moved through its Transform while the old layout held.
        _anchoredPosition = XY(local) - _syncedReference;
    }
    if (!fresh && (written || reference != _syncedReference)) {
        Vector2 placed = reference + _anchoredPosition;
        transform.SetLocalPosition({placed.x, placed.y, local.z});
        // Read back so that the stored value is exactly what the next sync will read; a difference
        // would look like a move by game code.
        local = transform.LocalPosition();
    }
    _synced = true;
    _syncedParent = parentId;
    _syncedLocal = XY(local);
    _syncedAnchored = _anchoredPosition;
    _syncedReference = reference;
}

void RectTransform::SyncTree() {
    if (Id().generation == 0) return;
    Sync();
    SyncChildren(GetTransform(), GetRect());
}

void RectTransform::SyncChildren(Transform& of, const Rect& rect) {
    for (Transform* child : of.Children()) {
        if (RectTransform* childRect = Of(child->GetGameObject(), _system)) {
            // The parent's rect is handed down, which spares each child the walk up to the root.
            childRect->SyncWith(rect, of.Id());
            childRect->SyncChildren(*child, childRect->RectWithin(rect));
        } else {
            // An object without a rect counts as a zero-size parent, but rects further below it
            // still need syncing.
            SyncChildren(*child, Rect{});
        }
    }
}

void RectTransform::Awake() {
    _system = &Engine::Current().GetSystem<CanvasSystem>();
    _system->Registry().Add(*this);
    Sync();
}

void RectTransform::OnDestroy() {
    if (_system) _system->Registry().Remove(*this);
}

void RectTransform::Describe(FieldVisitor& v) {
    // Lets the visitor meet an anchoredPosition that includes moves made through the Transform.
    Sync();
    v("anchorMin", _anchorMin);
    v("anchorMax", _anchorMax);
    v("anchoredPosition", _anchoredPosition);
    v("sizeDelta", _sizeDelta);
    v("pivot", _pivot);
}
