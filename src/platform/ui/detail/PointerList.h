#pragma once
#include <algorithm>
#include <vector>

namespace detail {

// Small registries of UI parts kept as plain pointer lists: an item is listed once.
template <typename T>
void AddOnce(std::vector<T*>& list, T& item) {
    if (std::find(list.begin(), list.end(), &item) == list.end()) list.push_back(&item);
}

template <typename T>
void Erase(std::vector<T*>& list, T& item) {
    list.erase(std::remove(list.begin(), list.end(), &item), list.end());
}

}  // namespace detail
