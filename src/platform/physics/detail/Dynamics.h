#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/physics/detail/ShapeDesc.h"

class GameObject;
class btCollisionShape;
class btCollisionObject;
class btRigidBody;
class btTriangleMesh;
class btCapsuleShape;

namespace detail {

// A collider of a dynamic body, placed relative to the body.
struct BodyPart {
    ShapeDesc desc;
    Vector3 scale{1, 1, 1};
    Vector3 position{0, 0, 0};
    Quaternion rotation{1, 0, 0, 0};
    bool operator==(const BodyPart&) const = default;
};

struct BodySpec {
    GameObject* owner = nullptr;
    float mass = 1;
    uint32_t group = 1, mask = ~0u;  // its layer bit, and the layers it meets
    Vector3 position{0, 0, 0};
    Quaternion rotation{1, 0, 0, 0};
};

// A stand-in for a static or kinematic collider that a dynamic body or a mover may meet.
struct MirrorSpec {
    ShapeDesc desc;
    Vector3 scale{1, 1, 1};
    Vector3 position{0, 0, 0};  // the shape's centre
    Quaternion rotation{1, 0, 0, 0};
    GameObject* owner = nullptr;
    int slot = 0;
    uint32_t group = 1, mask = ~0u;
};

struct SweepHit {
    bool hit = false;
    float fraction = 1;
    Vector3 normal{0, 0, 0};
    Vector3 point{0, 0, 0};
};

// The rigid-body side of physics, on Bullet: dynamic bodies, and for them and the
// character mover, stand-ins ("mirrors") of the static and kinematic colliders near them.
// Mirrors live in the dynamics world only while something asks for them each step, so a
// crowd of kinematic shapes far from any dynamic body costs Bullet nothing.
class Dynamics {
public:
    Dynamics();
    ~Dynamics();
    Dynamics(const Dynamics&) = delete;
    Dynamics& operator=(const Dynamics&) = delete;

    void SetGravity(Vector3 gravity);

    int AddBody(const BodySpec& spec, const std::vector<BodyPart>& parts);
    void RemoveBody(int id);
    bool SameParts(int id, const std::vector<BodyPart>& parts) const;
    void SetParts(int id, const std::vector<BodyPart>& parts);
    void SetFilter(int id, uint32_t group, uint32_t mask);
    void Configure(int id, float mass, bool gravity, float linearDamping, float angularDamping,
                   bool freezeRotation);
    void Teleport(int id, Vector3 position, Quaternion rotation);
    void SetVelocity(int id, Vector3 linear, Vector3 angular);
    void Push(int id, Vector3 force, Vector3 impulse, Vector3 torque, Vector3 angularImpulse);
    void SetSleeping(int id, bool sleep);
    bool IsSleeping(int id) const;
    void Read(int id, Vector3& position, Quaternion& rotation, Vector3& linear, Vector3& angular) const;
    size_t BodyCount() const { return _liveBodies; }

    // Puts the mirror in the world for the coming step (making it on first use, or anew
    // when its shape changed) and returns its id.
    int PlaceMirror(int existing, const MirrorSpec& spec);
    void RemoveMirror(int id);
    size_t MirrorsInWorld() const { return _mirrorsInWorld; }
    size_t PairCount() const;

    // Runs one step: mirrors nobody placed for it leave the world first. Afterwards
    // long-unused mirrors are freed, and the collider slots they stood for are appended
    // to `freedSlots`.
    void Step(float dt, std::vector<int>& freedSlots);

    // The first thing a capsule (upright, `core` between its cap centres) moving from
    // `from` to `to` would hit; what belongs to `self`, and surfaces it moves away from,
    // do not count.
    SweepHit SweepCapsule(float radius, float core, Vector3 from, Vector3 to, const GameObject* self,
                          uint32_t group, uint32_t mask) const;
    // How to move a capsule at `at` out of the deepest thing it is stuck in; false when free.
    bool Depenetrate(float radius, float core, Vector3 at, const GameObject* self, uint32_t group,
                     uint32_t mask, Vector3& push) const;

private:
    struct World;
    struct Body;
    struct Mirror;
    void BuildBodyShape(Body& body, const std::vector<BodyPart>& parts);
    void Reinsert(btCollisionObject* object, uint32_t group, uint32_t mask, bool isBody);
    bool Counts(const btCollisionObject* object, const GameObject* self) const;

    std::unique_ptr<World> _world;
    std::vector<std::unique_ptr<Body>> _bodies;
    std::vector<int> _freeBodies;
    std::vector<std::unique_ptr<Mirror>> _mirrors;
    std::vector<int> _freeMirrors;
    size_t _liveBodies = 0;
    size_t _mirrorsInWorld = 0;
    uint64_t _step = 1;  // the coming step; mirrors placed for it carry this number
};

}  // namespace detail
