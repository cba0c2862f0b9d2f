#pragma once
#include <string>

#include "platform/app/Environment.h"

// Where the player's files live (progress.db, game.log): --data-dir, else
// $XDG_DATA_HOME/velkarn when that is an absolute path, else ~/.local/share/velkarn.
class DataFolder {
public:
    static std::string DefaultPath(const Environment& environment);

    // Makes the folder and any missing parents, private to the user (0700). Folders that
    // already exist keep their mode. False with the reason in `error` when it cannot.
    static bool Make(const std::string& path, std::string& error);
};
