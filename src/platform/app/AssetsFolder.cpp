#include "platform/app/AssetsFolder.h"

#include <filesystem>

#ifndef VELKARN_DEFAULT_ASSETS
#error "the app library is built with VELKARN_DEFAULT_ASSETS set to the source tree's assets folder"
#endif

namespace {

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
        for (const auto& candidate : {folder.parent_path() / "assets", folder / "assets"})
            if (std::filesystem::is_directory(candidate, error)) return candidate.lexically_normal().string();
    }
    return VELKARN_DEFAULT_ASSETS;
}
