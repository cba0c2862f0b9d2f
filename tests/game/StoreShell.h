#pragma once
// Tampering with a store file the way a person would: SQL through the sqlite3 shell
// (installed by scripts/setup), on a store that may be open in this process or not.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "game/RunFolder.h"

// What the shell prints for `sql` on the database at `db` (its default list mode, one row a
// line, columns parted by "|", no newline after the last), or its complaints after
// "sqlite3 failed".
inline std::string StoreQuery(const std::string& db, const std::string& sql) {
    std::string input = db + ".sql", output = db + ".shell.txt";
    std::ofstream(input) << sql;
    std::string command = "sqlite3 -bail '" + db + "' < '" + input + "' > '" + output + "' 2>&1";
    int status = std::system(command.c_str());
    std::string said = ReadFile(output);
    std::remove(input.c_str());
    std::remove(output.c_str());
    while (!said.empty() && said.back() == '\n') said.pop_back();
    return status == 0 ? said : "sqlite3 failed (" + std::to_string(status) + "): " + said;
}

// Runs `sql` on the database at `db`; the shell's complaints, "" when it went through.
inline std::string StoreShell(const std::string& db, const std::string& sql) {
    std::string said = StoreQuery(db, sql);
    return said.starts_with("sqlite3 failed") ? said : "";
}

// One row of the prefs table as SQL, for INSERT OR REPLACE: ('key', 'kind', value).
inline std::string StoreRow(const std::string& key, const std::string& kind, const std::string& value) {
    return "('" + key + "', '" + kind + "', " + value + ")";
}

// The value stored under `key`, as the sqlite3 shell reads it from the file.
inline std::string StoredOnDisk(const std::string& db, const std::string& key) {
    return StoreQuery(db, "SELECT value FROM prefs WHERE key = '" + key + "'");
}
