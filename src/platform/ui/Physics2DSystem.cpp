/*
 * Rebuilds the list of touching pairs in each Step and compares it with the stored one to find the
 * contacts that ended and began. Colliders take part from Add until Remove, which ends their
 * contacts without waiting for a step. Both paths report through Tell, which addresses the two
 * objects in turn.
 */
#include "platform/ui/Physics2DSystem.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/CanvasSystem.h"
#include "platform/ui/Collider2D.h"

void Physics2DSystem::Step() {
    // Comes before TouchingNow reads the world shapes. Without a canvas system the step simply
    // goes on.
    if (CanvasSystem* canvases = Engine::Current().FindSystem<CanvasSystem>()) canvases->Refresh();
    std::vector<Contact> now = TouchingNow();
    std::vector<Contact> ended, began;
    for (const Contact& old : _contacts)
        if (std::none_of(now.begin(), now.end(), [&](const Contact& c) { return c.SamePair(old); }))
            ended.push_back(old);
    for (const Contact& fresh : now)
        if (std::none_of(_contacts.begin(), _contacts.end(),
                         [&](const Contact& c) { return c.SamePair(fresh); }))
            began.push_back(fresh);
    // Stored before anyone is told, so a handler that calls AreTouching gets this step's answer.
    // The loops below run over local lists, which a handler's Add or Remove cannot disturb.
    _contacts = std::move(now);
    for (const Contact& contact : ended) Tell(contact, false);
    for (const Contact& contact : began) Tell(contact, true);
}

std::vector<Physics2DSystem::Contact> Physics2DSystem::TouchingNow() const {
    struct Entry {
        Collider2D* collider;
        detail::Shape2D shape;
        bool hasBody;
    };
    std::vector<Entry> entries;
    entries.reserve(_colliders.size());
    for (Collider2D* collider : _colliders)
        entries.push_back({collider, collider->WorldShape(), collider->AttachedRigidbody() != nullptr});
    std::vector<Contact> touching;
    for (size_t i = 0; i < entries.size(); ++i) {
        // Starting at i + 1 visits a pair once, with the earlier collider first: three colliders
        // give 0-1, 0-2 and 1-2. SamePair relies on that fixed order.
        for (size_t j = i + 1; j < entries.size(); ++j) {
            const Entry& a = entries[i];
            const Entry& b = entries[j];
            // At least one side must be a trigger and, by the next test, at least one must have a
            // rigidbody. Both are checked before the overlap test.
            if (!a.collider->isTrigger && !b.collider->isTrigger) continue;
            if (!a.hasBody && !b.hasBody) continue;
            if (!detail::Overlaps(a.shape, b.shape)) continue;
            touching.push_back({a.collider, b.collider, a.collider->_order, b.collider->_order});
        }
    }
    return touching;
}

bool Physics2DSystem::AreTouching(const Collider2D& a, const Collider2D& b) const {
    return std::any_of(_contacts.begin(), _contacts.end(), [&](const Contact& c) {
        return (c.first.Get() == &a && c.second.Get() == &b) || (c.first.Get() == &b && c.second.Get() == &a);
    });
}

void Physics2DSystem::Add(Collider2D& collider) {
    if (std::find(_colliders.begin(), _colliders.end(), &collider) != _colliders.end()) return;
    // A collider that is removed and added again gets a new number, so its pairs count as new
    // contacts. A repeated Add keeps the old number.
    collider._order = _nextOrder++;
    _colliders.push_back(&collider);
}

void Physics2DSystem::Remove(Collider2D& collider) {
    _colliders.erase(std::remove(_colliders.begin(), _colliders.end(), &collider), _colliders.end());
    std::vector<Contact> ended;
    // The contacts leave the list before anyone is told, so handlers no longer see them through
    // AreTouching.
    std::erase_if(_contacts, [&](const Contact& c) {
        bool involved = c.first.Get() == &collider || c.second.Get() == &collider;
        if (involved) ended.push_back(c);
        return involved;
    });
    for (const Contact& contact : ended) Tell(contact, false);
}

void Physics2DSystem::Tell(const Contact& contact, bool enter) {
    TellOne(contact.first, contact.second, enter);
    TellOne(contact.second, contact.first, enter);
}

void Physics2DSystem::TellOne(const Ref<Collider2D>& receiver, const Ref<Collider2D>& other, bool enter) {
    Collider2D* self = receiver.Get();
    if (!self || !other || self->GetGameObject().IsDestroying()) return;
    // Handlers may destroy behaviours or either collider, so the list holds Refs and the loop
    // checks both again before each call.
    std::vector<Ref<Behaviour>> listeners;
    for (Behaviour* behaviour : self->GetGameObject().GetComponents<Behaviour>())
        listeners.emplace_back(behaviour);
    for (const Ref<Behaviour>& listener : listeners) {
        Behaviour* b = listener.Get();
        Collider2D* partner = other.Get();
        if (!b || !partner || !b->IsActiveAndEnabled() || b->IsDestroying()) continue;
        if (enter)
            b->OnTriggerEnter2D(*partner);
        else
            b->OnTriggerExit2D(*partner);
    }
}
