#include <filesystem>
#include <fstream>
#include <string>

#include "FuzzFolder.h"
#include "FuzzTarget.h"
#include "platform/core/Core.h"
#include "platform/resources/Resources.h"

namespace {

namespace fs = std::filesystem;

// A template the input may nest ({"template": "Fuzz/Part"}) or point a field at.
constexpr std::string_view Part = R"({"name": "Part", "children": [{"name": "Tip"}]})";

void WriteFile(const fs::path& file, std::string_view text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(text.data(), static_cast<std::streamsize>(text.size()));
}

// One assets folder for the whole run, each input rewriting its template; the game's own
// folders are linked in, so an input may nest or point at any shipped template, mesh or
// material.
const std::string& Root() {
    static const FuzzFolder root("velkarn-fuzz-assets");
    [[maybe_unused]] static const bool made = [] {
        for (const auto& entry : fs::directory_iterator(fs::path(VELKARN_SOURCE_DIR) / "assets"))
            fs::create_directory_symlink(entry.path(), fs::path(root.Path()) / entry.path().filename());
        WriteFile(fs::path(root.Path()) / "Fuzz/Part.json", Part);
        return true;
    }();
    return root.Path();
}

}  // namespace

// The input as a template file: loaded with every check, and when it passes, made into
// live objects (Awake and OnEnable of every component) and destroyed again.
VELKARN_FUZZ_TARGET(Template) {
    WriteFile(fs::path(Root()) / "Fuzz/Input.json", AsText(data, size));
    Engine engine;
    Resources::SetRoot(Root());
    const Template* loaded = Resources::Load("Fuzz/Input");
    if (!loaded) return 0;
    if (GameObject* made = Instantiate(*loaded)) DestroyImmediate(made);
    return 0;
}
