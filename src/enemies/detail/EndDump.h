#pragma once

// The level end's part of the state dump, read when the dump is written:
//   "end"  {"EndGold": the level's end gold (null without a level),
//           "lastEvent": {"name": "EndWinGold", "arg": 37} for the last message on the
//                        event bus (null before any; "arg" null for none)}
namespace detail {
void RegisterEndDump();
}
