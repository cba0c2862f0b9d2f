#pragma once
#include <vector>

#include "platform/core/EngineSystem.h"
#include "platform/ui/UiDrawList.h"
#include "platform/ui/detail/UiRegistry.h"
#include "platform/ui/detail/UiTree.h"

class Canvas;
class ContentSizeFitter;

// The engine's canvases. Keeps every root canvas over the current screen (Refresh: the
// event system runs it before input, the 2D triggers before each step, and the render
// phase before drawing); rects follow their anchors as soon as anything they hang on
// changes (RectTransform.h). In the render phase it also runs the size fitters and builds
// the frame's UiDrawList. Made on first use by the first canvas or rect.
class CanvasSystem : public EngineSystem {
public:
    void Render() override;

    void Refresh();
    // Size fitters, in the order they were enabled.
    void RunLayout();
    // Enabled root canvases in drawing order (sorting order, then the order enabled).
    const std::vector<Canvas*>& RootCanvases() const;
    // Every enabled graphic under the root canvases, in drawing order (the last on top).
    const std::vector<detail::UiNode>& Nodes();
    // What the last render phase drew.
    const UiDrawList& DrawList() const { return _drawList; }

    // The UI components of every object, for quick look-ups.
    detail::UiRegistry& Registry() { return _registry; }
    const detail::UiRegistry& Registry() const { return _registry; }

    void Add(Canvas& canvas);
    void Remove(Canvas& canvas);
    void Add(ContentSizeFitter& fitter);
    void Remove(ContentSizeFitter& fitter);

private:
    void BuildDrawList();

    detail::UiRegistry _registry;
    std::vector<Canvas*> _canvases;
    std::vector<ContentSizeFitter*> _fitters;
    std::vector<detail::UiNode> _nodes;
    mutable std::vector<Canvas*> _roots;  // RootCanvases' answer, refilled in place
    std::vector<Canvas*> _applying;       // the copies Refresh and RunLayout walk, kept
    std::vector<ContentSizeFitter*> _laying;
    UiDrawList _drawList;
};
