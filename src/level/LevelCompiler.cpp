/*
 * Gives each compilation its own temporary LevelBuild, so nothing carries over.
 */
#include "level/LevelCompiler.h"

#include "level/LevelBuild.h"

GeneratedTemplate LevelCompiler::Compile(const TrackLevel& level) const {
    return LevelBuild(_kinds, _exists, level).Run();
}
