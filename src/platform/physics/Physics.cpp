/*
 * Answers scene queries and changes physics settings by passing each static call on to the current
 * engine's PhysicsWorld. With no engine, a call logs an error and gives back a default or an empty
 * result. Queries first let the world refresh its proxies if colliders were added, then walk the
 * whole proxy list, dropping candidates by layer, trigger setting and box before the exact shape
 * test. The ray queries share one walk and differ in the visitor that collects the hits.
 */
#include "platform/physics/Physics.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/log/Log.h"
#include "platform/physics/detail/RayTests.h"
#include "platform/physics/detail/ShapeTests.h"

namespace {

PhysicsWorld* WorldFor(const char* call) {
    PhysicsWorld* world = PhysicsWorld::Current();
    if (!world) Log::Error(std::string("Physics::") + call + " was called before any engine was made");
    return world;
}

bool SeesTriggers(const PhysicsWorld& world, QueryTriggerInteraction triggers) {
    return triggers == QueryTriggerInteraction::Collide ||
           (triggers == QueryTriggerInteraction::UseGlobal && world.QueriesHitTriggers());
}

// Slab test of a ray against a box: false when it surely misses within maxDistance.
bool RayMeetsBox(Vector3 origin, Vector3 unit, float maxDistance, const Bounds& box) {
    // From enter to leave is the stretch of ray inside the slabs tested so far. A ray from x = 0
    // along +x with maxDistance 10 gets 2 to 4 from a box spanning x 2 to 4; with maxDistance 1,
    // leave stays 1, below enter, so it misses.
    float enter = 0, leave = maxDistance;
    for (int i = 0; i < 3; ++i) {
        // A ray parallel to these two faces would divide by almost zero; it can meet the box only
        // if it starts between them.
        if (std::abs(unit[i]) < 1e-12f) {
            if (origin[i] < box.min[i] || origin[i] > box.max[i]) return false;
            continue;
        }
        float t1 = (box.min[i] - origin[i]) / unit[i];
        float t2 = (box.max[i] - origin[i]) / unit[i];
        // A ray going the negative way reaches the max face first.
        if (t1 > t2) std::swap(t1, t2);
        enter = std::max(enter, t1);
        leave = std::min(leave, t2);
        if (enter > leave) return false;
    }
    return true;
}

}  // namespace

Vector3 Physics::Gravity() {
    PhysicsWorld* world = WorldFor("Gravity");
    return world ? world->Gravity() : Vector3(0, -9.81f, 0);
}

void Physics::SetGravity(Vector3 gravity) {
    if (PhysicsWorld* world = WorldFor("SetGravity")) world->SetGravity(gravity);
}

bool Physics::QueriesHitTriggers() {
    PhysicsWorld* world = WorldFor("QueriesHitTriggers");
    return world ? world->QueriesHitTriggers() : true;
}

void Physics::SetQueriesHitTriggers(bool hit) {
    if (PhysicsWorld* world = WorldFor("SetQueriesHitTriggers")) world->SetQueriesHitTriggers(hit);
}

void Physics::IgnoreLayerCollision(int a, int b, bool ignore) {
    if (PhysicsWorld* world = WorldFor("IgnoreLayerCollision")) world->SetLayerCollision(a, b, !ignore);
}

bool Physics::GetIgnoreLayerCollision(int a, int b) {
    PhysicsWorld* world = WorldFor("GetIgnoreLayerCollision");
    // Layers outside 0 to 31 count as ignored, because LayersCollide is false for them.
    return world && !world->LayersCollide(a, b);
}

void Physics::SyncTransforms() {
    if (PhysicsWorld* world = WorldFor("SyncTransforms")) world->SyncTransforms();
}

template <typename Visit>
void Physics::CastRay(PhysicsWorld& world, Vector3 origin, Vector3 direction, float maxDistance,
                      int layerMask, QueryTriggerInteraction triggers, Visit&& visit) {
    // A near-zero direction cannot be normalised. The negated comparison turns away NaN as well as
    // negative distances.
    if (Vec3::SqrMagnitude(direction) < 1e-12f || !(maxDistance >= 0)) return;
    world.EnsureSynced();
    Vector3 unit = direction / Vec3::Magnitude(direction);
    bool triggersToo = SeesTriggers(world, triggers);
    for (const detail::Proxy& p : world.Proxies()) {
        if (!(layerMask & (1 << p.layer)) || (!triggersToo && (p.flags & detail::ProxyTrigger))) continue;
        // Unregistering a collider leaves its proxy in the list until the next sync, so liveness
        // must be checked before the proxy's pointers are followed below.
        if (!world.ProxyLive(p) || !RayMeetsBox(origin, unit, maxDistance, p.box)) continue;
        detail::RayResult result;
        if (!detail::RayShape(origin, unit, maxDistance, p.shape, result)) continue;
        RaycastHit hit;
        hit.distance = result.distance;
        hit.point = origin + unit * result.distance;
        hit.normal = result.normal;
        hit.collider = p.collider;
        hit.rigidbody = p.body;
        // A hit on a child collider reports the body's transform, not the child's own.
        hit.transform = p.body ? &p.body->GetTransform() : &p.object->GetTransform();
        visit(hit);
    }
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
    PhysicsWorld* world = WorldFor("Raycast");
    if (!world) return false;
    bool found = false;
    CastRay(*world, origin, direction, maxDistance, layerMask, triggers, [&](const RaycastHit& h) {
        // Testing found first keeps whatever distance the caller left in hit out of the
        // comparison. On a tie the first one visited stays, and on a miss hit is untouched.
        if (!found || h.distance < hit.distance) hit = h;
        found = true;
    });
    return found;
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
    RaycastHit hit;
    return Raycast(origin, direction, hit, maxDistance, layerMask, triggers);
}

std::vector<RaycastHit> Physics::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance,
                                            int layerMask, QueryTriggerInteraction triggers) {
    std::vector<RaycastHit> hits;
    PhysicsWorld* world = WorldFor("RaycastAll");
    if (!world) return hits;
    CastRay(*world, origin, direction, maxDistance, layerMask, triggers,
            [&](const RaycastHit& h) { hits.push_back(h); });
    // The walk yields hits in slot order; the stable sort keeps that order among equal distances.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return hits;
}

std::vector<Collider*> Physics::OverlapSphere(Vector3 centre, float radius, int layerMask,
                                              QueryTriggerInteraction triggers) {
    std::vector<Collider*> found;
    PhysicsWorld* world = WorldFor("OverlapSphere");
    if (!world) return found;
    world->EnsureSynced();
    detail::WorldShape ball;
    ball.kind = detail::ShapeKind::Sphere;
    ball.p0 = ball.p1 = centre;
    // A negative radius is treated as a point.
    ball.radius = std::max(0.0f, radius);
    Bounds box = ball.GetBounds();
    bool triggersToo = SeesTriggers(*world, triggers);
    // Freed slots are reused, so proxy order is not creation order. Sorting by serial restores it.
    std::vector<std::pair<uint32_t, Collider*>> ordered;
    for (const detail::Proxy& p : world->Proxies()) {
        if (!(layerMask & (1 << p.layer)) || (!triggersToo && (p.flags & detail::ProxyTrigger))) continue;
        if (!box.Intersects(p.box) || !world->ProxyLive(p)) continue;
        if (detail::ShapesTouch(ball, p.shape, 0, nullptr)) ordered.emplace_back(p.serial, p.collider);
    }
    std::sort(ordered.begin(), ordered.end());
    for (auto& [serial, collider] : ordered) found.push_back(collider);
    return found;
}

bool Physics::CheckSphere(Vector3 centre, float radius, int layerMask, QueryTriggerInteraction triggers) {
    return !OverlapSphere(centre, radius, layerMask, triggers).empty();
}
