/*
 * Loads templates and scenes from the assets root and keeps the templates by path. A load runs in
 * a LoadSession: the session reads and resolves, then Finish and Commit complete it, and an
 * exception on the way becomes a logged message in _lastError. Scenes are parsed in the same way
 * but not kept; their recipe is built straight into the given scene. The _loading flag stops one
 * load from starting inside another.
 */
#include "platform/resources/ResourceCache.h"

#include <algorithm>
#include <filesystem>

#include "platform/core/Scene.h"
#include "platform/log/Log.h"
#include "platform/resources/TemplateSources.h"
#include "platform/resources/detail/Builder.h"
#include "platform/resources/detail/JsonFile.h"
#include "platform/resources/detail/LoadError.h"
#include "platform/resources/detail/LoadSession.h"
#include "platform/resources/detail/ResourcePath.h"
#include "platform/resources/detail/TemplateParser.h"

namespace fs = std::filesystem;

namespace {

constexpr std::string_view ScenesFolder = "Scenes";

// Every *.json below `dir`, as resource paths relative to it, sorted.
std::vector<std::string> JsonFilesUnder(const fs::path& dir, bool skipScenes) {
    std::vector<std::string> paths;
    std::error_code error;
    // The error_code overload makes a missing folder give an empty list instead of an exception.
    if (!fs::is_directory(dir, error)) return paths;
    // An error during the walk ends it, and the paths found so far are still returned.
    for (auto it = fs::recursive_directory_iterator(dir, error);
         !error && it != fs::recursive_directory_iterator(); it.increment(error)) {
        // Only a Scenes folder directly below `dir` is skipped; one deeper down, such as
        // UI/Scenes, is walked like any other.
        if (skipScenes && it.depth() == 0 && it->is_directory() && it->path().filename() == ScenesFolder) {
            it.disable_recursion_pending();
            continue;
        }
        if (!it->is_regular_file() || it->path().extension() != ".json") continue;
        // Resource paths have no extension and use forward slashes: UI/Button.json becomes
        // UI/Button.
        fs::path relative = fs::relative(it->path(), dir).replace_extension();
        paths.push_back(relative.generic_string());
    }
    std::sort(paths.begin(), paths.end());
    return paths;
}

// Marks the current load so that a Resources::Load made from inside it is caught.
class LoadingFlag {
public:
    explicit LoadingFlag(bool& flag) : _flag(flag) { _flag = true; }
    // Runs on exceptions too, so a failed load does not block later ones. It sets false rather
    // than the earlier value, so these flags must not nest; callers test _loading first.
    ~LoadingFlag() { _flag = false; }
    LoadingFlag(const LoadingFlag&) = delete;
    LoadingFlag& operator=(const LoadingFlag&) = delete;

private:
    bool& _flag;
};

}  // namespace

ResourceCache::ResourceCache() = default;
ResourceCache::~ResourceCache() = default;

void ResourceCache::SetRoot(std::string assetsDir) {
    // Setting the same root again keeps the loaded templates. A different root drops them, since
    // the same path may now name another file.
    if (assetsDir == _root) return;
    Clear();
    _root = std::move(assetsDir);
}

void ResourceCache::Clear() {
    // Moved aside rather than destroyed, so Template pointers handed out earlier stay valid after
    // a Clear.
    for (auto& [path, loaded] : _templates) _retired.push_back(std::move(loaded));
    _templates.clear();
}

const Template* ResourceCache::Find(std::string_view path) const {
    auto found = _templates.find(path);
    return found == _templates.end() ? nullptr : found->second.get();
}

const Template* ResourceCache::Load(std::string_view path) {
    // Comes before the _loading test, so a template that is already loaded can be fetched even
    // during another load.
    if (const Template* loaded = Find(path)) {
        _lastError.clear();
        return loaded;
    }
    if (_loading) {
        Fail("Resources::Load(\"" + std::string(path) +
             "\") was called while another template was loading (from a component's constructor or "
             "Describe?)");
        return nullptr;
    }
    if (_root.empty()) {
        Fail("Resources::Load(\"" + std::string(path) + "\"): no assets root is set (Resources::SetRoot)");
        return nullptr;
    }
    LoadingFlag loading(_loading);
    try {
        detail::LoadSession session(*this);
        // The order matters: Include reads the template, and an exception from it or from Finish
        // skips Commit.
        const Template& loaded = session.Include(path, "");
        session.Finish();
        session.Commit();
        _lastError.clear();
        return &loaded;
    } catch (const detail::LoadError& error) {
        // A LoadError's text is used as it stands; other exceptions get the file's name put in
        // front, so the log shows where they came from.
        Fail(error.what());
    } catch (const std::exception& error) {
        Fail(detail::ResourceFile(_root, path) + ": " + error.what());
    }
    return nullptr;
}

// Answers without loading anything: a malformed path is refused first, then a file is looked for,
// then the source responsible for the path is asked.
bool ResourceCache::Exists(std::string_view path) const {
    if (!detail::CheckResourcePath(path).empty()) return false;
    std::error_code ignored;
    if (fs::is_regular_file(detail::ResourceFile(_root, path), ignored)) return true;
    const TemplateSource* source = TemplateSources::For(path);
    return source && source->Has(path, _root);
}

std::vector<std::string> ResourceCache::AllTemplatePaths() const {
    std::vector<std::string> paths = JsonFilesUnder(_root, true);
    if (_root.empty()) return paths;
    for (const TemplateSource* source : TemplateSources::All())
        for (std::string& path : source->Paths(_root))
            // A source's path counts only where it is the one asked (no file, longest prefix).
            if (TemplateSources::For(path) == source) paths.push_back(std::move(path));
    std::sort(paths.begin(), paths.end());
    // unique removes only neighbouring duplicates, so it relies on the sort above.
    paths.erase(std::unique(paths.begin(), paths.end()), paths.end());
    return paths;
}

std::vector<std::string> ResourceCache::AllSceneNames() const {
    return JsonFilesUnder(fs::path(_root) / ScenesFolder, false);
}

// Every failure returns before BuildScene, so a scene that cannot be read leaves `scene`
// untouched.
bool ResourceCache::LoadSceneInto(Scene& scene, const std::string& name) {
    if (std::string bad = detail::CheckResourcePath(name); !bad.empty())
        return Fail("scene " + name + ": " + bad);
    if (_loading) return Fail("scene " + name + " was asked for while a template was loading");
    if (_root.empty()) return Fail("scene " + name + ": no assets root is set (Resources::SetRoot)");
    std::string file = detail::ResourceFile(_root + "/" + std::string(ScenesFolder), name);
    std::error_code ignored;
    if (!fs::is_regular_file(file, ignored))
        return Fail("no scene \"" + name + "\" (looked for " + file + ")");
    // Declared outside the block because it must outlast the load session and its flag.
    detail::Recipe recipe;
    {
        // The flag drops at the end of this block, before BuildScene, so code that runs while the
        // objects are built may call Load.
        LoadingFlag loading(_loading);
        try {
            detail::LoadSession session(*this);
            detail::TemplateParser parser(session, file, std::string(ScenesFolder) + "/" + name);
            recipe = parser.ParseScene(detail::ReadJsonFile(file), name);
            session.Finish();
            session.Commit();
        } catch (const detail::LoadError& error) {
            return Fail(error.what());
        } catch (const std::exception& error) {
            return Fail(file + ": " + error.what());
        }
    }
    BuildScene(scene, recipe);
    _lastError.clear();
    return true;
}

void ResourceCache::BuildScene(Scene& scene, const detail::Recipe& recipe) {
    detail::Builder builder(scene, recipe);
    // A persistent root is made once: loading its scene again finds it still there.
    std::vector<GameObject*> roots = scene.Roots();
    for (size_t i = 0; i < recipe.nodes.size(); ++i) {
        const detail::NodeRecipe& node = recipe.nodes[i];
        // Only persistent roots can be reused; a node with a parent index of 0 or more is a child.
        if (node.parent >= 0 || !node.persistent) continue;
        // Matches by name among the roots present before building. The match is registered under
        // the node's index, so the builder uses it for that node.
        auto same = std::find_if(roots.begin(), roots.end(), [&](GameObject* root) {
            return root->IsPersistent() && root->Name() == node.name;
        });
        if (same != roots.end()) builder.Reuse(static_cast<int>(i), **same);
    }
    builder.Build(nullptr, nullptr);
}

// Schemas are made on first use and kept; Clear does not touch them. A type without a schema gives
// null, which is not remembered, so the next call tries again.
const detail::ComponentSchema* ResourceCache::Schema(std::string_view type) {
    auto found = _schemas.find(type);
    if (found != _schemas.end()) return found->second.get();
    std::unique_ptr<detail::ComponentSchema> schema = detail::ComponentSchema::Make(type);
    if (!schema) return nullptr;
    return _schemas.emplace(std::string(type), std::move(schema)).first->second.get();
}

void ResourceCache::Adopt(std::unique_ptr<Template> loaded) {
    // Copied out first, because the template is moved from in the next statement.
    std::string path = loaded->Path();
    _templates[std::move(path)] = std::move(loaded);
}

// Returns false so that a bool function can log, record and leave in a single return statement.
bool ResourceCache::Fail(std::string message) {
    _lastError = std::move(message);
    Log::Error(_lastError);
    return false;
}
