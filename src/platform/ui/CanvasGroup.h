#pragma once
#include "platform/core/Behaviour.h"

class CanvasSystem;

// Settings for a whole subtree of the UI: `alpha` multiplies the colours of everything
// below when drawn; with `interactable` off the selectables below ignore presses; with
// `blocksRaycasts` off the graphics below let the pointer through to what lies beneath.
// Groups combine down the tree (alphas multiply, switches all have to be on) unless a
// group says `ignoreParentGroups`. A disabled group counts for nothing.
class CanvasGroup : public Behaviour {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    // Whether every group at or above `object` lets its selectables be used.
    static bool AllowsInteraction(const GameObject& object);
    static bool AllowsInteraction(const GameObject& object, const CanvasSystem* system);

    void OnEnable() override;
    void OnDisable() override;
    void Describe(FieldVisitor& v) override;
};
