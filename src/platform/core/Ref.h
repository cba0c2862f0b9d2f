#pragma once
#include <type_traits>

#include "platform/core/ObjectTable.h"

// Untyped part of a weak handle, so that reflection can fill any Ref<T>.
class RefBase {
public:
    RefBase() = default;
    explicit RefBase(ObjectId id) : _id(id) {}
    ObjectId Id() const { return _id; }
    Object* GetObject() const {
        ObjectTable* table = ObjectTable::Current();
        return table && _id.generation ? table->Resolve(_id) : nullptr;
    }
    void Reset() { _id = {}; }

protected:
    void SetObject(Object* object) { _id = object ? object->Id() : ObjectId{}; }
    ObjectId _id;
    friend class RefAccess;
};

// A weak handle to a game object or component: reads as none once its target is
// destroyed. Keep one of these, never a raw pointer, beyond the call that got it.
template <typename T>
class Ref : public RefBase {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) { SetObject(object); }
    Ref(T& object) { SetObject(&object); }
    template <typename U, typename = std::enable_if_t<std::is_base_of_v<T, U>>>
    Ref(const Ref<U>& other) : RefBase(other.Id()) {}

    T* Get() const { return static_cast<T*>(GetObject()); }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool IsNone() const { return Get() == nullptr; }

    // Two handles are equal when they name the same live object, or both name none.
    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }
    bool operator==(const T* object) const { return Get() == object; }
};

// Lets reflection point an untyped handle at an object it has checked the type of.
class RefAccess {
public:
    static void Assign(RefBase& ref, Object* object) { ref.SetObject(object); }
};
