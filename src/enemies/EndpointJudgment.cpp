/*
 * The first contact from the crowd's layer sets the latch, then raises the level's three end
 * flags. The label and the level are each skipped when missing, so the line still removes itself
 * without them.
 */
#include "enemies/EndpointJudgment.h"

#include "core/LevelManger.h"
#include "core/UIManger.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/log/Log.h"
#include "platform/physics/Collider.h"

REGISTER_COMPONENT(EndpointJudgment);

void EndpointJudgment::OnTriggerEnter(Collider& other) {
    if (_crossed || other.GetGameObject().Layer() != CrowdLayer) return;
    _crossed = true;
    Log::Info("终点");
    if (UIManger* ui = UIManger::Instance())
        if (GameObject* label = ui->PeopleNumber.Get()) label->SetActive(false);
    if (LevelManger* level = LevelManger::Instance()) {
        level->IsEnd = true;
        level->CameraIsEnd = true;
        level->PlayerIsEnd = true;
    }
    Destroy(GetGameObject());
}
