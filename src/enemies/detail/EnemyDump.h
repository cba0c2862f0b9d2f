#pragma once

// The dump's "enemies" section: how many enemies stand in the scene (active objects
// tagged "Enemy"), how many EnemyList holds, and the level's waves and wave index.
// Adding it again replaces it, so every enemy and loader may ask for it.
namespace EnemyDump {
void Register();
}  // namespace EnemyDump
