/*
 * Gives each store test a directory made by mkdtemp, and a way to read the database that does not
 * go through Store. StoreTempDir owns the directory for its lifetime, so a store opened in it
 * should be gone first. ShellRows opens its own read-only connection on each call and turns the
 * rows into strings that tests compare whole.
 */
#pragma once
// A folder of its own for one store test, removed with everything in it, plus the
// file chores the store tests share.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

class StoreTempDir {
public:
    StoreTempDir() {
        // mkdtemp replaces the X's in place, so it needs a writable buffer, and `pattern` holds
        // the real name afterwards.
        std::string pattern = (std::filesystem::temp_directory_path() / "velkarn-store-XXXXXX").string();
        if (!mkdtemp(pattern.data())) ADD_FAILURE() << "cannot make a temporary folder from " << pattern;
        _path = pattern;
    }
    ~StoreTempDir() {
        // The overload with an error code reports failure without throwing, which a destructor
        // must not do.
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }
    // A copy would delete the folder while the other object still uses it.
    StoreTempDir(const StoreTempDir&) = delete;
    StoreTempDir& operator=(const StoreTempDir&) = delete;

    const std::string& Path() const { return _path; }
    std::string File(std::string_view name) const { return _path + "/" + std::string(name); }
    std::string Db() const { return File("progress.db"); }

    void Write(std::string_view name, std::string_view bytes) const {
        std::ofstream out(File(name), std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        ASSERT_TRUE(out.good()) << "cannot write " << File(name);
    }
    // A file that cannot be opened reads as an empty string, the same as an empty file.
    std::string Read(std::string_view name) const {
        std::ifstream in(File(name), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // Names in the folder, sorted; those containing `part` only, when given.
    std::vector<std::string> Names(std::string_view part = "") const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(_path)) {
            std::string name = entry.path().filename().string();
            // An empty `part` is found at position 0 of every name, so nothing is filtered out.
            if (name.find(part) != std::string::npos) names.push_back(name);
        }
        // Directory iteration has no set order.
        std::sort(names.begin(), names.end());
        return names;
    }

private:
    std::string _path;
};

// Rows as the sqlite3 shell would print them: "key|kind|typeof(value)|value".
inline std::vector<std::string> ShellRows(const std::string& path, const char* sql) {
    sqlite3* db = nullptr;
    std::vector<std::string> rows;
    // Read-only, so a missing file is an error and is not created.
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        ADD_FAILURE() << "cannot open " << path << ": " << sqlite3_errmsg(db);
        sqlite3_close(db);
        return rows;
    }
    sqlite3_stmt* statement = nullptr;
    EXPECT_EQ(sqlite3_prepare_v2(db, sql, -1, &statement, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    while (statement && sqlite3_step(statement) == SQLITE_ROW) {
        std::string row;
        for (int i = 0; i < sqlite3_column_count(statement); ++i) {
            // SQLite converts numbers to text here, so 120 becomes "120"; a null pointer stands
            // for SQL NULL.
            const unsigned char* text = sqlite3_column_text(statement, i);
            if (i) row += '|';
            row += text ? reinterpret_cast<const char*>(text) : "NULL";
        }
        rows.push_back(row);
    }
    // Must come before the close, which refuses while a statement is still open.
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return rows;
}
