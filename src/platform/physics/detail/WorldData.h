#pragma once
#include <cstdint>

#include "platform/physics/detail/WorldShape.h"

class CharacterController;
class Collider;
class GameObject;
class Rigidbody;
class Transform;

namespace detail {

enum class BodyKind : uint8_t { None, Kinematic, Dynamic, Character };

// What the physics world keeps for each collider between steps.
struct ColliderSlot {
    Collider* collider = nullptr;              // null: a free slot
    uint32_t serial = 0;                       // creation order: older colliders have smaller serials
    Rigidbody* body = nullptr;                 // attached body, looked up again when bodies or parent change
    CharacterController* character = nullptr;  // the mover on its object, when it has no body
    uint32_t bodyEpoch = ~0u;
    const Transform* parentSeen = nullptr;
    int proxy = -1;            // its entry among this step's proxies, -1 when it takes no part
    int mirror = -1;           // its stand-in in the dynamics world, -1 when it has none
    bool seen = false;         // synced at least once (its class is known from then on)
    bool isCharacter = false;  // the collider is itself a mover
};

enum ProxyFlags : uint8_t { ProxyTrigger = 1, ProxyHasBody = 2, ProxyDynamicSolid = 4 };

// A collider taking part in this step, placed in the world.
struct Proxy {
    uint32_t slot = 0;
    uint32_t serial = 0;
    uint8_t flags = 0;
    BodyKind kind = BodyKind::None;
    uint32_t bodyKey = 0;  // what it moves with (a body's or mover's serial); 0 for nothing
    int layer = 0;
    Collider* collider = nullptr;
    GameObject* object = nullptr;
    Rigidbody* body = nullptr;
    WorldShape shape;
    Bounds box;
};

// What the world keeps for each rigid body.
struct BodySlot {
    Rigidbody* body = nullptr;
    uint32_t serial = 0;
    int simulated = -1;          // its body in the dynamics world, -1 while not simulated
    uint32_t seenStep = 0;       // the last sync that met one of its colliders...
    bool kinematicSeen = false;  // ...and what its kinematic flag was then
    Vector3 written{0, 0, 0};    // the pose the last step wrote, to notice when game code moves it
    Quaternion writtenRotation{1, 0, 0, 0};
    Vector3 appliedVelocity{0, 0, 0};  // as last read back, to notice when game code sets it
    Vector3 appliedAngular{0, 0, 0};
};

}  // namespace detail
