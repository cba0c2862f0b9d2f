#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

class ChestPanel;

// The keys left on the chest panel above it, one picture each (its children), as many
// as there are children at most.
class KeyRow : public Behaviour {
public:
    void Awake() override;
    void Update() override;

private:
    Ref<ChestPanel> _panel;  // the panel above, found once: the row never moves
};
