/*
 * Keeps a table from game object to the UI components registered on it. Add creates the object's
 * entry on demand; Remove takes the component out and then calls Forget, which drops the entry
 * once nothing is left in it. The key is the object's address, so components have to be removed
 * before their object dies, or a stale key stays behind.
 */
#include "platform/ui/detail/UiRegistry.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/detail/PointerList.h"

namespace detail {

void UiRegistry::Forget(const GameObject& object) {
    auto found = _parts.find(&object);
    if (found != _parts.end() && found->second.Empty()) _parts.erase(found);
}

void UiRegistry::Add(RectTransform& rect) {
    PartsOf(rect.GetGameObject()).rect = &rect;
    ++_rectVersion;
}

void UiRegistry::Remove(RectTransform& rect) {
    UiParts& parts = PartsOf(rect.GetGameObject());
    // Another rect may have taken the slot since this one was added, and that one has to stay.
    if (parts.rect == &rect) parts.rect = nullptr;
    Forget(rect.GetGameObject());
    ++_rectVersion;
}

void UiRegistry::Add(Canvas& canvas) {
    PartsOf(canvas.GetGameObject()).canvas = &canvas;
}

void UiRegistry::Remove(Canvas& canvas) {
    UiParts& parts = PartsOf(canvas.GetGameObject());
    if (parts.canvas == &canvas) parts.canvas = nullptr;
    Forget(canvas.GetGameObject());
}

void UiRegistry::Add(CanvasGroup& group) {
    AddOnce(PartsOf(group.GetGameObject()).groups, group);
}

void UiRegistry::Remove(CanvasGroup& group) {
    Erase(PartsOf(group.GetGameObject()).groups, group);
    Forget(group.GetGameObject());
}

void UiRegistry::Add(Graphic& graphic) {
    AddOnce(PartsOf(graphic.GetGameObject()).graphics, graphic);
}

void UiRegistry::Remove(Graphic& graphic) {
    Erase(PartsOf(graphic.GetGameObject()).graphics, graphic);
    Forget(graphic.GetGameObject());
}

}  // namespace detail
