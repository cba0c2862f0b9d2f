/*
 * Builds each tween from a getter, a setter, an end value and a duration, with the component
 * itself as the tween's target. The lambdas hold a Ref instead of the reference parameter, since
 * they run after the call has returned, and they use it without a null test: they rely on the
 * tween ending with its target.
 */
#include "platform/ui/UiTweens.h"

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace {

// Positions and sizes are tweened as Vector3 with z 0; the setters drop z again.
Vector3 Lift(Vector2 v) {
    return {v.x, v.y, 0};
}

}  // namespace

Tween UiTweens::Fade(CanvasGroup& group, float alpha, float seconds) {
    Ref<CanvasGroup> ref(group);
    return Tween::To(
        Ref<Object>(&group), [ref] { return ref->alpha; }, [ref](float a) { ref->alpha = a; }, alpha,
        seconds);
}

Tween UiTweens::Fade(Graphic& graphic, float alpha, float seconds) {
    Ref<Graphic> ref(graphic);
    // Writes alpha alone, so red, green and blue can be changed by others meanwhile.
    return Tween::To(
        Ref<Object>(&graphic), [ref] { return ref->color.a; }, [ref](float a) { ref->color.a = a; }, alpha,
        seconds);
}

Tween UiTweens::ColorTo(Graphic& graphic, Color color, float seconds) {
    Ref<Graphic> ref(graphic);
    // Sets the whole colour, alpha included, so a Fade running on the same graphic would compete
    // with it for alpha.
    return Tween::To(
        Ref<Object>(&graphic), [ref] { return ref->color; }, [ref](Color c) { ref->color = c; }, color,
        seconds);
}

Tween UiTweens::FillAmount(Image& image, float amount, float seconds) {
    Ref<Image> ref(image);
    return Tween::To(
        Ref<Object>(&image), [ref] { return ref->FillAmount(); }, [ref](float a) { ref->SetFillAmount(a); },
        amount, seconds);
}

Tween UiTweens::AnchorPos(RectTransform& rect, Vector2 position, float seconds) {
    Ref<RectTransform> ref(rect);
    return Tween::To(
        Ref<Object>(&rect), [ref] { return Lift(ref->AnchoredPosition()); },
        [ref](Vector3 p) {
            ref->SetAnchoredPosition({p.x, p.y});
        },
        Lift(position), seconds);
}

Tween UiTweens::SizeDelta(RectTransform& rect, Vector2 size, float seconds) {
    Ref<RectTransform> ref(rect);
    return Tween::To(
        Ref<Object>(&rect), [ref] { return Lift(ref->SizeDelta()); },
        [ref](Vector3 s) {
            ref->SetSizeDelta({s.x, s.y});
        },
        Lift(size), seconds);
}
