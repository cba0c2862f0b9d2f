/*
 * Walks '/'-separated names down a recipe's tree, either by scanning child lists or through a hash
 * table built beforehand. Both ways agree: the first of several equal names wins, and a miss gives
 * -1.
 */
#include "platform/resources/detail/RecipePath.h"

namespace detail {

namespace {

int ChildNamed(const Recipe& recipe, int at, std::string_view name) {
    if (at >= 0) {
        for (int32_t child : recipe.nodes[at].children)
            if (recipe.nodes[child].name == name) return child;
        return -1;
    }
    // A miss ends the walk in FindPath, so a negative `at` arrives here only as the starting base.
    for (size_t i = 0; i < recipe.nodes.size(); ++i)
        if (recipe.nodes[i].parent < 0 && recipe.nodes[i].name == name) return static_cast<int>(i);
    return -1;
}

}  // namespace

int FindPath(const Recipe& recipe, int base, std::string_view path) {
    if (path.empty()) return base;
    int at = base;
    while (true) {
        size_t slash = path.find('/');
        at = ChildNamed(recipe, at, path.substr(0, slash));
        if (at < 0 || slash == std::string_view::npos) return at;
        path = path.substr(slash + 1);
        if (path.empty()) return -1;  // a trailing '/'
    }
}

// The keys view the names inside the recipe's nodes, and emplace leaves an earlier entry alone, so
// the first sibling of a name is kept.
PathIndex::PathIndex(const Recipe& recipe) {
    _children.reserve(recipe.nodes.size());
    for (size_t i = 0; i < recipe.nodes.size(); ++i) {
        const NodeRecipe& node = recipe.nodes[i];
        _children.emplace(std::make_pair(node.parent < 0 ? -1 : node.parent, std::string_view(node.name)),
                          static_cast<int>(i));
    }
}

int PathIndex::Find(int base, std::string_view path) const {
    if (path.empty()) return base;
    int at = base;
    while (true) {
        size_t slash = path.find('/');
        // "Board/Label" from base 0 looks up {0, "Board"}; if that is node 3, {3, "Label"} comes
        // next.
        auto found = _children.find({at, path.substr(0, slash)});
        at = found == _children.end() ? -1 : found->second;
        if (at < 0 || slash == std::string_view::npos) return at;
        path = path.substr(slash + 1);
        if (path.empty()) return -1;  // a trailing '/'
    }
}

std::string ShownPath(const std::string& path) {
    return path.empty() ? "\"\" (the root)" : "\"" + path + "\"";
}

}  // namespace detail
