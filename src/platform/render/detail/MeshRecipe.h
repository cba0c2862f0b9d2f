#pragma once
#include <vector>

#include "platform/render/detail/MeshBuilder.h"

namespace detail {

// A procedural mesh by name: the builder calls that make it.
struct MeshRecipe {
    const char* name;
    void (*build)(MeshBuilder&);
};

// The character rig's parts, weapons and small props (RigMeshes.cpp).
const std::vector<MeshRecipe>& RigMeshRecipes();
// What characters wear over the body: hats, hair, capes, packs (WearMeshes.cpp).
const std::vector<MeshRecipe>& WearMeshRecipes();
// Track pieces, gates, boards, barriers, obstacles and the cars' truck (TrackMeshes.cpp).
const std::vector<MeshRecipe>& TrackMeshRecipes();
// Cars, buildings and far scenery (SceneryMeshes.cpp).
const std::vector<MeshRecipe>& SceneryMeshRecipes();

}  // namespace detail
