/*
 * Keeps the lists of enabled canvases and size fitters and turns them into the frame's draw list.
 * Render goes in a fixed order: canvases take the screen size, fitters then resize rects, and the
 * draw list is built last from the settled rects. Nodes() supplies the graphics in drawing order,
 * both for drawing and for the event system's raycasts.
 */
#include "platform/ui/CanvasSystem.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/detail/PointerList.h"

using detail::AddOnce;
using detail::Erase;

void CanvasSystem::Render() {
    Refresh();
    RunLayout();
    BuildDrawList();
}

void CanvasSystem::Refresh() {
    // Every canvas: one that stopped being a root lets go of the screen here.
    std::vector<Canvas*> canvases = _canvases;
    for (Canvas* canvas : canvases) canvas->ApplyScreen();
}

void CanvasSystem::RunLayout() {
    std::vector<ContentSizeFitter*> fitters = _fitters;
    for (ContentSizeFitter* fitter : fitters) {
        // The loop walks a copy because _fitters may change while fitters run; a pointer no longer
        // listed is skipped before it is used.
        if (std::find(_fitters.begin(), _fitters.end(), fitter) == _fitters.end()) continue;
        fitter->SetLayoutHorizontal();
        fitter->SetLayoutVertical();
    }
}

std::vector<Canvas*> CanvasSystem::RootCanvases() const {
    std::vector<Canvas*> roots;
    for (Canvas* canvas : _canvases)
        if (canvas->IsRootCanvas()) roots.push_back(canvas);
    std::stable_sort(roots.begin(), roots.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return roots;
}

const std::vector<detail::UiNode>& CanvasSystem::Nodes() {
    // The shared vector is refilled on each call, so a reference from an earlier call shows the
    // new contents and its iterators must not be kept.
    detail::CollectUiNodes(RootCanvases(), _registry, _nodes);
    return _nodes;
}

void CanvasSystem::BuildDrawList() {
    // Items are refilled in place, so a steady screen draws without allocating.
    std::vector<UiDrawItem>& items = _drawList.items;
    size_t used = 0;
    for (const detail::UiNode& node : Nodes()) {
        Graphic& graphic = *node.graphic;
        Color color = graphic.color * graphic.TintColor();
        // Alphas multiply: a colour at 0.5 with an untinted, opaque renderer in a group at 0.5 is
        // drawn at 0.25.
        color.a *= graphic.RendererAlpha() * node.groupAlpha;
        if (!graphic.GetRectTransform() || color.a <= 0) continue;
        if (used == items.size()) items.emplace_back();
        UiDrawItem& item = items[used];
        item.objectName = graphic.Name();
        item.color = color;
        item.sortingOrder = node.sortingOrder;
        const Rect& r = node.rect;
        const Matrix4& toWorld = node.toWorld;
        // Corners run round the rect from (x, y) by way of (x, y + height), the order any reader
        // of the item has to expect.
        item.corners = {Mat4::MultiplyPoint(toWorld, {r.x, r.y, 0}),
                        Mat4::MultiplyPoint(toWorld, {r.x, r.y + r.height, 0}),
                        Mat4::MultiplyPoint(toWorld, {r.x + r.width, r.y + r.height, 0}),
                        Mat4::MultiplyPoint(toWorld, {r.x + r.width, r.y, 0})};
        // The length of the matrix's first column is the scale along local x, whatever the
        // rotation: a canvas scaled by 2 gives 2 pixels per unit.
        item.pixelsPerUnit = glm::length(Vector3(toWorld[0]));
        // The slot may hold another graphic's data from the last frame, so what FillDrawItem might
        // leave alone is reset first.
        item.sprite.reset();
        item.imageType = 0;
        item.preserveAspect = false;
        item.shape.clear();
        item.lines.clear();
        item.fontSize = 0;
        item.fontStyle = 0;
        item.alignment = 0;
        // When nothing was filled in, the count stays and the next graphic overwrites this slot.
        if (graphic.FillDrawItem(item)) ++used;
    }
    items.resize(used);
}

void CanvasSystem::Add(Canvas& canvas) {
    AddOnce(_canvases, canvas);
    _registry.Add(canvas);
}

void CanvasSystem::Remove(Canvas& canvas) {
    Erase(_canvases, canvas);
    _registry.Remove(canvas);
}

void CanvasSystem::Add(ContentSizeFitter& fitter) {
    AddOnce(_fitters, fitter);
}

void CanvasSystem::Remove(ContentSizeFitter& fitter) {
    Erase(_fitters, fitter);
}
