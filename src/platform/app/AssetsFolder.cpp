/*
 * Finds the assets folder and lists the scenes inside it. The search goes from the environment to
 * folders around the running executable and ends at the path compiled in, which is returned
 * without a check that it exists. The scene listing starts from the same Scenes path that callers
 * can ask for.
 */
#include "platform/app/AssetsFolder.h"

#include <algorithm>
#include <filesystem>

#ifndef VELKARN_DEFAULT_ASSETS
#error "the app library is built with VELKARN_DEFAULT_ASSETS set to the source tree's assets folder"
#endif

namespace {

// Empty when the link cannot be read, which makes Find skip both folders near the executable.
std::filesystem::path ExecutableFolder() {
    std::error_code error;
    std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path() : executable.parent_path();
}

}  // namespace

std::string AssetsFolder::Find(const Environment& environment) {
    if (auto assets = environment.Get("VELKARN_ASSETS"); assets && !assets->empty()) return *assets;
    std::filesystem::path folder = ExecutableFolder();
    if (!folder.empty()) {
        std::error_code error;
        // For an executable in /opt/game/build this tries /opt/game/assets, then
        // /opt/game/build/assets.
        for (const auto& candidate : {folder.parent_path() / "assets", folder / "assets"})
            if (std::filesystem::is_directory(candidate, error)) return candidate.lexically_normal().string();
    }
    return VELKARN_DEFAULT_ASSETS;
}

std::string AssetsFolder::ScenesFolder(const std::string& assets) {
    return (std::filesystem::path(assets) / "Scenes").lexically_normal().string();
}

std::vector<std::string> AssetsFolder::SceneNames(const std::string& assets) {
    namespace fs = std::filesystem;
    std::vector<std::string> names;
    fs::path folder = ScenesFolder(assets);
    std::error_code error;
    // A missing folder sets `error` here, so the loop ends at once and the list stays empty.
    for (auto it = fs::recursive_directory_iterator(folder, error);
         !error && it != fs::recursive_directory_iterator(); it.increment(error)) {
        if (!it->is_regular_file(error) || it->path().extension() != ".json") continue;
        names.push_back(fs::relative(it->path(), folder).replace_extension().generic_string());
    }
    // Directory iteration has no defined order.
    std::sort(names.begin(), names.end());
    return names;
}
