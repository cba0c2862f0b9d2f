/*
 * Checks how Resources serves templates that a TemplateSource builds on demand instead of reading
 * from a file. A test fills a MemorySource with JSON keyed by template path, registers it under a
 * path prefix through SourceScope, then loads by path and looks at the objects made, the build
 * count or the error text. The tests keep their own shared_ptr to the source, so they can read its
 * counters and change its entries after Resources holds it too.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "TempAssets.h"
#include "TestComponents.h"

namespace {

// Serves templates from memory, as a compiler of some other file format would, and
// counts how often it was asked to build.
class MemorySource : public TemplateSource {
public:
    struct Entry {
        std::string json;
        // Pairs a JSON path inside the template with a line of the pretended source file; ""
        // stands for the root.
        std::vector<std::pair<std::string, int>> lines;
        std::string error;  // when set, Make fails with it
    };
    // std::less<> makes the lookup transparent, so contains and find take a string_view without
    // building a std::string.
    std::map<std::string, Entry, std::less<>> entries;
    // Mutable because Make is const in the interface, yet has to leave a trace the tests can read.
    mutable int made = 0;
    mutable std::string rootSeen;

    bool Has(std::string_view path, const std::string&) const override { return entries.contains(path); }
    std::vector<std::string> Paths(const std::string&) const override {
        std::vector<std::string> paths;
        for (const auto& [path, entry] : entries) paths.push_back(path);
        return paths;
    }
    GeneratedTemplate Make(std::string_view path, const std::string& assetsRoot) const override {
        // Counted before the error check, so a failed build counts as well.
        ++made;
        rootSeen = assetsRoot;
        // The result of find is dereferenced unchecked: Make must be called with a path for which
        // Has returned true.
        const Entry& entry = entries.find(path)->second;
        if (!entry.error.empty()) throw TemplateSourceError(entry.error);
        return {"memory/" + std::string(path) + ".txt", nlohmann::json::parse(entry.json), entry.lines};
    }
};

// Adds a source for the test's life only: the list is process-wide.
class SourceScope {
public:
    SourceScope(std::string prefix, std::shared_ptr<MemorySource> source) : _prefix(std::move(prefix)) {
        // The parameter was moved into the member by now, so the member is passed on; the
        // destructor removes the source under this same string.
        Resources::AddSource(_prefix, std::move(source));
    }
    ~SourceScope() { Resources::RemoveSource(_prefix); }
    // A copy would remove the same prefix a second time when it is destroyed.
    SourceScope(const SourceScope&) = delete;
    SourceScope& operator=(const SourceScope&) = delete;

private:
    std::string _prefix;
};

}  // namespace

TEST(TemplateSource, MakesPathsWithoutAFileOnceAndCachesThem) {
    AssetWorld world;
    auto source = std::make_shared<MemorySource>();
    source->entries["Gen/Level/One"] = {
        R"({"children": [{"name": "Coin", "components": [{"type": "TestLink", "Id": 7}]}]})", {}, {}};
    // Declared after world, so it is destroyed first and the source is unregistered while the
    // world still exists.
    SourceScope scope("Gen/Level/", source);

    EXPECT_TRUE(Resources::Exists("Gen/Level/One"));
    EXPECT_FALSE(Resources::Exists("Gen/Level/Two"));
    const Template& made = world.Load("Gen/Level/One");
    EXPECT_EQ(made.RootName(), "One");
    // Comparing addresses shows that the second load returns the same Template, not an equal one
    // built again.
    EXPECT_EQ(Resources::Load("Gen/Level/One"), &made);
    EXPECT_EQ(source->made, 1) << "a generated template is cached like a file";
    EXPECT_EQ(source->rootSeen, world.assets.Root());
    GameObject* level = Instantiate(made);
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->GetTransform().Find("Coin")->GetGameObject().GetComponent<TestLink>()->Id, 7);

    Resources::ClearCache();
    world.Load("Gen/Level/One");
    EXPECT_EQ(source->made, 2) << "ClearCache makes it again";

    // A source's paths show up in the listing beside those of real files, although nothing was
    // written to disk here.
    std::vector<std::string> all = Resources::AllTemplatePaths();
    EXPECT_NE(std::find(all.begin(), all.end(), "Gen/Level/One"), all.end());
}

TEST(TemplateSource, AFileWinsAndTheLongestPrefixIsAsked) {
    AssetWorld world;
    auto broad = std::make_shared<MemorySource>();
    auto narrow = std::make_shared<MemorySource>();
    // The Id tells who served a path: 1 is the broad source, 2 the narrow one, 3 the file on disk.
    broad->entries["Gen/A/X"] = {R"({"components": [{"type": "TestLink", "Id": 1}]})", {}, {}};
    broad->entries["Gen/File"] = {R"({"components": [{"type": "TestLink", "Id": 1}]})", {}, {}};
    narrow->entries["Gen/A/X"] = {R"({"components": [{"type": "TestLink", "Id": 2}]})", {}, {}};
    SourceScope broadScope("Gen/", broad);
    SourceScope narrowScope("Gen/A/", narrow);
    world.assets.Write("Gen/File", R"({"components": [{"type": "TestLink", "Id": 3}]})");

    struct Case {
        const char* path;
        int id;
    };
    for (Case c : {Case{"Gen/A/X", 2}, Case{"Gen/File", 3}}) {
        GameObject* object = Instantiate(world.Load(c.path));
        EXPECT_EQ(object->GetComponent<TestLink>()->Id, c.id) << c.path;
    }
    // The broad source has entries for both paths but is never asked to build: "Gen/A/" is longer
    // than "Gen/" for the first, and the file wins the second.
    EXPECT_EQ(broad->made, 0);
    std::vector<std::string> all = Resources::AllTemplatePaths();
    // Both sources offer this path, and the next one comes from a source and a file; the listing
    // must merge such duplicates.
    EXPECT_EQ(std::count(all.begin(), all.end(), "Gen/A/X"), 1);
    EXPECT_EQ(std::count(all.begin(), all.end(), "Gen/File"), 1);
}

TEST(TemplateSource, ErrorsNameTheSourceFileAndLine) {
    AssetWorld world;
    auto source = std::make_shared<MemorySource>();
    std::vector<std::pair<std::string, int>> lines = {
        {"", 1}, {"children[0]", 4}, {"children[1]", 9}, {"children[1].children[0]", 11}};
    struct Case {
        const char* path;
        MemorySource::Entry entry;
        const char* expected;
    };
    std::vector<Case> cases = {
        {"Gen/SourceSays",
         {"{}", {}, "memory/x.track:3: unknown item kind 'gaet'"},
         "memory/x.track:3: unknown item kind 'gaet'"},
        {"Gen/BadType",
         {R"({"children": [{}, {"children": [{"components": [{"type": "NoSuchThing"}]}]}]})", lines, {}},
         "memory/Gen/BadType.txt:11: children[1].children[0].components[0]: unknown component type"},
        {"Gen/MissingNested",
         {R"({"children": [{}, {"template": "Gen/Nowhere"}]})", lines, {}},
         "memory/Gen/MissingNested.txt:9: children[1].template: no resource \"Gen/Nowhere\""},
        {"Gen/RootField",
         {R"({"components": [{"type": "TestLink", "Id": "x"}], "children": [{}]})", lines, {}},
         "memory/Gen/RootField.txt:1: components[0] (TestLink).Id"},
        {"Gen/NoLines", {R"({"layer": 99})", {}, {}}, "memory/Gen/NoLines.txt: layer: expected a layer"},
    };
    for (Case& c : cases) source->entries[c.path] = c.entry;
    SourceScope scope("Gen/", source);
    for (const Case& c : cases) {
        std::string error = world.LoadError(c.path);
        // rfind from position 0 matches at the start or not at all, so this tests for a prefix and
        // leaves the rest of the message free to change.
        EXPECT_EQ(error.rfind(c.expected, 0), 0u) << c.path << ": " << error;
    }

    // A failure is not cached: the fixed source loads.
    source->entries["Gen/SourceSays"].error.clear();
    EXPECT_NE(Resources::Load("Gen/SourceSays"), nullptr) << Resources::LastError();
}
