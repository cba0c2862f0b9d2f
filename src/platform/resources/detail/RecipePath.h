#pragma once
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/resources/detail/Recipe.h"

namespace detail {

// The node at a path of names below `base` ("Board/Label"; "" is `base` itself), or -1.
// With base -1 the first name is one of the recipe's roots (scene paths).
int FindPath(const Recipe& recipe, int base, std::string_view path);

// FindPath for many paths in one recipe: each name is looked up by its parent in a table
// made once, so resolving every ref of a template of n objects costs O(n), not O(n^2).
// The recipe must not gain nodes or change names while the index is in use.
class PathIndex {
public:
    explicit PathIndex(const Recipe& recipe);
    int Find(int base, std::string_view path) const;

private:
    struct Hash {
        size_t operator()(const std::pair<int, std::string_view>& key) const {
            return std::hash<std::string_view>()(key.second) * 31 + std::hash<int>()(key.first);
        }
    };
    std::unordered_map<std::pair<int, std::string_view>, int, Hash> _children;  // first of each name
};

// A path as messages show it: "\"Board/Label\"", or "\"\" (the root)".
std::string ShownPath(const std::string& path);

}  // namespace detail
