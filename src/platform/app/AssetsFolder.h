#pragma once
#include <string>
#include <vector>

#include "platform/app/Environment.h"

// Where the game's assets are: $VELKARN_ASSETS when set, else an assets folder next to
// the executable (<exe dir>/../assets for a build folder, <exe dir>/assets for an
// install), else the source tree's assets folder this build was made from.
class AssetsFolder {
public:
    static std::string Find(const Environment& environment);
    // <assets>/Scenes, where the scenes of `assets` are.
    static std::string ScenesFolder(const std::string& assets);
    // The scenes of `assets` by the names --scene takes ("Startup", "Levels/Level1"), sorted.
    static std::vector<std::string> SceneNames(const std::string& assets);
};
