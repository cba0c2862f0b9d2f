/*
 * Adds an enemy section to the state dump. Section is handed over as a function, so its values are
 * read when it is called, and a missing manager counts as 0.
 */
#include "enemies/detail/EnemyDump.h"

#include "core/GameManger.h"
#include "core/LevelManger.h"
#include "enemies/LoadEnemy.h"
#include "platform/app/StateDump.h"
#include "platform/core/GameObject.h"

namespace {

nlohmann::json Section() {
    const GameManger* game = GameManger::Instance();
    const LevelManger* level = LevelManger::Instance();
    const LoadEnemy* loader = LoadEnemy::Instance();
    // Can exceed EnemyList: a dying enemy leaves the list at once but keeps its tag until
    // destroyed.
    return {{"count", GameObject::FindGameObjectsWithTag("Enemy").size()},
            {"EnemyList", game ? game->EnemyList.size() : 0},
            {"waves", loader ? loader->Wavenumberobj.size() : 0},
            {"Wavenumber", level ? level->Wavenumber : 0}};
}

}  // namespace

namespace EnemyDump {

void Register() {
    StateDump::AddSection("enemies", Section);
}

}  // namespace EnemyDump
