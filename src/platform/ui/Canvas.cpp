/*
 * Fits a root canvas to the screen and settles a canvas's place among the enabled canvases above
 * it. ApplyScreen drives the RectTransform on the same object: it writes size, pivot and
 * Transform, and syncs the rects below only when the size in canvas units differs from
 * _appliedSize. Enabling and disabling reset that size to {-1, -1}, so the next ApplyScreen as a
 * root syncs the tree again.
 */
#include "platform/ui/Canvas.h"

#include <cmath>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/render/Screen.h"
#include "platform/ui/CanvasSystem.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"

REGISTER_COMPONENT(Canvas);

float Canvas::ScaleFactor() const {
    if (!scaleWithScreenSize) return scaleFactor > 0 ? scaleFactor : 1;
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1;
    // Working in logarithms lets opposite ratios cancel out: a screen twice as wide and half as
    // high as the reference gives 1 and -1, so a match of 0.5 yields 2^0 = 1, where averaging 2
    // and 0.5 would yield 1.25.
    float logWidth = std::log2(float(Screen::Width()) / referenceResolution.x);
    float logHeight = std::log2(float(Screen::Height()) / referenceResolution.y);
    return std::exp2(logWidth + (logHeight - logWidth) * matchWidthOrHeight);
}

Canvas* Canvas::EnabledOn(const GameObject& object) {
    Canvas* canvas = object.GetComponent<Canvas>();
    return canvas && canvas->IsActiveAndEnabled() ? canvas : nullptr;
}

Canvas* Canvas::ParentCanvas() const {
    for (const Transform* t = GetTransform().Parent(); t; t = t->Parent())
        if (Canvas* canvas = EnabledOn(t->GetGameObject())) return canvas;
    return nullptr;
}

bool Canvas::IsRootCanvas() const {
    return ParentCanvas() == nullptr;
}

Canvas& Canvas::RootCanvas() {
    Canvas* root = this;
    while (Canvas* above = root->ParentCanvas()) root = above;
    return *root;
}

int Canvas::EffectiveSortingOrder() const {
    // A root is answered here even without overrideSorting, so ParentCanvas() below cannot be
    // null.
    if (overrideSorting || IsRootCanvas()) return sortingOrder;
    return ParentCanvas()->EffectiveSortingOrder();
}

RectTransform& Canvas::GetRectTransform() {
    if (RectTransform* rect = GetComponent<RectTransform>()) return *rect;
    return GetGameObject().AddComponent<RectTransform>();
}

void Canvas::ApplyScreen() {
    RectTransform& rect = GetRectTransform();
    bool root = IsActiveAndEnabled() && IsRootCanvas();
    if (!root) {
        if (rect._drivenByCanvas) {
            // Now under another canvas: a plain rect again, measured from where it is.
            rect._drivenByCanvas = false;
            rect._synced = false;
            _appliedSize = {-1, -1};
            rect.SyncTree();
        }
        return;
    }
    rect._drivenByCanvas = true;
    float scale = ScaleFactor();
    Vector2 screen{float(Screen::Width()), float(Screen::Height())};
    // A 2160 x 3840 screen with the default settings has scale 2, so the rect measures 1080 x 1920
    // canvas units.
    rect._drivenSize = screen / scale;
    rect._pivot = {0.5f, 0.5f};
    Transform& transform = GetTransform();
    // With the pivot in the middle, this position puts the rect's corners on the screen's corners.
    transform.SetPosition({screen.x * 0.5f, screen.y * 0.5f, 0});
    transform.SetRotation(Quat::Identity());
    transform.SetLocalScale({scale, scale, scale});
    // The comparison is in canvas units: going from 1080 x 1920 to 2160 x 3840 changes the scale
    // from 1 to 2 but not this size, so the rects below need no new layout.
    if (rect._drivenSize != _appliedSize) {
        _appliedSize = rect._drivenSize;
        rect.SyncTree();
    }
}

void Canvas::Awake() {
    GetRectTransform();
}

void Canvas::OnEnable() {
    Engine& engine = Engine::Current();
    engine.GetSystem<CanvasSystem>().Add(*this);
    // The result is dropped on purpose: the call makes sure there is an event system once there is
    // a canvas.
    engine.GetSystem<EventSystem>();
    _appliedSize = {-1, -1};
    ApplyScreen();
}

void Canvas::OnDisable() {
    if (CanvasSystem* system = Engine::Current().FindSystem<CanvasSystem>()) system->Remove(*this);
    if (RectTransform* rect = GetComponent<RectTransform>()) {
        // Its rect reads as a plain child's again; the Transform keeps where it was.
        rect->_drivenByCanvas = false;
        rect->_synced = false;
    }
    _appliedSize = {-1, -1};
}

void Canvas::Describe(FieldVisitor& v) {
    v("sortingOrder", sortingOrder);
    v("overrideSorting", overrideSorting);
    v("scaleWithScreenSize", scaleWithScreenSize);
    v("referenceResolution", referenceResolution);
    v("matchWidthOrHeight", matchWidthOrHeight);
    v("scaleFactor", scaleFactor);
}
