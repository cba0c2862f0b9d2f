#pragma once
#include <compare>
#include <type_traits>
#include <typeindex>
#include <typeinfo>

// A key of the event bus made from any enumeration value. The enumeration's type is part
// of the key, so equal numbers of two different enumerations are different keys.
class EventKey {
public:
    template <typename E>
    requires std::is_enum_v<E> EventKey(E value) : _type(typeid(E)), _value(static_cast<long long>(value)) {}

    bool operator==(const EventKey& other) const = default;
    std::strong_ordering operator<=>(const EventKey& other) const {
        if (auto order = _type <=> other._type; order != 0) return order;
        return _value <=> other._value;
    }

    long long Value() const { return _value; }
    const char* TypeName() const { return _type.name(); }

private:
    std::type_index _type;
    long long _value;
};
