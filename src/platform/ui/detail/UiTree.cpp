/*
 * Flattens the UI tree into a list of graphics in drawing order. CollectUiNodes starts a
 * depth-first Visit at each root canvas, and the state is handed down by value, so what an object
 * changes reaches its descendants but not its siblings. The nodes carry their rect and matrix, so
 * Covers needs no walk up the tree, but it answers for the moment they were collected.
 */
#include "platform/ui/detail/UiTree.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/detail/UiRegistry.h"

namespace detail {

namespace {

struct Inherited {
    float alpha;
    bool blocksRaycasts;
    int sortingOrder;
    Rect rect;
    Matrix4 toWorld;
};

void Visit(const GameObject& object, Inherited state, bool isRoot, const UiRegistry& registry,
           std::vector<UiNode>& out) {
    if (!object.ActiveInHierarchy()) return;
    const Transform& transform = object.GetTransform();
    state.toWorld = state.toWorld *
                    Mat4::TRS(transform.LocalPosition(), transform.LocalRotation(), transform.LocalScale());
    const UiParts* parts = registry.Find(object);
    // An object without a rect passes the default Rect on, so its children are laid out within
    // that and not within the grandparent's.
    state.rect = parts && parts->rect ? parts->rect->RectWithin(state.rect) : Rect{};
    if (parts) {
        for (const CanvasGroup* group : parts->groups) {
            // A group alpha of 0.5 under an inherited 0.5 gives 0.25, or 0.5 with
            // ignoreParentGroups. Several groups on one object apply in turn.
            state.alpha = group->ignoreParentGroups ? group->alpha : state.alpha * group->alpha;
            state.blocksRaycasts = group->ignoreParentGroups ? group->blocksRaycasts
                                                             : state.blocksRaycasts && group->blocksRaycasts;
        }
        // The root's own order is already in the state that CollectUiNodes passes in, whatever its
        // overrideSorting says.
        if (parts->canvas && !isRoot && parts->canvas->overrideSorting)
            state.sortingOrder = parts->canvas->sortingOrder;
        for (Graphic* graphic : parts->graphics)
            out.push_back(
                {graphic, state.alpha, state.blocksRaycasts, state.sortingOrder, state.rect, state.toWorld});
    }
    for (Transform* child : transform.Children()) Visit(child->GetGameObject(), state, false, registry, out);
}

}  // namespace

bool UiNode::Covers(Vector2 screen) const {
    // As UIUtility::ScreenPointToLocalPointInRectangle, on the matrix already at hand.
    Matrix4 toLocal = Mat4::Inverse(toWorld);
    Vector3 origin = Mat4::MultiplyPoint(toLocal, {screen.x, screen.y, 0});
    Vector3 along = Mat4::MultiplyVector(toLocal, {0, 0, 1});
    if (!std::isfinite(origin.x) || std::abs(along.z) < 1e-6f * glm::length(along)) return false;
    // Solves origin.z + along.z * t = 0, the point where the ray meets the rect's plane: 6 and 2
    // give t = -3.
    float t = -origin.z / along.z;
    Vector2 local{origin.x + along.x * t, origin.y + along.y * t};
    return rect.Contains(local);
}

void CollectUiNodes(const std::vector<Canvas*>& roots, const UiRegistry& registry, std::vector<UiNode>& out) {
    out.clear();
    for (Canvas* root : roots) {
        const Transform* above = root->GetTransform().Parent();
        Inherited start{1, true, root->sortingOrder, Rect{},
                        above ? above->LocalToWorldMatrix() : Matrix4(1)};
        Visit(root->GetGameObject(), start, true, registry, out);
    }
    auto byOrder = [](const UiNode& a, const UiNode& b) { return a.sortingOrder < b.sortingOrder; };
    // The sort must be stable, so that graphics of equal order keep their depth-first order.
    if (!std::is_sorted(out.begin(), out.end(), byOrder)) std::stable_sort(out.begin(), out.end(), byOrder);
}

}  // namespace detail
