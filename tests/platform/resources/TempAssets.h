#pragma once
// An assets root of its own for one test, removed afterwards, with an engine that
// reads from it.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "platform/core/Core.h"
#include "platform/log/Log.h"
#include "platform/resources/Resources.h"

class TempAssets {
public:
    TempAssets() {
        std::string pattern = (std::filesystem::temp_directory_path() / "velkarn-assets-XXXXXX").string();
        if (!mkdtemp(pattern.data())) ADD_FAILURE() << "cannot make a temporary folder from " << pattern;
        _root = pattern;
    }
    ~TempAssets() {
        std::error_code ignored;
        std::filesystem::remove_all(_root, ignored);
    }
    TempAssets(const TempAssets&) = delete;
    TempAssets& operator=(const TempAssets&) = delete;

    const std::string& Root() const { return _root; }
    std::string File(std::string_view path) const { return _root + "/" + std::string(path) + ".json"; }

    // Writes <root>/<path>.json.
    void Write(std::string_view path, std::string_view json) const {
        std::filesystem::path file = File(path);
        std::filesystem::create_directories(file.parent_path());
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(json.data(), static_cast<std::streamsize>(json.size()));
        ASSERT_TRUE(out.good()) << "cannot write " << file;
    }

private:
    std::string _root;
};

// An engine whose resources come from a fresh temporary root.
struct AssetWorld {
    Engine engine;
    TempAssets assets;
    AssetWorld() { Resources::SetRoot(assets.Root()); }

    // Loads, expecting success; the error text otherwise.
    const Template& Load(std::string_view path) {
        const Template* loaded = Resources::Load(path);
        EXPECT_NE(loaded, nullptr) << Resources::LastError();
        if (!loaded) throw std::runtime_error(Resources::LastError());
        return *loaded;
    }
    // Loads, expecting failure with one logged line; returns that line.
    std::string LoadError(std::string_view path) {
        LogCapture capture;
        const Template* loaded = Resources::Load(path);
        std::string logged = capture.Text();
        EXPECT_EQ(loaded, nullptr) << path << " loaded but should not";
        EXPECT_EQ(std::count(logged.begin(), logged.end(), '\n'), 1) << "one error line, got:\n" << logged;
        EXPECT_NE(logged.find(Resources::LastError()), std::string::npos) << logged;
        return Resources::LastError();
    }
};

// The fixture files in tests/platform/resources/data.
inline std::string DataRoot() {
    return std::string(VELKARN_SOURCE_DIR) + "/tests/platform/resources/data";
}
