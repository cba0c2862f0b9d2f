#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "platform/core/EngineSystem.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/RaycastHit.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/detail/ContactSet.h"
#include "platform/physics/detail/Dynamics.h"
#include "platform/physics/detail/HashGrid.h"
#include "platform/physics/detail/WorldData.h"

class Collider;
class Rigidbody;

// The running engine's physics, an engine system made on first use (the first collider
// or body, or the first Physics call). Every fixed step, after FixedUpdate, it:
//   1. reads every collider's fields and transform (so moves by code and tweens count),
//   2. simulates the dynamic bodies on Bullet and writes their transforms back,
//   3. finds the touching pairs with its own grid and exact shape tests, and
//   4. tells both objects of each contact that began or ended, ordered by the pair's
//      creation order (the older collider's object first).
// Contacts are judged from the state at each step: an object switched off and on again
// between two steps never left. A contact ends with an exit event only when the two
// move apart; when a collider is disabled, its object deactivated or destroyed, or the
// pair stops qualifying (layers, trigger flag, bodies), the contact is dropped silently,
// as it is in the engines this API follows. Events for colliders destroyed or switched off
// by an earlier handler of the same step are skipped.
class PhysicsWorld : public EngineSystem {
public:
    // Solid colliders this close count as touching (dynamic bodies rest about 0 apart).
    static constexpr float ContactOffset = 0.01f;

    PhysicsWorld();
    ~PhysicsWorld() override;

    // The running engine's world, made on first use; null when no engine exists.
    static PhysicsWorld* Current();

    void AfterFixedUpdate() override;
    void Step(float dt);
    // Refreshes the colliders queries see (they see the last step's otherwise, plus
    // colliders made since, which are picked up on their own).
    void SyncTransforms();

    Vector3 Gravity() const { return _gravity; }
    void SetGravity(Vector3 gravity);
    void SetLayerCollision(int a, int b, bool collide);
    bool LayersCollide(int a, int b) const;
    bool QueriesHitTriggers() const { return _queriesHitTriggers; }
    void SetQueriesHitTriggers(bool hit) { _queriesHitTriggers = hit; }

    struct StepStats {
        size_t colliders = 0;  // taking part
        size_t touching = 0;
        size_t events = 0;
        size_t bodies = 0;   // simulated
        size_t mirrors = 0;  // stand-ins in the dynamics world
        size_t pairs = 0;    // boxes overlapping in the dynamics world, a body in each pair
    };
    const StepStats& LastStep() const { return _stats; }

private:
    friend class Collider;
    friend class Rigidbody;
    friend class CharacterController;
    friend class Physics;  // the queries read the colliders as the last step left them
    struct Event;

    void Register(Collider& collider);
    void Unregister(Collider& collider);
    void Register(Rigidbody& body);
    void Unregister(Rigidbody& body);
    bool IsSleeping(const Rigidbody& body) const;
    void QueueMove(const Rigidbody& body) { _moveRequests.push_back(body._slot); }
    CollisionFlags MoveCharacter(CharacterController& character, Vector3 motion);

    void ApplyMoveRequests();
    void SyncColliders();
    void SyncCollider(uint32_t slot);
    void ResolveBody(detail::ColliderSlot& slot, GameObject& object);
    void PrepareBodies(float dt);
    void PrepareBody(detail::BodySlot& slot, std::vector<detail::BodyPart>& parts, float dt);
    void BuildGrid(float dt);
    void PlaceMirrorsNear(const Bounds& region, const GameObject* self, int layer);
    void WriteBackBodies();
    void FindContacts();
    void DispatchEvents();
    bool StillQualifies(const detail::Contact& contact) const;
    Collider* Live(uint32_t slot, uint32_t serial) const;
    bool Meets(const detail::Proxy& a, const detail::Proxy& b, bool& trigger) const;
    uint32_t MaskOf(int layer) const { return _layerMasks[layer & 31]; }
    bool ProxyLive(const detail::Proxy& p) const;
    void EnsureSynced();

    std::unique_ptr<detail::Dynamics> _dynamics;
    std::vector<detail::ColliderSlot> _colliders;
    std::vector<uint32_t> _freeColliders;
    std::vector<detail::BodySlot> _bodies;
    std::vector<uint32_t> _freeBodies;
    std::vector<uint32_t> _moveRequests;  // body slots with a MovePosition / MoveRotation pending
    // The colliders taking part this step: the first _proxyCount entries. The vector
    // keeps a proxy for every slot and is never cut, so a sync writes over the last
    // step's proxies instead of clearing new ones.
    std::span<detail::Proxy> Proxies() { return {_proxies.data(), _proxyCount}; }
    std::span<const detail::Proxy> Proxies() const { return {_proxies.data(), _proxyCount}; }
    std::vector<detail::Proxy> _proxies;
    size_t _proxyCount = 0;
    std::vector<detail::GridItem> _gridItems;
    detail::HashGrid _grid;
    detail::ContactSet _contacts;
    std::vector<Event> _events;
    std::vector<std::pair<uint32_t, uint32_t>> _dynamicParts;  // (body slot, proxy) this step
    std::vector<detail::BodyPart> _partsScratch;
    std::vector<int> _freedMirrorSlots;
    uint32_t _layerMasks[32];
    Vector3 _gravity{0, -9.81f, 0};
    bool _queriesHitTriggers = true;
    uint32_t _nextSerial = 1;
    uint32_t _bodyEpoch = 1;
    uint32_t _syncStamp = 0;
    bool _unsynced = true;  // colliders made since the last sync
    bool _inStep = false;
    StepStats _stats;
};
