#pragma once
// The level format at a glance (content/levels/README.md has the whole grammar).
//
//   content/levels/Level2.track    one level: values, segments, items along each segment
//   content/levels/kinds.json      item kinds: template, where it goes, how words become fields
//   Resources::Load("Velkarn/Level/Level2")   compiles Level2.track (LevelSource, registered
//                                             for "Velkarn/Level/" when no .json exists)
//   velkarn-level content/levels/Level2.track prints the compiled template, or the error
//
//   TrackLevel level = TrackParser::Parse(text, "content/levels/Level2.track");
//   LevelKinds kinds = LevelKinds::Load(file, "content/levels/kinds.json");
//   GeneratedTemplate made = LevelCompiler(kinds, exists).Compile(level);   // made.json, made.lines
//
// Errors are TemplateSourceError "<file>:<line>: <problem>", e.g.
//   content/levels/Level2.track:14: unknown item kind 'gaet' (gate, turn, ...)
// Geometry (TrackGeometry): road 8 wide, heading 0 = +Z = "上", 90 = +X = "右"; a turn's
// marker stands TurnLead before the corner so the leader leaves the turn on the centre line.
#include "level/LevelCompiler.h"
#include "level/LevelKinds.h"
#include "level/LevelSource.h"
#include "level/TrackGeometry.h"
#include "level/TrackLevel.h"
#include "level/TrackParser.h"
#include "level/TrackWords.h"
