#include <filesystem>
#include <set>
#include <string>

#include "FuzzTarget.h"
#include "level/LevelCompiler.h"
#include "level/LevelKinds.h"
#include "level/TrackParser.h"

namespace {

namespace fs = std::filesystem;

// The templates the game ships, so items may name real kinds' templates.
const std::set<std::string, std::less<>>& ShippedTemplates() {
    static const std::set<std::string, std::less<>> paths = [] {
        std::set<std::string, std::less<>> found;
        fs::path root = fs::path(VELKARN_SOURCE_DIR) / "assets";
        for (const auto& entry : fs::recursive_directory_iterator(root))
            if (entry.is_regular_file() && entry.path().extension() == ".json")
                found.insert(fs::relative(entry.path(), root).replace_extension().generic_string());
        return found;
    }();
    return paths;
}

const LevelKinds& ShippedKinds() {
    static const LevelKinds kinds =
        LevelKinds::Load(VELKARN_SOURCE_DIR "/content/levels/kinds.json", "kinds.json");
    return kinds;
}

}  // namespace

// A track file through the parser and, when it reads, the compiler that makes its template.
VELKARN_FUZZ_TARGET(Track) {
    LevelCompiler compiler(ShippedKinds(),
                           [](std::string_view path) { return ShippedTemplates().contains(path); });
    try {
        TrackLevel level = TrackParser::Parse(AsText(data, size), "fuzz.track");
        compiler.Compile(level);
    } catch (const TemplateSourceError&) {
        // A bad track is refused with its line; that is the expected way out.
    }
    return 0;
}
