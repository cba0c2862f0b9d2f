#include "platform/physics/detail/Dynamics.h"

#include <btBulletCollisionCommon.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/detail/MeshData.h"

namespace detail {

namespace {

// A mirror unused for this many steps gives its Bullet objects back.
constexpr uint64_t MirrorKeepSteps = 250;

btVector3 Bt(Vector3 v) {
    return {v.x, v.y, v.z};
}
// Bullet takes the scalar last while the engine's Quaternion constructor takes it first, so the
// identity (1, 0, 0, 0) becomes (0, 0, 0, 1) here.
btQuaternion Bt(Quaternion q) {
    return {q.x, q.y, q.z, q.w};
}
Vector3 Ours(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
Quaternion Ours(const btQuaternion& q) {
    return Quaternion(q.w(), q.x(), q.y(), q.z());
}
btTransform Pose(Vector3 p, Quaternion q) {
    return btTransform(Bt(q), Bt(p));
}

// Returns null for a mesh shape with no geometry. For a triangle mesh the shape keeps only a
// pointer to the data handed out in `mesh`, so the caller must keep that alive as long as the
// shape.
std::unique_ptr<btCollisionShape> MakeShape(const ShapeDesc& d, Vector3 scale,
                                            std::unique_ptr<btTriangleMesh>& mesh) {
    Vector3 s = glm::abs(scale);
    switch (d.kind) {
        case ShapeKind::Box: {
            // Bullet wants half extents: a size of 2 at scale 3 gives 3. The floor keeps a flat
            // box from having no thickness at all.
            Vector3 half = glm::max(glm::abs(d.size) * s * 0.5f, Vector3(1e-4f));
            auto box = std::make_unique<btBoxShape>(Bt(half));
            // The margin is carved out of the box, so it has to stay below the smallest half
            // extent: a half thickness of 0.01 gets a margin of 0.005 instead of 0.04.
            box->setMargin(std::min(0.04f, 0.5f * std::min(half.x, std::min(half.y, half.z))));
            return box;
        }
        case ShapeKind::Sphere:
            return std::make_unique<btSphereShape>(
                std::max(1e-4f, std::abs(d.radius) * std::max(s.x, std::max(s.y, s.z))));
        case ShapeKind::Capsule: {
            // An axis outside 0 to 2 falls back to y. The modulo below picks the other two axes,
            // so for y the radius grows by the larger of the z and x scales.
            int along = d.direction < 0 || d.direction > 2 ? 1 : d.direction;
            float radius =
                std::max(1e-4f, std::abs(d.radius) * std::max(s[(along + 1) % 3], s[(along + 2) % 3]));
            // The height runs from tip to tip, while Bullet wants the length between the cap
            // centres: height 2 with radius 0.5 gives 1. A height below the diameter gives 0,
            // which is a ball.
            float core = std::max(0.0f, std::abs(d.height) * s[along] - 2 * radius);
            if (along == 0) return std::make_unique<btCapsuleShapeX>(radius, core);
            if (along == 2) return std::make_unique<btCapsuleShapeZ>(radius, core);
            return std::make_unique<btCapsuleShape>(radius, core);
        }
        case ShapeKind::Mesh: {
            if (!d.mesh || d.mesh->Empty()) return nullptr;
            if (d.mesh->Convex()) {
                auto hull = std::make_unique<btConvexHullShape>();
                // Passing false puts off the bounds update, which is then done once for the whole
                // hull instead of after each point.
                for (Vector3 p : d.mesh->HullPoints()) hull->addPoint(Bt(p), false);
                hull->recalcLocalAabb();
                // The signed scale is used here, not its absolute value, so a negative axis
                // mirrors the mesh as it does the object.
                hull->setLocalScaling(Bt(scale));
                return hull;
            }
            mesh = std::make_unique<btTriangleMesh>();
            const std::vector<Vector3>& tris = d.mesh->LocalTriangles();
            // Three points make a triangle; the bound drops an incomplete group at the end.
            for (size_t i = 0; i + 2 < tris.size(); i += 3)
                mesh->addTriangle(Bt(tris[i]), Bt(tris[i + 1]), Bt(tris[i + 2]));
            auto shape = std::make_unique<btBvhTriangleMeshShape>(mesh.get(), true);
            shape->setLocalScaling(Bt(scale));
            return shape;
        }
    }
    return nullptr;
}

// Both sides must accept each other: each one's group has to share a bit with the other's mask, so
// one willing side is not enough.
bool Meets(const btBroadphaseProxy* proxy, uint32_t group, uint32_t mask) {
    return (uint32_t(proxy->m_collisionFilterGroup) & mask) &&
           (group & uint32_t(proxy->m_collisionFilterMask));
}

// Bullet pairs every two objects whose boxes overlap and runs the narrow phase on each
// pair, even when neither moves by itself; a pair of mirrors (a packed crowd stands in
// hundreds) gets no response anyway, so it is never made.
struct MovingPairsOnly : btOverlapFilterCallback {
    // An installed filter replaces Bullet's own group and mask test, so that test has to be
    // repeated here. Sweeps and contact tests do not go through the pair cache, so they can still
    // find mirrors.
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override {
        if (!Meets(a, uint32_t(b->m_collisionFilterGroup), uint32_t(b->m_collisionFilterMask))) return false;
        auto* first = static_cast<const btCollisionObject*>(a->m_clientObject);
        auto* second = static_cast<const btCollisionObject*>(b->m_clientObject);
        return !(first && second && first->isStaticOrKinematicObject() &&
                 second->isStaticOrKinematicObject());
    }
};

}  // namespace

// The members are declared in the order they depend on each other: the world is built from
// pointers to the ones above it and is destroyed before them.
struct Dynamics::World {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    MovingPairsOnly pairFilter;
    World() { world.getPairCache()->setOverlapFilterCallback(&pairFilter); }
};

// Bullet holds raw pointers down this chain: the rigid body to the compound or placeholder, the
// compound to its children. They must all outlive the body's stay in the world.
struct Dynamics::Body {
    bool live = false;
    std::unique_ptr<btRigidBody> body;
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btSphereShape> placeholder;  // the shape of a body with no solid collider
    std::vector<std::unique_ptr<btCollisionShape>> children;
    std::vector<std::unique_ptr<btTriangleMesh>> meshes;
    // The parts as last requested, including those that gave no shape, so SameParts compares like
    // with like.
    std::vector<BodyPart> parts;
    float mass = 1;
    uint32_t group = 1, mask = ~0u;
};

// A mirror can be live without being in the world: its collider was not needed lately, but its
// shape is kept so that placing it again is cheap.
struct Dynamics::Mirror {
    bool live = false;
    bool inWorld = false;
    std::unique_ptr<btCollisionObject> object;
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btTriangleMesh> mesh;
    ShapeDesc desc;
    Vector3 scale{1, 1, 1};
    uint32_t group = 1, mask = ~0u;
    // The caller's collider slot; it shows whether an id the caller still holds belongs to the
    // same collider.
    int slot = -1;
    // The step number this mirror was last placed for. It decides removal from the world, release
    // of the record and visibility to the mover.
    uint64_t placedFor = 0;
};

Dynamics::Dynamics() : _world(std::make_unique<World>()) {
    _world->world.setGravity(btVector3(0, -9.81f, 0));
}

// The world refers to these objects by raw pointer, so they are taken out while both still exist.
Dynamics::~Dynamics() {
    for (auto& mirror : _mirrors)
        if (mirror->inWorld) _world->world.removeCollisionObject(mirror->object.get());
    for (auto& body : _bodies)
        if (body->live) _world->world.removeRigidBody(body->body.get());
}

void Dynamics::SetGravity(Vector3 gravity) {
    _world->world.setGravity(Bt(gravity));
}

// Frees the old child shapes, so a rigid body that uses them must be out of the world before this
// is called and be given its new shape afterwards.
void Dynamics::BuildBodyShape(Body& body, const std::vector<BodyPart>& parts) {
    body.parts = parts;
    body.children.clear();
    body.meshes.clear();
    body.compound = std::make_unique<btCompoundShape>();
    for (const BodyPart& part : parts) {
        std::unique_ptr<btTriangleMesh> mesh;
        // A dynamic body cannot carry a triangle soup; such a collider still reports contacts.
        if (part.desc.kind == ShapeKind::Mesh && part.desc.mesh && !part.desc.mesh->Convex()) continue;
        std::unique_ptr<btCollisionShape> shape = MakeShape(part.desc, part.scale, mesh);
        if (!shape) continue;
        // The collider's own offset is scaled and then turned with the part: a part at (3, 0, 0),
        // unrotated, with scale 2 and centre (0, 1, 0) lands at (3, 2, 0) in the body's space.
        Vector3 centre = part.position + part.rotation * (part.scale * part.desc.center);
        body.compound->addChildShape(Pose(centre, part.rotation), shape.get());
        body.children.push_back(std::move(shape));
        if (mesh) body.meshes.push_back(std::move(mesh));
    }
}

int Dynamics::AddBody(const BodySpec& spec, const std::vector<BodyPart>& parts) {
    int id;
    if (!_freeBodies.empty()) {
        id = _freeBodies.back();
        _freeBodies.pop_back();
    } else {
        id = int(_bodies.size());
        _bodies.push_back(std::make_unique<Body>());
    }
    Body& body = *_bodies[id];
    body.live = true;
    // Bullet treats a mass of 0 as a static object, so the floor keeps the body dynamic.
    body.mass = std::max(spec.mass, 1e-6f);
    body.group = spec.group;
    body.mask = spec.mask;
    body.placeholder = std::make_unique<btSphereShape>(0.05f);
    BuildBodyShape(body, parts);
    btCollisionShape* shape = body.children.empty() ? static_cast<btCollisionShape*>(body.placeholder.get())
                                                    : static_cast<btCollisionShape*>(body.compound.get());
    btVector3 inertia(0, 0, 0);
    shape->calculateLocalInertia(body.mass, inertia);
    // No motion state is passed; poses are written to and read from the rigid body itself.
    btRigidBody::btRigidBodyConstructionInfo info(body.mass, nullptr, shape, inertia);
    info.m_startWorldTransform = Pose(spec.position, spec.rotation);
    info.m_friction = 0.6f;
    info.m_restitution = 0;
    body.body = std::make_unique<btRigidBody>(info);
    body.body->setUserPointer(spec.owner);
    // A negative index marks a body. Mirrors carry their collider slot here, and Counts tells the
    // two apart by it.
    body.body->setUserIndex(-1);
    // The placeholder only gives Bullet a shape to work with. Without contact response it pushes
    // nothing, and Counts leaves it out of the mover's way.
    if (body.children.empty())
        body.body->setCollisionFlags(body.body->getCollisionFlags() |
                                     btCollisionObject::CF_NO_CONTACT_RESPONSE);
    _world->world.addRigidBody(body.body.get(), int(spec.group), int(spec.mask));
    ++_liveBodies;
    return id;
}

// Removing an id twice does nothing. The body leaves the world first, and the shapes go last
// because the rigid body points to them.
void Dynamics::RemoveBody(int id) {
    Body& body = *_bodies[id];
    if (!body.live) return;
    _world->world.removeRigidBody(body.body.get());
    body.body.reset();
    body.compound.reset();
    body.children.clear();
    body.meshes.clear();
    body.live = false;
    _freeBodies.push_back(id);
    --_liveBodies;
}

bool Dynamics::SameParts(int id, const std::vector<BodyPart>& parts) const {
    return _bodies[id]->parts == parts;
}

// The body is out of the world while its shapes are swapped, since its broadphase entry and cached
// contacts belong to the old shape. Velocity and pose are kept.
void Dynamics::SetParts(int id, const std::vector<BodyPart>& parts) {
    Body& body = *_bodies[id];
    btRigidBody& rb = *body.body;
    _world->world.removeRigidBody(&rb);
    BuildBodyShape(body, parts);
    btCollisionShape* shape = body.children.empty() ? static_cast<btCollisionShape*>(body.placeholder.get())
                                                    : static_cast<btCollisionShape*>(body.compound.get());
    rb.setCollisionShape(shape);
    // The flag is cleared and then set again if needed, so a body can gain its first solid
    // collider or lose its last one.
    int flags = rb.getCollisionFlags() & ~btCollisionObject::CF_NO_CONTACT_RESPONSE;
    if (body.children.empty()) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    rb.setCollisionFlags(flags);
    btVector3 inertia(0, 0, 0);
    shape->calculateLocalInertia(body.mass, inertia);
    // A new shape means new inertia even at the same mass, and the world-space tensor is stored
    // apart, so it is updated too.
    rb.setMassProps(body.mass, inertia);
    rb.updateInertiaTensor();
    _world->world.addRigidBody(&rb, int(body.group), int(body.mask));
    rb.activate(true);
}

// Bullet copies the filter when an object is added and pairs objects by it, so a change takes a
// removal and a new insertion. Equal values return early to avoid that cost.
void Dynamics::SetFilter(int id, uint32_t group, uint32_t mask) {
    Body& body = *_bodies[id];
    if (body.group == group && body.mask == mask) return;
    body.group = group;
    body.mask = mask;
    Reinsert(body.body.get(), group, mask, true);
}

// Bodies need the rigid body calls: addCollisionObject would not put them on the list of bodies
// that Bullet simulates.
void Dynamics::Reinsert(btCollisionObject* object, uint32_t group, uint32_t mask, bool isBody) {
    if (isBody) {
        auto* rb = static_cast<btRigidBody*>(object);
        _world->world.removeRigidBody(rb);
        _world->world.addRigidBody(rb, int(group), int(mask));
    } else {
        _world->world.removeCollisionObject(object);
        _world->world.addCollisionObject(object, int(group), int(mask));
    }
}

void Dynamics::Configure(int id, float mass, bool gravity, float linearDamping, float angularDamping,
                         bool freezeRotation) {
    Body& body = *_bodies[id];
    btRigidBody& rb = *body.body;
    mass = std::max(mass, 1e-6f);
    if (mass != body.mass) {
        body.mass = mass;
        btVector3 inertia(0, 0, 0);
        rb.getCollisionShape()->calculateLocalInertia(mass, inertia);
        rb.setMassProps(mass, inertia);
        rb.updateInertiaTensor();
    }
    int flags = rb.getFlags();
    // The flag keeps the world from handing its gravity to this body, but a value already handed
    // over stays. So the body's own gravity is set as well, to zero when switched off and to the
    // world's when switched on.
    bool worldGravity = !(flags & BT_DISABLE_WORLD_GRAVITY);
    if (worldGravity != gravity) {
        rb.setFlags(gravity ? flags & ~BT_DISABLE_WORLD_GRAVITY : flags | BT_DISABLE_WORLD_GRAVITY);
        rb.setGravity(gravity ? _world->world.getGravity() : btVector3(0, 0, 0));
    }
    // Bullet's damping is the share of velocity lost per second: 0.5 leaves half after one second
    // and 1 stops the body. This is a different measure from Rigidbody::drag.
    rb.setDamping(std::clamp(linearDamping, 0.0f, 1.0f), std::clamp(angularDamping, 0.0f, 1.0f));
    // The factor scales what torques and contacts add to the spin, so 0 keeps them from turning
    // the body.
    rb.setAngularFactor(freezeRotation ? 0.0f : 1.0f);
}

// Changes the pose but not the velocity. The box is refreshed at once so that queries made before
// the next step find the body in its new place.
void Dynamics::Teleport(int id, Vector3 position, Quaternion rotation) {
    btRigidBody& rb = *_bodies[id]->body;
    rb.setCenterOfMassTransform(Pose(position, rotation));
    rb.setInterpolationWorldTransform(rb.getWorldTransform());
    _world->world.updateSingleAabb(&rb);
    rb.activate(true);
}

// Wakes the body even when the values are unchanged or zero, so calling this on a sleeping body
// ends its sleep.
void Dynamics::SetVelocity(int id, Vector3 linear, Vector3 angular) {
    btRigidBody& rb = *_bodies[id]->body;
    rb.setLinearVelocity(Bt(linear));
    rb.setAngularVelocity(Bt(angular));
    rb.activate(true);
}

// Forces and torques pile up until the next simulation step uses them, while impulses change the
// velocity at once. With mass 2, an impulse of 4 adds 2 immediately; a force of 4 over a step of
// 0.02 adds 0.04. A later SetVelocity therefore overwrites the impulses but not the forces.
void Dynamics::Push(int id, Vector3 force, Vector3 impulse, Vector3 torque, Vector3 angularImpulse) {
    btRigidBody& rb = *_bodies[id]->body;
    if (force != Vector3(0)) rb.applyCentralForce(Bt(force));
    if (impulse != Vector3(0)) rb.applyCentralImpulse(Bt(impulse));
    if (torque != Vector3(0)) rb.applyTorque(Bt(torque));
    if (angularImpulse != Vector3(0)) rb.applyTorqueImpulse(Bt(angularImpulse));
    rb.activate(true);
}

void Dynamics::SetSleeping(int id, bool sleep) {
    btRigidBody& rb = *_bodies[id]->body;
    if (sleep) {
        // Sleeping does not clear the velocity by itself; left in place, it would carry the body
        // on when it wakes.
        rb.setLinearVelocity(btVector3(0, 0, 0));
        rb.setAngularVelocity(btVector3(0, 0, 0));
        rb.setActivationState(ISLAND_SLEEPING);
    } else {
        rb.activate(true);
    }
}

// A body that Bullet has only marked as ready to sleep still counts as awake.
bool Dynamics::IsSleeping(int id) const {
    return !_bodies[id]->body->isActive();
}

void Dynamics::Read(int id, Vector3& position, Quaternion& rotation, Vector3& linear,
                    Vector3& angular) const {
    const btRigidBody& rb = *_bodies[id]->body;
    // Child shapes are placed relative to the body's origin, so Bullet's centre of mass is that
    // same origin and needs no offset.
    position = Ours(rb.getWorldTransform().getOrigin());
    rotation = Ours(rb.getWorldTransform().getRotation());
    linear = Ours(rb.getLinearVelocity());
    angular = Ours(rb.getAngularVelocity());
}

size_t Dynamics::PairCount() const {
    return size_t(_world->world.getPairCache()->getNumOverlappingPairs());
}

// Returns the id to pass as `existing` next time; a negative id asks for a new mirror.
int Dynamics::PlaceMirror(int existing, const MirrorSpec& spec) {
    int id = existing;
    // The old id is used only if it is live and still holds this collider: Step may have released
    // it after a long idle time and another collider may have taken it over.
    if (id < 0 || id >= int(_mirrors.size()) || !_mirrors[id]->live || _mirrors[id]->slot != spec.slot) {
        if (!_freeMirrors.empty()) {
            id = _freeMirrors.back();
            _freeMirrors.pop_back();
        } else {
            id = int(_mirrors.size());
            _mirrors.push_back(std::make_unique<Mirror>());
        }
        Mirror& fresh = *_mirrors[id];
        fresh.live = true;
        fresh.slot = spec.slot;
        fresh.object = std::make_unique<btCollisionObject>();
        // Kinematic objects stop dynamic bodies but are not moved by them, so a mirror stays where
        // it was placed.
        fresh.object->setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT);
        fresh.object->setActivationState(DISABLE_DEACTIVATION);
        fresh.object->setFriction(0.6f);
        fresh.object->setUserIndex2(id);
    }
    Mirror& m = *_mirrors[id];
    // The scale is built into the shape, so a change of scale rebuilds it just as a change of form
    // does. A mere move keeps the shape.
    if (!m.shape || !(m.desc == spec.desc) || m.scale != spec.scale) {
        if (m.inWorld) {
            _world->world.removeCollisionObject(m.object.get());
            m.inWorld = false;
            --_mirrorsInWorld;
        }
        m.mesh.reset();
        m.shape = MakeShape(spec.desc, spec.scale, m.mesh);
        m.desc = spec.desc;
        m.scale = spec.scale;
        if (m.shape) m.object->setCollisionShape(m.shape.get());
    }
    m.placedFor = _step;
    // A collider that yields no shape keeps its id but stays out of the world. The next call tries
    // to build the shape again.
    if (!m.shape) return id;
    m.object->setUserPointer(spec.owner);
    m.object->setUserIndex(spec.slot);
    m.object->setWorldTransform(Pose(spec.position, spec.rotation));
    // The pose is already set, so adding or reinserting works out the right box. With the same
    // filter, refreshing the box is enough and is cheaper than reinserting.
    if (!m.inWorld) {
        _world->world.addCollisionObject(m.object.get(), int(spec.group), int(spec.mask));
        m.inWorld = true;
        ++_mirrorsInWorld;
    } else if (m.group != spec.group || m.mask != spec.mask) {
        Reinsert(m.object.get(), spec.group, spec.mask, false);
    } else {
        _world->world.updateSingleAabb(m.object.get());
    }
    m.group = spec.group;
    m.mask = spec.mask;
    return id;
}

// Ids that are out of range or already freed are ignored. The object must leave the world before
// the reset, which frees it and sets the slot back to -1.
void Dynamics::RemoveMirror(int id) {
    if (id < 0 || id >= int(_mirrors.size()) || !_mirrors[id]->live) return;
    Mirror& m = *_mirrors[id];
    if (m.inWorld) {
        _world->world.removeCollisionObject(m.object.get());
        --_mirrorsInWorld;
    }
    m = Mirror{};
    _freeMirrors.push_back(id);
}

void Dynamics::Step(float dt, std::vector<int>& freedSlots) {
    // Mirrors not placed for this step may stand where their collider no longer is, so they go
    // before bodies can hit them.
    for (auto& mirror : _mirrors)
        if (mirror->inWorld && mirror->placedFor != _step) {
            _world->world.removeCollisionObject(mirror->object.get());
            mirror->inWorld = false;
            --_mirrorsInWorld;
        }
    // Zero substeps makes Bullet advance by exactly dt once, with no time carried over. Without
    // bodies nothing can move, so the simulation is skipped.
    if (_liveBodies > 0) _world->world.stepSimulation(dt, 0, dt);
    // From here on the earlier stamps are out of date: mirrors must be placed again before the
    // mover's queries count them.
    ++_step;
    for (size_t id = 0; id < _mirrors.size(); ++id) {
        Mirror& m = *_mirrors[id];
        // A mirror last placed for step 10 leaves the world in the next step and is released by
        // the call that raises the number to 260.
        if (!m.live || m.inWorld || m.placedFor + MirrorKeepSteps > _step) continue;
        // The slot is read before RemoveMirror resets it. The list is only added to, and it tells
        // the caller which colliders no longer have a mirror.
        freedSlots.push_back(m.slot);
        RemoveMirror(int(id));
    }
}

namespace {

// The mover's own subtree moves with it: bumping into it would push the mover along by
// what it carries (a crowd riding on its leader), step after step.
bool CarriedBy(const GameObject* other, const GameObject* self) {
    if (!other || !self) return false;
    // The walk starts at the object itself, so the mover's own object is left out along with what
    // hangs below it.
    for (const Transform* at = &other->GetTransform(); at; at = at->Parent())
        if (&at->GetGameObject() == self) return true;
    return false;
}

}  // namespace

// Sweeps and overlaps of the mover see bodies, and mirrors placed for the coming step
// (older ones may stand where their collider no longer is), outside its own subtree.
bool Dynamics::Counts(const btCollisionObject* object, const GameObject* self) const {
    if (!object->hasContactResponse()) return false;
    if (CarriedBy(static_cast<const GameObject*>(object->getUserPointer()), self)) return false;
    if (object->getUserIndex() < 0) return true;
    int mirror = object->getUserIndex2();
    return mirror >= 0 && size_t(mirror) < _mirrors.size() && _mirrors[mirror]->placedFor == _step;
}

SweepHit Dynamics::SweepCapsule(float radius, float core, Vector3 from, Vector3 to, const GameObject* self,
                                uint32_t group, uint32_t mask) const {
    struct Callback : btCollisionWorld::ClosestConvexResultCallback {
        Callback(const btVector3& a, const btVector3& b) : ClosestConvexResultCallback(a, b) {}
        const Dynamics* owner = nullptr;
        const GameObject* self = nullptr;
        uint32_t group = 0, mask = 0;
        btVector3 direction;
        bool needsCollision(btBroadphaseProxy* proxy) const override {
            return Meets(proxy, group, mask) &&
                   owner->Counts(static_cast<btCollisionObject*>(proxy->m_clientObject), self);
        }
        btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorld) override {
            btVector3 normal = normalInWorld ? result.m_hitNormalLocal
                                             : result.m_hitCollisionObject->getWorldTransform().getBasis() *
                                                   result.m_hitNormalLocal;
            // Returning without storing the hit lets the sweep go on to other objects. A capsule
            // standing on a floor with normal (0, 1, 0) and moving along (1, 0, 0) has a dot
            // product of 0, so the floor does not block it; moving down gives -1 and counts.
            if (normal.dot(direction) >= 0) return 1;  // moving along or away from it
            return ClosestConvexResultCallback::addSingleResult(result, normalInWorld);
        }
    };
    SweepHit hit;
    btVector3 a = Bt(from), b = Bt(to);
    // Too short a sweep has no direction to normalise, so it reports no hit.
    if ((b - a).length2() < 1e-12f) return hit;
    Callback callback(a, b);
    callback.owner = this;
    callback.self = self;
    callback.group = group;
    callback.mask = mask;
    callback.direction = (b - a).normalized();
    // The capsule stands along y and the sweep uses no rotation, so it stays upright; its full
    // height is core + 2 * radius.
    btCapsuleShape capsule(radius, core);
    btTransform start(btQuaternion::getIdentity(), a), end(btQuaternion::getIdentity(), b);
    _world->world.convexSweepTest(&capsule, start, end, callback, 0);
    if (!callback.hasHit()) return hit;
    hit.hit = true;
    // A share of the way from `from` to `to`: 0.25 on a sweep of 4 means 1 was travelled.
    hit.fraction = callback.m_closestHitFraction;
    hit.normal = Ours(callback.m_hitNormalWorld);
    hit.point = Ours(callback.m_hitPointWorld);
    return hit;
}

// Finds the way out of the single deepest overlap only, so a capsule stuck in several things needs
// repeated calls, as PushOut makes. `push` is left untouched when the result is false.
bool Dynamics::Depenetrate(float radius, float core, Vector3 at, const GameObject* self, uint32_t group,
                           uint32_t mask, Vector3& push) const {
    btCapsuleShape capsule(radius, core);
    btCollisionObject probe;
    probe.setCollisionShape(&capsule);
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), Bt(at)));
    struct Callback : btCollisionWorld::ContactResultCallback {
        const Dynamics* owner = nullptr;
        const btCollisionObject* probe = nullptr;
        const GameObject* self = nullptr;
        uint32_t group = 0, mask = 0;
        float deepest = 0;
        btVector3 normal{0, 0, 0};
        bool needsCollision(btBroadphaseProxy* proxy) const override {
            return Meets(proxy, group, mask) &&
                   owner->Counts(static_cast<btCollisionObject*>(proxy->m_clientObject), self);
        }
        btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
                                 const btCollisionObjectWrapper*, int, int) override {
            float distance = point.getDistance();
            // Overlap is a negative distance and the search starts at 0, so near contacts that do
            // not overlap are passed over.
            if (distance < deepest) {
                deepest = distance;
                // Bullet's normal points from B towards A. It is turned round when the probe is B,
                // so that it always leads the probe out.
                normal = a->getCollisionObject() == probe ? point.m_normalWorldOnB : -point.m_normalWorldOnB;
            }
            return 0;
        }
    } callback;
    callback.owner = this;
    callback.probe = &probe;
    callback.self = self;
    callback.group = group;
    callback.mask = mask;
    _world->world.contactTest(&probe, callback);
    // Overlaps up to 0.0001 are let be, so resting contact does not cause endless tiny pushes.
    if (callback.deepest >= -1e-4f) return false;
    // A depth of -0.03 with normal (0, 1, 0) gives a push of (0, 0.03, 0).
    push = Ours(callback.normal) * -callback.deepest;
    return true;
}

}  // namespace detail
