#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "level/LevelKinds.h"
#include "level/TrackLevel.h"
#include "platform/resources/TemplateSource.h"

// Turns a parsed track into the level template: the root with the LevelManger wired to
// what the track places, the crowd leader (PlayerPos on a CharacterController) with the
// formation root (GeneratePos) under it, the road's colliders, the floor anchors, the
// street's buildings (StreetScenery), the turn markers and every item, each from its
// kind's template with its words as field values.
// Throws TemplateSourceError "<file>:<line>: <problem>".
class LevelCompiler {
public:
    using TemplateExists = std::function<bool(std::string_view path)>;

    // The slot template the formation copies.
    static constexpr std::string_view SlotTemplate = "Velkarn/Crowd/Slot";

    LevelCompiler(const LevelKinds& kinds, TemplateExists exists)
        : _kinds(kinds), _exists(std::move(exists)) {}

    GeneratedTemplate Compile(const TrackLevel& level) const;

private:
    const LevelKinds& _kinds;
    TemplateExists _exists;
};
