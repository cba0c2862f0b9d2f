/*
 * Looks up and caches the rect a graphic is laid out by, and keeps the graphic in the canvas
 * system's registry while it is enabled. Without a rect, GetCanvas gives null and Covers gives
 * false.
 */
#include "platform/ui/Graphic.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/CanvasSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIUtility.h"

RectTransform* Graphic::GetRectTransform() const {
    uint64_t version = _system ? _system->Registry().RectVersion() : 0;
    size_t components = GetGameObject().Components().size();
    RectTransform* cached = _rect.Get();
    // The cached answer holds while the rect version and the object's component count are
    // unchanged. A null is a valid answer if the handle's generation is 0; otherwise the rect it
    // named is gone and is looked up anew. Version 0, as before the first OnEnable, bypasses the
    // cache.
    if (version != 0 && version == _rectVersion && components == _rectComponents &&
        (cached || _rect.Id().generation == 0))
        return cached;
    cached = RectTransform::Of(GetGameObject(), _system);
    _rect = cached;
    _rectVersion = version;
    _rectComponents = components;
    return cached;
}

Canvas* Graphic::GetCanvas() const {
    RectTransform* rect = GetRectTransform();
    return rect ? rect->GetCanvas() : nullptr;
}

bool Graphic::Covers(Vector2 screenPoint) const {
    RectTransform* rect = GetRectTransform();
    return rect && UIUtility::RectangleContainsScreenPoint(*rect, screenPoint);
}

void Graphic::OnEnable() {
    _system = &Engine::Current().GetSystem<CanvasSystem>();
    _system->Registry().Add(*this);
}

void Graphic::OnDisable() {
    if (_system) _system->Registry().Remove(*this);
}

void Graphic::Describe(FieldVisitor& v) {
    v("color", color);
    v("raycastTarget", raycastTarget);
}
