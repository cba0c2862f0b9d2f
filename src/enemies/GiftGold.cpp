/*
 * Pays gold once for a pickup the crowd touches, then announces the change, shows the burst and
 * removes the pickup.
 */
#include "enemies/GiftGold.h"

#include "core/EventUtil.h"
#include "core/GameManger.h"
#include "core/PlayeData.h"
#include "core/Saturating.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/physics/Collider.h"
#include "platform/resources/Instantiate.h"

REGISTER_COMPONENT(GiftGold);

void GiftGold::OnTriggerEnter(Collider& other) {
    int layer = other.GetGameObject().Layer();
    if (_taken || (layer != CrowdLayer && layer != HelperLayer)) return;
    _taken = true;
    PlayeData::SetGold(Saturating::Add(PlayeData::GetGold(), Gold), 0);
    // Sent after SetGold, so a listener that reads the gold finds the new total.
    EventUtil::SendMessage(EventEnum::UpGold);
    LoadGold();
    Destroy(GetGameObject());
}

void GiftGold::LoadGold() {
    GameManger* game = GameManger::Instance();
    // The burst hangs under the level object when there is one; otherwise it is made without a
    // parent.
    Transform* level = game && game->LeveObj ? &game->LeveObj->GetTransform() : nullptr;
    Instantiate(EffectPath, GetTransform().Position(), Quat::Identity(), level);
}
