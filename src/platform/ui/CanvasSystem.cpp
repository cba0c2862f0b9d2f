/*
 * Keeps the registered canvases and content size fitters and rebuilds the UI draw list from them.
 * Render's order matters: canvases take the screen's size, fitters then size their rects, and only
 * after that are nodes collected and turned into draw items. The working lists are members
 * refilled on each pass, so a reference from RootCanvases or Nodes shows new contents after the
 * next call.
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
    // Every canvas: one that stopped being a root lets go of the screen here. A copy, as
    // the list may change meanwhile; by index, so even a nested refresh leaves it sound.
    _applying.assign(_canvases.begin(), _canvases.end());
    for (size_t i = 0; i < _applying.size(); ++i) _applying[i]->ApplyScreen();
}

void CanvasSystem::RunLayout() {
    _laying.assign(_fitters.begin(), _fitters.end());
    for (size_t i = 0; i < _laying.size(); ++i) {
        ContentSizeFitter* fitter = _laying[i];
        // Laying out an earlier fitter may have removed this one, so its pointer is only compared,
        // not followed, until the current list confirms it.
        if (std::find(_fitters.begin(), _fitters.end(), fitter) == _fitters.end()) continue;
        fitter->SetLayoutHorizontal();
        fitter->SetLayoutVertical();
    }
}

const std::vector<Canvas*>& CanvasSystem::RootCanvases() const {
    _roots.clear();
    // Lowest sortingOrder first; equal ones keep their order in _canvases: 2, 0, 2 becomes 0, 2, 2
    // with the first 2 still ahead.
    for (Canvas* canvas : _canvases)
        if (canvas->IsRootCanvas()) _roots.push_back(canvas);
    // Insertion sort: stable, in place (std::stable_sort takes a buffer), and the few
    // root canvases mostly come in order already.
    for (size_t i = 1; i < _roots.size(); ++i)
        for (size_t j = i; j > 0 && _roots[j]->sortingOrder < _roots[j - 1]->sortingOrder; --j)
            std::swap(_roots[j], _roots[j - 1]);
    return _roots;
}

const std::vector<detail::UiNode>& CanvasSystem::Nodes() {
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
        color.a *= graphic.RendererAlpha() * node.groupAlpha;
        if (!graphic.GetRectTransform() || color.a <= 0) continue;
        if (used == items.size()) items.emplace_back();
        UiDrawItem& item = items[used];
        item.objectName = graphic.Name();
        item.color = color;
        item.sortingOrder = node.sortingOrder;
        const Rect& r = node.rect;
        const Matrix4& toWorld = node.toWorld;
        // Round the rect from its (x, y) corner: x -50, y -20, 100 by 40 gives (-50, -20), (-50,
        // 20), (50, 20), (50, -20) before toWorld.
        item.corners = {Mat4::MultiplyPoint(toWorld, {r.x, r.y, 0}),
                        Mat4::MultiplyPoint(toWorld, {r.x, r.y + r.height, 0}),
                        Mat4::MultiplyPoint(toWorld, {r.x + r.width, r.y + r.height, 0}),
                        Mat4::MultiplyPoint(toWorld, {r.x + r.width, r.y, 0})};
        // The length of the matrix's x column: a scale of 1.5 gives 1.5 however the rect is
        // rotated.
        item.pixelsPerUnit = glm::length(Vector3(toWorld[0]));
        // The item may still hold another graphic's data, so what FillDrawItem might leave unset
        // is reset first.
        item.sprite.reset();
        item.imageType = 0;
        item.preserveAspect = false;
        item.shape.clear();
        item.lines.clear();
        item.fontSize = 0;
        item.fontStyle = 0;
        item.alignment = 0;
        // A refused item is not counted, and the next graphic overwrites it.
        if (graphic.FillDrawItem(item)) ++used;
    }
    items.resize(used);
}

void CanvasSystem::Add(Canvas& canvas) {
    AddOnce(_canvases, canvas);
    // RootCanvases reads the list and Nodes passes on the registry, so a canvas has to enter and
    // leave both together.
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
