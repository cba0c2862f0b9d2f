#pragma once
#include <string>

#include "platform/resources/detail/Recipe.h"

namespace detail {
class LoadSession;
}

// A parsed and fully validated object tree from one template file: a recipe, never
// live objects. Everything was checked when it was loaded, so instantiating it cannot
// fail on its data. Loaded once per path by Resources::Load and kept by the engine.
class Template {
public:
    explicit Template(std::string path) : _path(std::move(path)) {}
    Template(const Template&) = delete;
    Template& operator=(const Template&) = delete;

    // The resource path it was loaded from ("Velkarn/BulletS/3").
    const std::string& Path() const { return _path; }
    const std::string& RootName() const;
    size_t ObjectCount() const { return _recipe.nodes.size(); }

    // The flattened tree the instantiator walks.
    const detail::Recipe& Recipe() const { return _recipe; }

private:
    friend class detail::LoadSession;
    std::string _path;
    detail::Recipe _recipe;
};
