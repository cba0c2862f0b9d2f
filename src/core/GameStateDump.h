#pragma once

// The game's part of the state dump, read from the singletons when the dump is written:
//   "run"                 {"IsGamePlay", "IsGame", "IsFail", "IsWin"}  (null without a controller)
//   "level"               {"number": the level last loaded, "loaded": whether its instance lives}
//   "crowd"               {"size": entries of TeammateList}
//   "panels"              names of the UI registry's screens that are showing, in field order
//   "isChineseVersionID"  0 or 1
class GameStateDump {
public:
    // Adds the sections to the current engine's dump (again: replaces them).
    static void Register();
};
