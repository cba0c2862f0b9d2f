#pragma once
#include <cstdint>
#include <vector>

#include "platform/core/EngineSystem.h"
#include "platform/core/Ref.h"

class Collider2D;

// Trigger contacts between UI colliders, after every fixed step (FixedUpdate has moved
// things). Each step finds the pairs that touch now; pairs that stopped touching are
// told first (OnTriggerExit2D), then new pairs (OnTriggerEnter2D), each pair in the
// order its colliders were enabled, the earlier collider's object first. Every enabled
// behaviour on the collider's object is told. Made on first use by the first collider.
class Physics2DSystem : public EngineSystem {
public:
    void AfterFixedUpdate() override { Step(); }
    void Step();

    bool AreTouching(const Collider2D& a, const Collider2D& b) const;
    size_t ContactCount() const { return _contacts.size(); }

    void Add(Collider2D& collider);
    // Ends its contacts at once, telling both sides.
    void Remove(Collider2D& collider);

private:
    struct Contact {
        Ref<Collider2D> first;  // enabled earlier
        Ref<Collider2D> second;
        uint64_t firstOrder;
        uint64_t secondOrder;
        bool SamePair(const Contact& other) const {
            return firstOrder == other.firstOrder && secondOrder == other.secondOrder;
        }
    };
    std::vector<Contact> TouchingNow() const;
    static void Tell(const Contact& contact, bool enter);
    static void TellOne(const Ref<Collider2D>& receiver, const Ref<Collider2D>& other, bool enter);

    std::vector<Collider2D*> _colliders;  // enabled, in the order they were enabled
    std::vector<Contact> _contacts;
    uint64_t _nextOrder = 1;
};
