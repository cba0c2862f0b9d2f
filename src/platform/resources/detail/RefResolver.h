#pragma once
#include <string>
#include <vector>

#include "platform/resources/detail/Recipe.h"

class ResourceCache;

namespace detail {

// Reference fields wait here until their template's whole tree is known, so a ref
// may point forwards and into nested instances; then each path becomes a node and a
// component slot, checked against the type the field holds.
class RefResolver {
public:
    struct Pending {
        int node, component, field, item;  // where the value goes; item -1 for a single field
        std::string path;
        std::string componentType;  // empty: the object, or its Transform for a Ref<Transform>
        std::string where;
    };

    RefResolver(Recipe& recipe, ResourceCache& cache, const std::string& file)
        : _recipe(recipe), _cache(cache), _file(file) {}

    void Add(Pending ref) { _pending.push_back(std::move(ref)); }
    // Paths are relative to `base` (-1: the scene's roots); `scope` ends "not found ...".
    void ResolveAll(int base, const std::string& scope);

private:
    int32_t Slot(const Pending& ref, int node) const;

    Recipe& _recipe;
    ResourceCache& _cache;
    const std::string& _file;
    std::vector<Pending> _pending;
};

}  // namespace detail
