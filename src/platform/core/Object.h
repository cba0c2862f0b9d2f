#pragma once
#include <cstdint>

// What a weak handle points at: a slot in the engine's object table and the
// generation that slot had when the handle was made. A slot's generation moves on
// when its object is destroyed, so every old handle reads as none from then on.
struct ObjectId {
    uint32_t index = 0;
    uint32_t generation = 0;  // 0 is never a live generation
    bool operator==(const ObjectId&) const = default;
};

// The base of everything a Ref<T> can point at (game objects and components).
class Object {
public:
    Object() = default;
    virtual ~Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    ObjectId Id() const { return _id; }

private:
    friend class ObjectTable;
    ObjectId _id;
};
