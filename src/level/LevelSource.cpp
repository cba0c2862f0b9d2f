/*
 * Finds track files on disk and compiles them into level templates on request. Has and Paths only
 * look at the folder, while Make maps a template path to its file and passes it to CompileFile,
 * which loads the kinds table, parses the track and runs the compiler. Nothing is cached, so each
 * Make reads both files again.
 */
#include "level/LevelSource.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "level/LevelCompiler.h"
#include "level/LevelKinds.h"
#include "level/TrackParser.h"
#include "platform/resources/TemplateSources.h"

namespace fs = std::filesystem;

REGISTER_TEMPLATE_SOURCE(std::string(LevelSource::Prefix), LevelSource);

namespace {

constexpr std::string_view Extension = ".track";

fs::path ProjectFolder(const std::string& assetsRoot) {
    fs::path root = fs::path(assetsRoot).lexically_normal();
    // A trailing slash leaves an empty last part: "game/assets/" must first become "game/assets",
    // or the parent taken next would be the assets folder itself and not "game".
    if (root.filename().empty()) root = root.parent_path();
    return root.parent_path();
}

// How errors name a file: from the project folder (content/levels/Level2.track) when it is in it.
std::string Shown(const fs::path& file, const std::string& assetsRoot) {
    fs::path relative = file.lexically_normal().lexically_relative(ProjectFolder(assetsRoot));
    // An empty result means the two paths have no relative form, and a leading ".." means the file
    // lies outside the project; both keep the full path. The empty test must come first, as
    // begin() has nothing to read otherwise.
    return relative.empty() || *relative.begin() == ".." ? file.string() : relative.generic_string();
}

std::string ReadText(const std::string& file, const std::string& shown) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw TemplateSourceError(shown + ": cannot be read");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A template counts as existing if its JSON file is on disk or a registered source offers it. Disk
// errors count as "no file" instead of throwing.
bool TemplateExists(const std::string& assetsRoot, std::string_view path) {
    std::error_code ignored;
    if (fs::is_regular_file(fs::path(assetsRoot) / (std::string(path) + ".json"), ignored)) return true;
    const TemplateSource* source = TemplateSources::For(path);
    return source && source->Has(path, assetsRoot);
}

}  // namespace

std::string LevelSource::LevelsFolder(const std::string& assetsRoot) {
    return (ProjectFolder(assetsRoot) / "content" / "levels").string();
}

GeneratedTemplate LevelSource::CompileFile(const std::string& file, const std::string& shownFile,
                                           const std::string& assetsRoot) {
    fs::path kindsFile = fs::path(file).parent_path() / "kinds.json";
    LevelKinds kinds = LevelKinds::Load(kindsFile.string(), Shown(kindsFile, assetsRoot));
    TrackLevel level = TrackParser::Parse(ReadText(file, shownFile), shownFile);
    LevelCompiler compiler(kinds, [&](std::string_view path) { return TemplateExists(assetsRoot, path); });
    return compiler.Compile(level);
}

bool LevelSource::Has(std::string_view path, const std::string& assetsRoot) const {
    if (!path.starts_with(Prefix)) return false;
    std::string_view name = path.substr(Prefix.size());
    // Only names directly in the folder count: "Velkarn/Level/Level2" passes, "Velkarn/Level/a/b"
    // does not. This matches Paths, which does not enter subfolders.
    if (name.empty() || name.find('/') != std::string_view::npos) return false;
    std::error_code ignored;
    return fs::is_regular_file(
        fs::path(LevelsFolder(assetsRoot)) / (std::string(name) + std::string(Extension)), ignored);
}

std::vector<std::string> LevelSource::Paths(const std::string& assetsRoot) const {
    std::vector<std::string> paths;
    std::error_code error;
    for (fs::directory_iterator it(LevelsFolder(assetsRoot), error); !error && it != fs::directory_iterator();
         it.increment(error))
        if (it->is_regular_file() && it->path().extension() == Extension)
            paths.push_back(std::string(Prefix) + it->path().stem().string());
    // Directory order is unspecified, so sorting keeps the list stable.
    std::sort(paths.begin(), paths.end());
    return paths;
}

// Expects a path that Has accepts, since the prefix is cut off by length without being compared.
GeneratedTemplate LevelSource::Make(std::string_view path, const std::string& assetsRoot) const {
    fs::path file = fs::path(LevelsFolder(assetsRoot)) /
                    (std::string(path.substr(Prefix.size())) + std::string(Extension));
    return CompileFile(file.string(), Shown(file, assetsRoot), assetsRoot);
}
