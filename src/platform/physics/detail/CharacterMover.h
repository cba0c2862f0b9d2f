#pragma once
#include <cstdint>
#include <functional>

#include "platform/physics/CharacterController.h"

namespace detail {

class Dynamics;

// Puts stand-ins for the solid colliders in `region` into the dynamics world.
using MirrorPlacer = std::function<void(const Bounds& region, const GameObject* self, int layer)>;

// Moves the character's object by `motion` in three passes, as character movers do: up by
// the step offset, along the ground sliding along walls, then down again (plus any fall),
// landing on what is walkable. Stuck in something at the start, it is pushed out first.
CollisionFlags MoveCharacter(const Dynamics& dynamics, CharacterController& character, Vector3 motion,
                             const MirrorPlacer& place, uint32_t group, uint32_t mask);

}  // namespace detail
