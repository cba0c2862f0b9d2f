// velkarn-level [--assets DIR] FILE.track
// Prints the level template FILE compiles to, after the same check Resources::Load makes;
// or the error ("content/levels/Level2.track:14: unknown item kind 'gaet' ...") and exit 1.
#include <filesystem>
#include <iostream>
#include <string>

#include "level/Level.h"
#include "platform/core/Core.h"
#include "platform/log/Log.h"
#include "platform/resources/Resources.h"

namespace fs = std::filesystem;

namespace {

int Usage() {
    std::cerr << "usage: velkarn-level [--assets DIR] FILE.track\n";
    return 2;
}

// The assets folder of the project the track belongs to (content/levels/X.track -> assets),
// else the source tree's.
std::string AssetsFor(const fs::path& track) {
    fs::path guess = fs::absolute(track).parent_path().parent_path().parent_path() / "assets";
    std::error_code ignored;
    return fs::is_directory(guess, ignored) ? guess.lexically_normal().string() : VELKARN_SOURCE_ASSETS;
}

// The template check of the engine, when the track is one of the assets' levels.
bool Checked(const fs::path& track, const std::string& assets) {
    fs::path levels = fs::path(LevelSource::LevelsFolder(assets)).lexically_normal();
    if (fs::absolute(track).parent_path().lexically_normal() != levels) return true;
    Engine engine;
    Resources::SetRoot(assets);
    LogCapture quiet;
    if (Resources::Load(std::string(LevelSource::Prefix) + track.stem().string())) return true;
    std::cerr << Resources::LastError() << "\n";
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    std::string assets;
    std::string file;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--assets" && i + 1 < argc)
            assets = argv[++i];
        else if (arg.starts_with("-") || !file.empty())
            return Usage();
        else
            file = arg;
    }
    if (file.empty()) return Usage();
    if (assets.empty()) assets = AssetsFor(file);
    try {
        GeneratedTemplate made = LevelSource::CompileFile(file, file, assets);
        if (!Checked(file, assets)) return 1;
        std::cout << made.json.dump(2) << "\n";
    } catch (const TemplateSourceError& error) {
        std::cerr << error.what() << "\n";
        return 1;
    } catch (const std::exception& error) {
        // Whatever else gives way (memory, a file system error) is still one line, not an abort.
        std::cerr << file << ": " << error.what() << "\n";
        return 1;
    }
    return 0;
}
