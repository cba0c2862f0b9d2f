#pragma once
#include <type_traits>

namespace detail {

// Reflection knows ints, not enums: templates set an enum field by its number (the
// numbers each enum lists). Every enum described this way is an enum class over int.
template <typename E>
int& EnumAsInt(E& value) {
    static_assert(std::is_enum_v<E> && std::is_same_v<std::underlying_type_t<E>, int>,
                  "only enums over int can be described as int fields");
    return reinterpret_cast<int&>(value);
}

}  // namespace detail
