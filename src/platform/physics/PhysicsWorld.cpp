/*
 * Keeps the registry of colliders and bodies and runs the fixed physics step. Each step flattens
 * the colliders that take part into proxies, hands dynamic bodies and nearby mirrors of other
 * solids to the dynamics, copies the results back to the transforms, then finds contacts and tells
 * the behaviours. Slots are reused, so a slot index is paired with a serial to tell whether its
 * occupant is still the same. Queries and character moves read the same proxies and grid between
 * steps, which is why registering a collider marks them out of date.
 */
#include "platform/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Behaviour.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/log/Log.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/detail/CharacterMover.h"
#include "platform/physics/detail/Dynamics.h"
#include "platform/physics/detail/EventDelivery.h"
#include "platform/time/Time.h"

using detail::BodyKind;
using detail::Contact;
using detail::ContactKind;
using detail::Proxy;

namespace {

// Most colliders sit on root objects, whose local pose is their world pose.
void WorldPose(const Transform& t, Vector3& position, Quaternion& rotation, Vector3& scale) {
    if (!t.Parent()) {
        position = t.LocalPosition();
        rotation = t.LocalRotation();
        scale = t.LocalScale();
    } else {
        position = t.Position();
        rotation = t.Rotation();
        scale = t.LossyScale();
    }
}

// How far beyond its current box a dynamic body may get in one step, besides its speed.
constexpr float SweepSlack = 0.05f;

// Touching faces count as meeting. A box ending at x = 1 and one starting at x = 1.005 meet with
// margin 0.01 but not with margin 0.
bool BoxesMeet(const Bounds& a, const Bounds& b, float margin) {
    return a.min.x <= b.max.x + margin && a.max.x >= b.min.x - margin && a.min.y <= b.max.y + margin &&
           a.max.y >= b.min.y - margin && a.min.z <= b.max.z + margin && a.max.z >= b.min.z - margin;
}

// Bullet's damping factor per second that gives velocity / (1 + drag * dt) each step.
float DampingFor(float drag, float dt) {
    if (drag <= 0 || dt <= 0) return 0;
    // Bullet multiplies velocity by (1 - damping)^dt, so this solves (1 - damping)^dt = 1 / (1 +
    // drag * dt). With drag 1 and dt 0.02 the damping is about 0.63, and one step scales velocity
    // by 0.37^0.02, about 0.98, which is 1 / 1.02.
    return 1 - std::pow(1 / (1 + drag * dt), 1 / dt);
}

}  // namespace

// One queued notification. It holds slots and serials, not pointers, because a handler run for an
// earlier event may destroy either collider.
struct PhysicsWorld::Event {
    bool enter = true;
    ContactKind kind = ContactKind::Trigger;
    uint32_t slotA = 0, slotB = 0;
    uint32_t serialA = 0, serialB = 0;
    size_t current = 0;  // enter events: the contact in this step's set
    detail::ContactInfo info;
};

PhysicsWorld::PhysicsWorld() : _dynamics(std::make_unique<detail::Dynamics>()) {
    // All bits set: every pair of layers meets until told otherwise.
    std::fill(std::begin(_layerMasks), std::end(_layerMasks), ~0u);
    _dynamics->SetGravity(_gravity);
}

PhysicsWorld::~PhysicsWorld() {
    // Components that outlive the world (prototypes kept by a cache) must not call back.
    for (auto& slot : _colliders)
        if (slot.collider) slot.collider->_world = nullptr;
    for (auto& slot : _bodies)
        if (slot.body) slot.body->_world = nullptr;
}

PhysicsWorld* PhysicsWorld::Current() {
    Engine* engine = Engine::CurrentOrNull();
    return engine ? &engine->GetSystem<PhysicsWorld>() : nullptr;
}

void PhysicsWorld::AfterFixedUpdate() {
    Step(Time::FixedDeltaTime());
}

void PhysicsWorld::SetGravity(Vector3 gravity) {
    _gravity = gravity;
    _dynamics->SetGravity(gravity);
}

void PhysicsWorld::SetLayerCollision(int a, int b, bool collide) {
    if (a < 0 || a > 31 || b < 0 || b > 31) {
        Log::Error(Log::Str("SetLayerCollision(", a, ", ", b, "): layers are 0 to 31"));
        return;
    }
    // Both rows change together, so the matrix stays symmetric and either layer's mask gives the
    // same answer. Separating 19 and 12 clears bit 12 in row 19 and bit 19 in row 12.
    if (collide) {
        _layerMasks[a] |= 1u << b;
        _layerMasks[b] |= 1u << a;
    } else {
        _layerMasks[a] &= ~(1u << b);
        _layerMasks[b] &= ~(1u << a);
    }
}

bool PhysicsWorld::LayersCollide(int a, int b) const {
    if (a < 0 || a > 31 || b < 0 || b > 31) return false;
    return _layerMasks[a] & (1u << b);
}

// --- registration -------------------------------------------------------------------

void PhysicsWorld::Register(Collider& collider) {
    uint32_t slot;
    if (!_freeColliders.empty()) {
        slot = _freeColliders.back();
        _freeColliders.pop_back();
    } else {
        slot = uint32_t(_colliders.size());
        _colliders.emplace_back();
    }
    // A reused slot must not inherit the old collider's mirror handle, cached body or seen flag.
    _colliders[slot] = detail::ColliderSlot{};
    _colliders[slot].collider = &collider;
    // Colliders and bodies draw from one counter, so a serial gives creation order and also tells
    // a new occupant of a slot from the old one.
    _colliders[slot].serial = _nextSerial++;
    collider._slot = slot;
    // The next query outside a step will sync first and so find this collider.
    _unsynced = true;
}

void PhysicsWorld::Unregister(Collider& collider) {
    if (collider._slot >= _colliders.size()) return;
    detail::ColliderSlot& slot = _colliders[collider._slot];
    // Another occupant, or none, means this collider is already out. Returning here keeps the slot
    // from entering the free list twice.
    if (slot.collider != &collider) return;
    // The handle is lost once the slot is cleared, so the mirror goes first.
    if (slot.mirror >= 0) _dynamics->RemoveMirror(slot.mirror);
    // Colliders beside a mover see it as their body.
    if (slot.isCharacter) ++_bodyEpoch;
    slot = detail::ColliderSlot{};
    _freeColliders.push_back(collider._slot);
}

void PhysicsWorld::Register(Rigidbody& body) {
    uint32_t slot;
    if (!_freeBodies.empty()) {
        slot = _freeBodies.back();
        _freeBodies.pop_back();
    } else {
        slot = uint32_t(_bodies.size());
        _bodies.emplace_back();
    }
    _bodies[slot] = detail::BodySlot{};
    _bodies[slot].body = &body;
    _bodies[slot].serial = _nextSerial++;
    body._slot = slot;
    // Makes every collider look up its body again at its next sync, since this one may now be the
    // nearest above it.
    ++_bodyEpoch;
}

void PhysicsWorld::Unregister(Rigidbody& body) {
    if (body._slot >= _bodies.size()) return;
    detail::BodySlot& slot = _bodies[body._slot];
    if (slot.body != &body) return;
    if (slot.simulated >= 0) _dynamics->RemoveBody(slot.simulated);
    slot = detail::BodySlot{};
    _freeBodies.push_back(body._slot);
    // Collider slots may still cache a pointer to this body; the new epoch makes them resolve
    // again before the next sync uses it.
    ++_bodyEpoch;
}

bool PhysicsWorld::IsSleeping(const Rigidbody& body) const {
    // A body that is not simulated, such as a kinematic one, counts as awake.
    if (body._slot >= _bodies.size() || _bodies[body._slot].body != &body) return false;
    int simulated = _bodies[body._slot].simulated;
    return simulated >= 0 && _dynamics->IsSleeping(simulated);
}

// --- the step -----------------------------------------------------------------------

void PhysicsWorld::Step(float dt) {
    // A nested step would rebuild the contacts and the event list while DispatchEvents is still
    // walking them.
    if (_inStep) {
        Log::Error("PhysicsWorld::Step was called from inside a contact handler; the step is not repeated");
        return;
    }
    _inStep = true;
    // Requested moves must land before the sync, or the proxies would be built from the old poses.
    ApplyMoveRequests();
    SyncColliders();
    PrepareBodies(dt);
    BuildGrid(dt);
    // The dynamics knows non-dynamic solids only through mirrors, so those within reach of each
    // moving part are placed before it steps.
    for (auto& [bodySlot, proxyIndex] : _dynamicParts) {
        const Proxy& p = _proxies[proxyIndex];
        PlaceMirrorsNear(_gridItems[proxyIndex].box, &_bodies[bodySlot].body->GetGameObject(), p.layer);
    }
    _freedMirrorSlots.clear();
    _dynamics->Step(dt, _freedMirrorSlots);
    // The dynamics reports the mirrors it let go; forgetting their handles keeps PlaceMirrorsNear
    // from passing a dead one back.
    for (int slot : _freedMirrorSlots)
        if (size_t(slot) < _colliders.size()) _colliders[slot].mirror = -1;
    // Has to run before FindContacts, which tests the shapes where the step left them.
    WriteBackBodies();
    FindContacts();
    _stats.colliders = _proxyCount;
    _stats.touching = _contacts.Current().size();
    _stats.mirrors = _dynamics->MirrorsInWorld();
    _stats.bodies = _dynamics->BodyCount();
    _stats.pairs = _dynamics->PairCount();
    // Handlers run last, when poses and contacts are settled, and with _inStep still set, so
    // queries they make do not trigger a sync.
    DispatchEvents();
    _inStep = false;
}

void PhysicsWorld::SyncTransforms() {
    SyncColliders();
    BuildGrid(0);
}

void PhysicsWorld::EnsureSynced() {
    // Only a newly registered collider sets the flag; moving a transform does not, so callers must
    // call SyncTransforms themselves to see such moves.
    if (_unsynced && !_inStep) SyncTransforms();
}

void PhysicsWorld::ApplyMoveRequests() {
    for (uint32_t index : _moveRequests) {
        // The body may have been unregistered since it asked, leaving its slot empty. An index
        // listed twice is harmless, as the first pass clears the flags.
        Rigidbody* rb = index < _bodies.size() ? _bodies[index].body : nullptr;
        if (!rb) continue;
        if (rb->Id().generation != 0) {
            if (rb->_hasMovePosition) rb->GetTransform().SetPosition(rb->_movePosition);
            if (rb->_hasMoveRotation) rb->GetTransform().SetRotation(rb->_moveRotation);
        }
        rb->_hasMovePosition = rb->_hasMoveRotation = false;
    }
    _moveRequests.clear();
}

void PhysicsWorld::SyncColliders() {
    _unsynced = false;
    // A body whose seenStep equals this stamp had a collider in this very sync; PrepareBodies
    // relies on that.
    ++_syncStamp;
    // The array grows but does not shrink. Only the first _proxyCount entries are current.
    if (_proxies.size() < _colliders.size()) _proxies.resize(_colliders.size());
    _proxyCount = 0;
    for (uint32_t i = 0; i < _colliders.size(); ++i) SyncCollider(i);
}

void PhysicsWorld::ResolveBody(detail::ColliderSlot& slot, GameObject& object) {
    slot.bodyEpoch = _bodyEpoch;
    slot.parentSeen = object.GetTransform().Parent();
    slot.body = object.GetComponentInParent<Rigidbody>();
    slot.character = nullptr;
    // A Rigidbody on the object or above it wins over a CharacterController. The static_cast is
    // enough because isCharacter came from a dynamic_cast.
    if (!slot.body)
        slot.character = slot.isCharacter ? static_cast<CharacterController*>(slot.collider)
                                          : object.GetComponent<CharacterController>();
}

void PhysicsWorld::SyncCollider(uint32_t index) {
    detail::ColliderSlot& slot = _colliders[index];
    // Stays -1 for a collider that sits this sync out, which StillQualifies reads as not present.
    slot.proxy = -1;
    Collider* c = slot.collider;
    if (!c || !c->TakesPart()) return;
    GameObject& object = c->GetGameObject();
    // The costly type test runs once per registration. Finding a controller bumps the epoch, since
    // other colliders on its object take it as their body.
    if (!slot.seen) {
        slot.seen = true;
        slot.isCharacter = dynamic_cast<CharacterController*>(c) != nullptr;
        if (slot.isCharacter) ++_bodyEpoch;
    }
    Transform& t = object.GetTransform();
    // The component search is repeated only when the epoch has moved or the object has a new
    // direct parent.
    if (slot.bodyEpoch != _bodyEpoch || slot.parentSeen != t.Parent()) ResolveBody(slot, object);

    slot.proxy = int(_proxyCount);
    Proxy& p = _proxies[_proxyCount++];
    p.slot = index;
    p.serial = slot.serial;
    p.collider = c;
    p.object = &object;
    p.layer = object.Layer();
    p.body = slot.body;
    p.kind = BodyKind::None;
    // Zero means no body. Parts of one body share a key, by which Meets rules out contacts between
    // them.
    p.bodyKey = 0;
    if (slot.body) {
        detail::BodySlot& body = _bodies[slot.body->_slot];
        body.seenStep = _syncStamp;
        body.kinematicSeen = slot.body->isKinematic;
        p.kind = body.kinematicSeen ? BodyKind::Kinematic : BodyKind::Dynamic;
        p.bodyKey = body.serial;
    } else if (slot.character) {
        p.kind = BodyKind::Character;
        // The controller's own serial serves as the key; it cannot equal a Rigidbody's, as both
        // come from the same counter.
        p.bodyKey = _colliders[slot.character->_slot].serial;
    }
    // A controller is solid even when its isTrigger is set.
    bool trigger = c->isTrigger && !slot.isCharacter;
    p.flags = (trigger ? detail::ProxyTrigger : 0) | (p.kind != BodyKind::None ? detail::ProxyHasBody : 0) |
              (!trigger && p.kind == BodyKind::Dynamic ? detail::ProxyDynamicSolid : 0);
    Vector3 position, scale;
    Quaternion rotation;
    WorldPose(t, position, rotation, scale);
    detail::PlaceShape(c->LocalShape(), position, rotation, scale, p.shape);
    p.box = p.shape.GetBounds();
}

void PhysicsWorld::BuildGrid(float dt) {
    _gridItems.resize(_proxyCount);
    // Bounds how far gravity can add in one step: 9.81 * 0.02 * 0.02 is about 0.004.
    float gravityReach = Vec3::Magnitude(_gravity) * dt * dt;
    for (size_t i = 0; i < _proxyCount; ++i) {
        const Proxy& p = _proxies[i];
        detail::GridItem& item = _gridItems[i];
        item.box = p.box;
        item.layerBit = 1u << p.layer;
        item.layerMask = MaskOf(p.layer);
        // Meets needs a trigger or a dynamic solid on at least one side, so two inactive items can
        // never form a contact.
        item.active = p.flags & (detail::ProxyTrigger | detail::ProxyDynamicSolid);
        if (p.kind == BodyKind::Dynamic) {
            // Where the body may be after this step, and solid contacts within the offset.
            float reach = Vec3::Magnitude(p.body->velocity) * dt + gravityReach + ContactOffset + SweepSlack;
            item.box.Expand(reach);
        }
    }
    _grid.Build(_gridItems);
}

// --- dynamic bodies ------------------------------------------------------------------

void PhysicsWorld::PrepareBodies(float dt) {
    _dynamicParts.clear();
    for (size_t i = 0; i < _proxyCount; ++i) {
        const Proxy& p = _proxies[i];
        if (p.kind == BodyKind::Dynamic) _dynamicParts.emplace_back(p.body->_slot, uint32_t(i));
    }
    // Sorting by body slot puts each body's parts side by side, as the lower_bound in PrepareBody
    // requires.
    std::sort(_dynamicParts.begin(), _dynamicParts.end());
    for (detail::BodySlot& slot : _bodies) {
        if (!slot.body) continue;
        // Kinematic bodies need nothing here; the sync read the flag of those with colliders.
        bool kinematic = slot.seenStep == _syncStamp ? slot.kinematicSeen : slot.body->isKinematic;
        // A body that has just turned kinematic is still simulated, so it goes on to PrepareBody
        // to be taken out.
        if (slot.simulated < 0 && kinematic) continue;
        PrepareBody(slot, _partsScratch, dt);
    }
}

void PhysicsWorld::PrepareBody(detail::BodySlot& slot, std::vector<detail::BodyPart>& parts, float dt) {
    Rigidbody& rb = *slot.body;
    bool simulate = rb.Id().generation != 0 && !rb.isKinematic && rb.GetGameObject().ActiveInHierarchy() &&
                    !rb.GetGameObject().IsDestroying();
    if (!simulate) {
        if (slot.simulated >= 0) {
            _dynamics->RemoveBody(slot.simulated);
            slot.simulated = -1;
        }
        // Pushes made while the body is not simulated are dropped, not saved up for when it
        // returns.
        rb._force = rb._impulse = rb._torque = rb._angularImpulse = Vector3(0);
        rb._sleepRequest = 0;
        return;
    }
    Transform& t = rb.GetTransform();
    Vector3 position = t.Position();
    Quaternion rotation = t.Rotation();
    // Parts are described in the body's own frame. With the body unrotated at x = 1, a child
    // collider at x = 3 becomes a part at x = 2.
    Quaternion toBody = Quat::Inverse(rotation);
    parts.clear();
    auto first = std::lower_bound(_dynamicParts.begin(), _dynamicParts.end(), std::make_pair(rb._slot, 0u));
    for (auto it = first; it != _dynamicParts.end() && it->first == rb._slot; ++it) {
        const Proxy& p = _proxies[it->second];
        // Triggers never push anything, so they stay out of the simulated shape and matter only to
        // FindContacts.
        if (p.flags & detail::ProxyTrigger) continue;
        const Transform& ct = p.object->GetTransform();
        detail::BodyPart part;
        part.desc = p.collider->LocalShape();
        part.scale = ct.LossyScale();
        part.position = toBody * (ct.Position() - position);
        part.rotation = toBody * ct.Rotation();
        parts.push_back(part);
    }
    // The simulated body has a single layer, that of the Rigidbody's object, whatever layers its
    // child colliders are on.
    uint32_t group = 1u << rb.GetGameObject().Layer();
    uint32_t mask = MaskOf(rb.GetGameObject().Layer());
    if (slot.simulated < 0) {
        detail::BodySpec spec{&rb.GetGameObject(), rb.mass, group, mask, position, rotation};
        slot.simulated = _dynamics->AddBody(spec, parts);
        _dynamics->SetVelocity(slot.simulated, rb.velocity, rb.angularVelocity);
    } else {
        // Parts are replaced only when they differ from those the body already has.
        if (!_dynamics->SameParts(slot.simulated, parts)) _dynamics->SetParts(slot.simulated, parts);
        _dynamics->SetFilter(slot.simulated, group, mask);
        // A pose unlike the one the last step wrote means something else moved the transform, and
        // the simulated body must follow. Unchanged poses leave the simulation's own state alone.
        if (position != slot.written || rotation != slot.writtenRotation)
            _dynamics->Teleport(slot.simulated, position, rotation);
        // The same test for velocity: only a value set since the last write-back is passed on.
        if (rb.velocity != slot.appliedVelocity || rb.angularVelocity != slot.appliedAngular)
            _dynamics->SetVelocity(slot.simulated, rb.velocity, rb.angularVelocity);
    }
    _dynamics->Configure(slot.simulated, rb.mass, rb.useGravity, DampingFor(rb.drag, dt),
                         DampingFor(rb.angularDrag, dt), rb.freezeRotation);
    if (rb._force != Vector3(0) || rb._impulse != Vector3(0) || rb._torque != Vector3(0) ||
        rb._angularImpulse != Vector3(0))
        _dynamics->Push(slot.simulated, rb._force, rb._impulse, rb._torque, rb._angularImpulse);
    // Accumulated pushes act for one step; keeping them would apply them again in the next.
    rb._force = rb._impulse = rb._torque = rb._angularImpulse = Vector3(0);
    // Positive puts the body to sleep, negative wakes it, zero leaves it be. It comes after the
    // velocity and pushes so that the explicit request has the last word.
    if (rb._sleepRequest) _dynamics->SetSleeping(slot.simulated, rb._sleepRequest > 0);
    rb._sleepRequest = 0;
}

void PhysicsWorld::PlaceMirrorsNear(const Bounds& region, const GameObject* self, int layer) {
    uint32_t meets = MaskOf(layer);
    _grid.Query(region, [&](uint32_t i) {
        const Proxy& p = _proxies[i];
        // Dynamic bodies are in the simulation already, so a mirror would double them. Triggers
        // block nothing, and the mover must not run into itself.
        if ((p.flags & detail::ProxyTrigger) || p.kind == BodyKind::Dynamic || p.object == self) return;
        // ProxyLive goes before TakesPart, because the collider pointer of a stale proxy may
        // dangle. TakesPart is asked again since the collider may have been disabled after the
        // sync.
        if (!(meets & (1u << p.layer)) || !ProxyLive(p) || !p.collider->TakesPart()) return;
        detail::ColliderSlot& slot = _colliders[p.slot];
        const Transform& t = p.object->GetTransform();
        detail::MirrorSpec spec;
        spec.desc = p.collider->LocalShape();
        spec.scale = t.LossyScale();
        spec.rotation = t.Rotation();
        // The shape's centre is scaled, then rotated, then added: centre (0, 1, 0) at scale 2 with
        // no rotation puts the mirror 2 above the object.
        spec.position = t.Position() + spec.rotation * (spec.scale * spec.desc.center);
        spec.owner = p.object;
        spec.slot = int(p.slot);
        spec.group = 1u << p.layer;
        spec.mask = MaskOf(p.layer);
        // The handle is kept so that the next placement can pass in the same mirror.
        slot.mirror = _dynamics->PlaceMirror(slot.mirror, spec);
    });
}

void PhysicsWorld::WriteBackBodies() {
    for (detail::BodySlot& slot : _bodies) {
        if (!slot.body || slot.simulated < 0) continue;
        Rigidbody& rb = *slot.body;
        Vector3 position, linear, angular;
        Quaternion rotation;
        _dynamics->Read(slot.simulated, position, rotation, linear, angular);
        Transform& t = rb.GetTransform();
        t.SetPosition(position);
        t.SetRotation(rotation);
        // Read back instead of storing the raw result, because going through a parent's transform
        // can round the value; a tiny difference would look like an outside move and cause a
        // teleport.
        slot.written = t.Position();
        slot.writtenRotation = t.Rotation();
        rb.velocity = slot.appliedVelocity = linear;
        rb.angularVelocity = slot.appliedAngular = angular;
    }
    // Only dynamic proxies moved in the step. Their shapes and boxes still show the poses from
    // before it and must be placed again for FindContacts.
    for (Proxy& p : Proxies()) {
        if (p.kind != BodyKind::Dynamic) continue;
        const Transform& t = p.object->GetTransform();
        p.shape = detail::PlaceShape(p.collider->LocalShape(), t.Position(), t.Rotation(), t.LossyScale());
        p.box = p.shape.GetBounds();
    }
}

// --- contacts ------------------------------------------------------------------------

bool PhysicsWorld::Meets(const Proxy& a, const Proxy& b, bool& trigger) const {
    if (a.object == b.object || (a.bodyKey && a.bodyKey == b.bodyKey)) return false;
    uint8_t either = a.flags | b.flags;
    trigger = either & detail::ProxyTrigger;
    // A trigger pair needs a body of some kind on either side, a solid pair a dynamic one. So a
    // kinematic crate sets off a fixed trigger but makes no contact with a fixed wall.
    return trigger ? (either & detail::ProxyHasBody) != 0 : (either & detail::ProxyDynamicSolid) != 0;
}

void PhysicsWorld::FindContacts() {
    _contacts.BeginStep();
    _grid.ForEachPair([&](uint32_t i, uint32_t j) {
        const Proxy& a = _proxies[i];
        const Proxy& b = _proxies[j];
        bool trigger;
        if (!Meets(a, b, trigger)) return;
        // Triggers must really overlap, while solids resting within ContactOffset of each other
        // already count as touching.
        float margin = trigger ? 0 : ContactOffset;
        // The grid pairs come from boxes widened for the whole step, so many have to be ruled out
        // with the boxes as they are now.
        if (!BoxesMeet(a.box, b.box, margin)) return;
        // The grid may give a pair in either order. Putting the older first yields the same key in
        // each step, so a lasting contact is recognised, and fixes who is told first.
        bool aOlder = a.serial < b.serial;
        const Proxy& older = aOlder ? a : b;
        const Proxy& newer = aOlder ? b : a;
        Contact contact;
        if (!detail::ShapesTouch(older.shape, newer.shape, margin, &contact.info)) return;
        contact.kind = trigger ? ContactKind::Trigger : ContactKind::Collision;
        contact.key = detail::ContactSet::Key(older.serial, newer.serial, contact.kind);
        contact.slotA = older.slot;
        contact.slotB = newer.slot;
        _contacts.Add(contact);
    });
    _contacts.EndStep();
}

bool PhysicsWorld::ProxyLive(const Proxy& p) const {
    const detail::ColliderSlot& slot = _colliders[p.slot];
    // Compares the pointer without following it. The serial catches a new collider that got both
    // the same slot and the same address.
    return slot.collider == p.collider && slot.serial == p.serial;
}

Collider* PhysicsWorld::Live(uint32_t slot, uint32_t serial) const {
    if (slot >= _colliders.size() || _colliders[slot].serial != serial) return nullptr;
    return _colliders[slot].collider;
}

bool PhysicsWorld::StillQualifies(const Contact& contact) const {
    // The key holds the older serial in the top 32 bits and the newer in bits 1 to 31. For serials
    // 5 and 9, shifting right by one leaves 9 in the low bits plus a stray bit 31 from the 5,
    // which the mask removes.
    uint32_t olderSerial = uint32_t(contact.key >> 32);
    uint32_t newerSerial = uint32_t(contact.key >> 1) & 0x7fffffffu;
    if (!Live(contact.slotA, olderSerial) || !Live(contact.slotB, newerSerial)) return false;
    int pa = _colliders[contact.slotA].proxy, pb = _colliders[contact.slotB].proxy;
    // Disabled or inactive colliders have no proxy in this sync, so parting from them brings no
    // exit.
    if (pa < 0 || pb < 0) return false;
    const Proxy& a = _proxies[pa];
    const Proxy& b = _proxies[pb];
    bool trigger;
    if (!(MaskOf(a.layer) & (1u << b.layer)) || !Meets(a, b, trigger)) return false;
    // If isTrigger was switched meanwhile, the pair is now of the other kind and the old contact
    // gets no exit.
    return (contact.kind == ContactKind::Trigger) == trigger;
}

void PhysicsWorld::DispatchEvents() {
    _events.clear();
    const std::vector<Contact>& current = _contacts.Current();
    // All events are gathered before any handler runs, so what handlers change cannot alter which
    // contacts began or ended in this step.
    _contacts.Diff(
        [&](size_t i) {
            const Contact& c = current[i];
            _events.push_back({true, c.kind, c.slotA, c.slotB, _colliders[c.slotA].serial,
                               _colliders[c.slotB].serial, i, c.info});
        },
        [&](const Contact& c) {
            // Only triggers report an exit; a collision that ends is dropped silently.
            if (c.kind != ContactKind::Trigger || !StillQualifies(c)) return;
            _events.push_back({false, c.kind, c.slotA, c.slotB, _colliders[c.slotA].serial,
                               _colliders[c.slotB].serial, 0, c.info});
        });
    _stats.events = _events.size();
    for (size_t e = 0; e < _events.size(); ++e) {
        Event event = _events[e];
        Collider* a = Live(event.slotA, event.serialA);
        Collider* b = Live(event.slotB, event.serialB);
        // Asked afresh for each event, because an earlier handler may have destroyed or disabled
        // one of the two.
        bool deliverable = a && b && a->TakesPart() && b->TakesPart();
        if (!deliverable) {
            // Nobody heard of this enter, so the contact set must not keep it as told.
            if (event.enter) _contacts.Current()[event.current].told = false;
            continue;
        }
        // Looks the slots up again at each call instead of touching a or b, so delivery can ask
        // between handlers whether both colliders still exist.
        auto alive = [&] { return Live(event.slotA, event.serialA) && Live(event.slotB, event.serialB); };
        if (event.kind == ContactKind::Trigger)
            detail::DeliverTrigger(*a, *b, event.enter, alive);
        else
            detail::DeliverCollision(*a, *b, event.info, alive);
    }
}

// --- the character mover -------------------------------------------------------------

CollisionFlags PhysicsWorld::MoveCharacter(CharacterController& character, Vector3 motion) {
    // Does nothing inside a contact handler, where the move works with the proxies and grid of the
    // running step.
    EnsureSynced();
    // The mover names the regions it needs, and the callback places mirrors there on demand, so
    // solids far from any dynamic body are still found.
    return detail::MoveCharacter(
        *_dynamics, character, motion,
        [&](const Bounds& region, const GameObject* self, int layer) {
            PlaceMirrorsNear(region, self, layer);
        },
        1u << character.GetGameObject().Layer(), MaskOf(character.GetGameObject().Layer()));
}
