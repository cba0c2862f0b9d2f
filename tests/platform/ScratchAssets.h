/*
 * Makes a uniquely named folder under the system's temporary directory, writes files below it on
 * request and deletes the whole tree when the object goes out of scope.
 */
#pragma once
// A temporary assets root for one test (removed afterwards), to write asset files into.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

class ScratchAssets {
public:
    ScratchAssets() {
        std::string pattern = (std::filesystem::temp_directory_path() / "velkarn-assets-XXXXXX").string();
        // mkdtemp replaces the X's in place, so it needs a writable buffer, and `pattern` holds
        // the folder's real name afterwards.
        if (!mkdtemp(pattern.data())) ADD_FAILURE() << "cannot make a temporary folder from " << pattern;
        _root = pattern;
    }
    ~ScratchAssets() {
        // The error_code overload reports a failure without throwing, which a destructor must not
        // do.
        std::error_code ignored;
        std::filesystem::remove_all(_root, ignored);
    }
    // A copy's destructor would delete the folder under the object still using it.
    ScratchAssets(const ScratchAssets&) = delete;
    ScratchAssets& operator=(const ScratchAssets&) = delete;

    const std::string& Root() const { return _root; }
    // Writes <root>/<file> (a resource path with its extension).
    void Write(std::string_view file, std::string_view text) const {
        std::filesystem::path path = _root + "/" + std::string(file);
        std::filesystem::create_directories(path.parent_path());
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << text;
        ASSERT_TRUE(out.good()) << "cannot write " << path;
    }

private:
    std::string _root;
};
