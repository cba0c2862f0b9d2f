#pragma once
#include <stdlib.h>

#include <filesystem>
#include <string>

// A temporary folder a target keeps for the whole run (files rewritten per input) and
// removes at exit, so millions of inputs make no litter.
class FuzzFolder {
public:
    explicit FuzzFolder(const char* stem) {
        std::string pattern =
            (std::filesystem::temp_directory_path() / (std::string(stem) + "-XXXXXX")).string();
        if (!mkdtemp(pattern.data())) __builtin_trap();
        _path = pattern;
    }
    ~FuzzFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }
    FuzzFolder(const FuzzFolder&) = delete;
    FuzzFolder& operator=(const FuzzFolder&) = delete;

    const std::string& Path() const { return _path; }

private:
    std::string _path;
};
