/*
 * Each frame activates as many children as the panel above has keys left: with 2 keys, children 0
 * and 1 show and the rest hide; without a panel, none show.
 */
#include "ads/KeyRow.h"

#include "ads/ChestPanel.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Transform.h"

REGISTER_COMPONENT(KeyRow);

void KeyRow::Awake() {
    _panel = GetGameObject().GetComponentInParent<ChestPanel>();
}

void KeyRow::Update() {
    const ChestPanel* panel = _panel.Get();
    int keys = panel ? panel->KeysLeft() : 0;
    const auto& children = GetGameObject().GetTransform().Children();
    for (int i = 0; i < int(children.size()); ++i) children[size_t(i)]->GetGameObject().SetActive(i < keys);
}
