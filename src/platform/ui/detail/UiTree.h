#pragma once
#include <vector>

#include "platform/math/Math.h"
#include "platform/ui/Rect.h"

class Canvas;
class Graphic;

namespace detail {

class UiRegistry;

// One enabled graphic as the canvases show it this moment.
struct UiNode {
    Graphic* graphic;
    float groupAlpha;     // every canvas group's alpha above it, multiplied
    bool blocksRaycasts;  // no canvas group above it lets the pointer through
    int sortingOrder;
    Rect rect;        // its rect in its own space (a point for an object without one)
    Matrix4 toWorld;  // its own space to the world's (screen pixels)

    // Whether the screen point falls on its rect, seen along +Z.
    bool Covers(Vector2 screen) const;
};

// Every enabled graphic on an active object under the root canvases (given in the order
// they were enabled), in drawing order: by sorting order, then depth first, parents
// before children, siblings in order. The last one is the top-most. Rects and matrices
// are worked out on the way down, once per object.
void CollectUiNodes(const std::vector<Canvas*>& roots, const UiRegistry& registry, std::vector<UiNode>& out);

}  // namespace detail
