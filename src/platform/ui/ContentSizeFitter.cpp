/*
 * Resizes the rect on its own object, one axis at a time, to the largest size its enabled graphics
 * ask for. While enabled it is listed in the canvas system, which runs both axes in each layout
 * pass.
 */
#include "platform/ui/ContentSizeFitter.h"

#include <algorithm>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/CanvasSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/detail/EnumField.h"

REGISTER_COMPONENT(ContentSizeFitter);

void ContentSizeFitter::Fit(int axis) {
    FitMode mode = axis == 0 ? horizontalFit : verticalFit;
    RectTransform* rect = GetComponent<RectTransform>();
    if (mode == FitMode::Unconstrained || !rect) return;
    // The largest wish among the graphics here, as layout elements combine.
    float size = 0;
    // The axis number also indexes the vectors, 0 for x and 1 for y. Wishes of 80 and 120 give
    // 120; with no enabled graphic the size stays 0 and the rect collapses on this axis.
    for (Graphic* graphic : GetGameObject().GetComponents<Graphic>()) {
        if (!graphic->IsActiveAndEnabled()) continue;
        Vector2 wanted = mode == FitMode::PreferredSize ? graphic->PreferredSize() : graphic->MinSize();
        size = std::max(size, wanted[axis]);
    }
    auto along = axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical;
    // Skipping an equal size leaves a settled rect untouched in every later pass.
    if (rect->Size()[axis] != size) rect->SetSizeWithCurrentAnchors(along, size);
}

void ContentSizeFitter::OnEnable() {
    Engine::Current().GetSystem<CanvasSystem>().Add(*this);
}

void ContentSizeFitter::OnDisable() {
    if (CanvasSystem* system = Engine::Current().FindSystem<CanvasSystem>()) system->Remove(*this);
}

void ContentSizeFitter::Describe(FieldVisitor& v) {
    v("horizontalFit", detail::EnumAsInt(horizontalFit));
    v("verticalFit", detail::EnumAsInt(verticalFit));
}
