/*
 * Answers whether an object may be used by walking from it up through its parents and reading the
 * groups that the canvas system's registry holds for each. Enabling a group enters it there and
 * disabling takes it out, which is why the walk has no enabled check of its own.
 */
#include "platform/ui/CanvasGroup.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/CanvasSystem.h"

REGISTER_COMPONENT(CanvasGroup);

bool CanvasGroup::AllowsInteraction(const GameObject& object) {
    Engine* engine = Engine::CurrentOrNull();
    return AllowsInteraction(object, engine ? engine->FindSystem<CanvasSystem>() : nullptr);
}

bool CanvasGroup::AllowsInteraction(const GameObject& object, const CanvasSystem* system) {
    // Enabled groups are all registered; without the canvas system there are none.
    if (!system) return true;
    for (const Transform* t = &object.GetTransform(); t; t = t->Parent()) {
        const detail::UiParts* parts = system->Registry().Find(t->GetGameObject());
        if (!parts) continue;
        bool stop = false;
        // All groups on one object are read before ignoreParentGroups ends the walk, so another
        // group beside it with interactable off still refuses.
        for (const CanvasGroup* group : parts->groups) {
            if (!group->interactable) return false;
            stop = stop || group->ignoreParentGroups;
        }
        if (stop) return true;
    }
    return true;
}

void CanvasGroup::OnEnable() {
    Engine::Current().GetSystem<CanvasSystem>().Registry().Add(*this);
}

void CanvasGroup::OnDisable() {
    if (CanvasSystem* system = Engine::Current().FindSystem<CanvasSystem>()) system->Registry().Remove(*this);
}

void CanvasGroup::Describe(FieldVisitor& v) {
    v("alpha", alpha);
    v("interactable", interactable);
    v("blocksRaycasts", blocksRaycasts);
    v("ignoreParentGroups", ignoreParentGroups);
}
