/*
 * Replays the committed fuzz inputs as ordinary gtest cases, one per registered target. Each case
 * finds its target by name, gathers files from the corpus and regressions folders of that name,
 * and passes their bytes to the entry function. A second test goes the other way, from folders to
 * targets, so neither side can lack its partner unnoticed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "FuzzTargets.h"
#include "platform/log/Log.h"

namespace {

namespace fs = std::filesystem;

std::vector<fs::path> Inputs(const fs::path& folder) {
    std::vector<fs::path> files;
    std::error_code missing;
    // The error_code overloads keep a missing folder from throwing; it gives an empty list, which
    // is normal for a target without regressions. Subfolders are not entered.
    for (fs::directory_iterator it(folder, missing); !missing && it != fs::directory_iterator();
         it.increment(missing))
        if (it->is_regular_file()) files.push_back(it->path());
    return files;
}

std::string Read(const fs::path& file) {
    // Binary mode keeps the bytes exactly as committed, with no line-end translation.
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::string> TargetNames() {
    std::vector<std::string> names;
    for (const auto& target : FuzzTargets::All()) names.emplace_back(target.name);
    return names;
}

class FuzzCorpus : public testing::TestWithParam<std::string> {};

// The seeds and every input that once crashed run through the target's entry point
// without a crash or a sanitizer report, in builds that have no fuzzer at all.
TEST_P(FuzzCorpus, EveryCommittedInputRunsClean) {
    const FuzzTargets::Target* target = nullptr;
    for (const auto& listed : FuzzTargets::All())
        if (listed.name == GetParam()) target = &listed;
    // Has to be an ASSERT: the loop below dereferences the target.
    ASSERT_NE(target, nullptr);
    fs::path root = VELKARN_FUZZ_INPUTS;
    std::vector<fs::path> seeds = Inputs(root / "corpus" / GetParam());
    // Seeds are required, so a misnamed or empty corpus folder fails instead of passing with
    // nothing run.
    EXPECT_FALSE(seeds.empty()) << "no seeds in " << root / "corpus" / GetParam();
    std::vector<fs::path> inputs = seeds;
    for (const fs::path& found : Inputs(root / "regressions" / GetParam())) inputs.push_back(found);
    for (const fs::path& file : inputs) {
        SCOPED_TRACE(file.string());
        std::string bytes = Read(file);
        LogCapture quiet;  // the inputs are bad on purpose
        EXPECT_EQ(target->entry(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()), 0);
    }
}

// gtest calls TargetNames when it registers the tests, after static initialisers have filled the
// list. The names serve as test suffixes, which must be letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Targets, FuzzCorpus, testing::ValuesIn(TargetNames()),
                         [](const auto& info) { return info.param; });

// A folder of inputs with no target of that name would never run.
TEST(FuzzCorpus, EveryInputFolderBelongsToATarget) {
    std::vector<std::string> names = TargetNames();
    for (const char* kind : {"corpus", "regressions"}) {
        std::error_code missing;
        for (fs::directory_iterator it(fs::path(VELKARN_FUZZ_INPUTS) / kind, missing);
             !missing && it != fs::directory_iterator(); it.increment(missing)) {
            bool known = std::find(names.begin(), names.end(), it->path().filename().string()) != names.end();
            // A loose file directly under either folder fails too, even when its name matches a
            // target.
            EXPECT_TRUE(it->is_directory() && known) << it->path() << " is not the folder of a fuzz target";
        }
    }
}

}  // namespace
