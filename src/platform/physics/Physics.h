#pragma once
// Physics at a glance: colliders, bodies, the character mover, contacts and queries.
//
//   auto& box = go.AddComponent<BoxCollider>();       // size; isTrigger, enabled, center
//   go.AddComponent<SphereCollider>().radius = 0.1f;   // radius
//   auto& cap = go.AddComponent<CapsuleCollider>();    // radius, height (caps included), direction 0/1/2
//   go.AddComponent<MeshCollider>().SetMesh(vertices, triangles);   // convex for the hull
//   auto& rb = go.AddComponent<Rigidbody>();           // mass, drag, useGravity, isKinematic, velocity
//   rb.AddExplosionForce(10, centre, 5, 1);            // away from centre, lifted, falling off to 0 at 5
//   auto& cc = go.AddComponent<CharacterController>(); // radius, height, slopeLimit, stepOffset
//   cc.SimpleMove(forward * speed);                    // speed for this step, gravity added; true: grounded
//   cc.Move(displacement);                             // slides along solids; returns CollisionFlags
//   Physics::IgnoreLayerCollision(19, 12);             // the 32 x 32 layer matrix (all pairs meet at first)
//   RaycastHit hit; Physics::Raycast(origin, dir, hit, 100, layerMask);
//   for (Collider* c : Physics::OverlapSphere(centre, 2, 1 << 9)) ...
//
// Contacts, told to both objects' behaviours after each fixed step's FixedUpdate:
//   OnTriggerEnter(Collider& other) / OnTriggerExit: a trigger starts or stops overlapping
//     another collider, and one of the two moves with a body (a Rigidbody, kinematic or
//     not, on its object or a parent, or a CharacterController);
//   OnCollisionEnter(Collision&): two solid colliders start touching and one moves with a
//     dynamic Rigidbody.
// Pairs whose layers do not meet, two colliders of one object or one body, and colliders
// that are disabled or on inactive objects never make contact. Contacts come in the
// order of the pair's creation (the older collider's pairs first, its object told first).
// An exit comes when the two move apart, not when one is disabled, deactivated or destroyed.
// Inside contact handlers Time::DeltaTime() is the fixed step; destroying anything there is safe.
//
// Queries see the colliders as the last fixed step left them (plus colliders made since);
// Physics::SyncTransforms() refreshes them after moving things in between.
#include <vector>

#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/ContactPoint.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RaycastHit.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

// The running engine's physics settings and queries.
class Physics {
public:
    static constexpr int AllLayers = ~0;
    static constexpr int IgnoreRaycastLayer = 1 << 2;
    static constexpr int DefaultRaycastLayers = ~IgnoreRaycastLayer;

    static Vector3 Gravity();
    static void SetGravity(Vector3 gravity);
    // Whether queries that say UseGlobal see triggers (they do at first).
    static bool QueriesHitTriggers();
    static void SetQueriesHitTriggers(bool hit);

    static void IgnoreLayerCollision(int a, int b, bool ignore = true);
    static bool GetIgnoreLayerCollision(int a, int b);
    static void SetLayerCollision(int a, int b, bool collide) { IgnoreLayerCollision(a, b, !collide); }

    // The nearest collider on a layer of `layerMask` that the ray enters within maxDistance.
    static bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit,
                        float maxDistance = Mathf::Infinity, int layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool Raycast(Vector3 origin, Vector3 direction, float maxDistance = Mathf::Infinity,
                        int layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // Every collider the ray enters, nearest first.
    static std::vector<RaycastHit> RaycastAll(
        Vector3 origin, Vector3 direction, float maxDistance = Mathf::Infinity,
        int layerMask = DefaultRaycastLayers,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // Every collider touching the ball, in creation order.
    static std::vector<Collider*> OverlapSphere(
        Vector3 centre, float radius, int layerMask = AllLayers,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool CheckSphere(Vector3 centre, float radius, int layerMask = AllLayers,
                            QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static void SyncTransforms();

private:
    template <typename Visit>
    static void CastRay(PhysicsWorld& world, Vector3 origin, Vector3 direction, float maxDistance,
                        int layerMask, QueryTriggerInteraction triggers, Visit&& visit);
};
