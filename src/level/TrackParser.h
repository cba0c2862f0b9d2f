#pragma once
#include <string>
#include <string_view>

#include "level/TrackLevel.h"

// Reads the text of a .track file (see content/levels/README.md). Throws
// TemplateSourceError "<file>:<line>: <problem>" on the first line it cannot read.
class TrackParser {
public:
    static TrackLevel Parse(std::string_view text, const std::string& file);
};
