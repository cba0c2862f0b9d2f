/*
 * Times how long it takes to build, copy and load a tree of 20 objects described in JSON.
 * TwentyObjects makes the tree, BenchAssets writes it to a temporary folder, and each benchmark
 * then creates an engine, points Resources at that folder and asks for Bench/Squad. The assets are
 * declared before the engine, so the engine is torn down first and the folder is removed last.
 */
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/core/Core.h"
#include "platform/resources/Resources.h"

namespace {

struct BenchMover : Behaviour {
    float Speed = 0;
    Vector3 Direction{0, 0, 1};
    Ref<GameObject> Target;
    void Describe(FieldVisitor& v) override {
        v("Speed", Speed);
        v("Direction", Direction);
        v("Target", Target);
    }
};

struct BenchTag : Component {
    int Id = 0;
    std::string Label;
    void Describe(FieldVisitor& v) override {
        v("Id", Id);
        v("Label", Label);
    }
};

REGISTER_COMPONENT(BenchMover);
REGISTER_COMPONENT(BenchTag);

// The doubled braces matter: the JSON library turns a list into an object only when every item is
// a pair that starts with a string. So {{"ref", target}} becomes an object, while {"ref", target}
// alone would be an array of two strings.
nlohmann::json Leaf(const std::string& name, int id, const std::string& target) {
    return {
        {"name", name},
        {"transform", {{"position", {id, 0, 1}}}},
        {"components",
         {{{"type", "BenchMover"}, {"Speed", 2.5}, {"Direction", {1, 0, 0}}, {"Target", {{"ref", target}}}},
          {{"type", "BenchTag"}, {"Id", id}, {"Label", "leaf"}}}}};
}

// Root, three groups of five leaves and one more leaf: 20 objects, 38 components,
// each mover aimed at another object of the tree.
nlohmann::json TwentyObjects() {
    nlohmann::json root = {{"name", "Squad"}, {"components", {{{"type", "BenchTag"}, {"Id", 0}}}}};
    for (int g = 0; g < 3; ++g) {
        std::string group = "Group" + std::to_string(g);
        nlohmann::json node = {{"name", group}, {"components", {{{"type", "BenchTag"}, {"Id", 100 + g}}}}};
        // Indexing a missing key gives null and push_back turns null into an array, so "children"
        // needs no set-up. Leaf names repeat from group to group, which is why Scout's target is
        // the path Group0/Leaf4.
        for (int i = 0; i < 5; ++i) node["children"].push_back(Leaf("Leaf" + std::to_string(i), i, group));
        // This copies node, so its leaves must already be in place.
        root["children"].push_back(node);
    }
    root["children"].push_back(Leaf("Scout", 99, "Group0/Leaf4"));
    return root;
}

// An assets root holding the squad, removed when the benchmark ends.
class BenchAssets {
public:
    BenchAssets() {
        std::string pattern = (std::filesystem::temp_directory_path() / "velkarn-bench-XXXXXX").string();
        // mkdtemp replaces the X's in place, so pattern then holds the real folder name.
        if (mkdtemp(pattern.data())) _root = pattern;
        std::filesystem::create_directories(_root + "/Bench");
        // The temporary stream closes at the end of this statement, so the file is complete before
        // a benchmark loads it.
        std::ofstream(_root + "/Bench/Squad.json") << TwentyObjects().dump();
    }
    ~BenchAssets() {
        std::error_code ignored;
        std::filesystem::remove_all(_root, ignored);
    }
    const std::string& Root() const { return _root; }

private:
    std::string _root;
};

void BM_Instantiate20(benchmark::State& state) {
    BenchAssets assets;
    Engine engine;
    Resources::SetRoot(assets.Root());
    const Template* squad = Resources::Load("Bench/Squad");
    // The item rate below multiplies by 20, so it holds only for a tree of that size.
    if (!squad || squad->ObjectCount() != 20) {
        state.SkipWithError(Resources::LastError().c_str());
        return;
    }
    for (auto _ : state) {
        GameObject* made = Instantiate(*squad, Vector3(0, 0, 5), Quat::Identity());
        benchmark::DoNotOptimize(made);
        // Destroyed inside the loop to keep the scene from growing, so the time covers making and
        // destroying.
        DestroyImmediate(made);
    }
    state.SetItemsProcessed(state.iterations() * 20);
}
BENCHMARK(BM_Instantiate20)->Unit(benchmark::kMicrosecond);

// The pool's way: copying a live 20-object tree.
void BM_Clone20(benchmark::State& state) {
    BenchAssets assets;
    Engine engine;
    Resources::SetRoot(assets.Root());
    GameObject* original = Instantiate("Bench/Squad");
    if (!original) {
        state.SkipWithError(Resources::LastError().c_str());
        return;
    }
    for (auto _ : state) {
        GameObject* copy = Instantiate(*original);
        benchmark::DoNotOptimize(copy);
        DestroyImmediate(copy);
    }
    state.SetItemsProcessed(state.iterations() * 20);
}
BENCHMARK(BM_Clone20)->Unit(benchmark::kMicrosecond);

void BM_LoadCached(benchmark::State& state) {
    BenchAssets assets;
    Engine engine;
    Resources::SetRoot(assets.Root());
    // This first load stays outside the timing; the loop then repeats a request already served.
    if (!Resources::Load("Bench/Squad")) {
        state.SkipWithError(Resources::LastError().c_str());
        return;
    }
    for (auto _ : state) benchmark::DoNotOptimize(Resources::Load("Bench/Squad"));
}
BENCHMARK(BM_LoadCached);

// A first load: reading, parsing and checking the 20-object file.
void BM_LoadUncached(benchmark::State& state) {
    BenchAssets assets;
    Engine engine;
    Resources::SetRoot(assets.Root());
    for (auto _ : state) {
        // Clearing is timed too, as part of each iteration.
        Resources::ClearCache();
        benchmark::DoNotOptimize(Resources::Load("Bench/Squad"));
    }
}
BENCHMARK(BM_LoadUncached)->Unit(benchmark::kMicrosecond);

}  // namespace
