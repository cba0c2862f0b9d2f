/*
 * The two callbacks work apart from each other. An enemy search that finds nothing ends the level
 * even if the crowd has not touched the marker, while a touch ends the run and starts the delayed
 * release whatever the search finds.
 */
#include "enemies/StopA.h"

#include "core/EventUtil.h"
#include "core/GameManger.h"
#include "core/LevelManger.h"
#include "enemies/EndEnemyMove.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/time/RoutineWaits.h"

REGISTER_COMPONENT(StopA);

void StopA::Describe(FieldVisitor& v) {
    v("games", games);
    v("SetEnemyMoves", SetEnemyMoves);
}

// The end-of-level test: a search of the whole scene by tag, once a frame.
void StopA::Update() {
    GameObject::FindGameObjectsWithTag("Enemy", _found);
    // The search yields plain pointers and the public list holds Refs, so the list is rebuilt
    // whole and keeps nothing from the frame before.
    SetEnemyMoves.assign(_found.begin(), _found.end());
    if (!SetEnemyMoves.empty() || _announced) return;
    _announced = true;
    const LevelManger* level = LevelManger::Instance();
    EventUtil::SendMessage(EventEnum::EndWinGold, level ? level->EndGold : 0);
    Destroy(GetGameObject());
}

void StopA::OnTriggerEnter(Collider& other) {
    if (other.GetGameObject().Layer() != CrowdLayer) return;
    BoxCollider* trigger = GetComponent<BoxCollider>();
    // The crowd's members all cross it within the same step: the first one counts.
    if (trigger && !trigger->enabled) return;
    EventUtil::SendMessage(EventEnum::StopAttack, 1);
    if (trigger) trigger->enabled = false;
    if (GameManger* game = GameManger::Instance()) game->IsGame = false;
    StartRoutine(ReleaseBattle());
}

Routine StopA::ReleaseBattle() {
    co_await WaitForSeconds(BattleDelay);
    // The Refs are resolved after the wait, so a group destroyed meanwhile is skipped, as is one
    // without EndEnemyMove.
    for (const Ref<GameObject>& group : games)
        if (GameObject* object = group.Get())
            if (auto* battle = object->GetComponent<EndEnemyMove>()) battle->start = true;
}
