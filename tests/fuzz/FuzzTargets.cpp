#include "FuzzTargets.h"

namespace {

// Filled by the targets' static initialisers, so it is made on first use.
std::vector<FuzzTargets::Target>& List() {
    static std::vector<FuzzTargets::Target> targets;
    return targets;
}

}  // namespace

bool FuzzTargets::Add(std::string_view name, Entry entry) {
    List().push_back({name, entry});
    return true;
}

const std::vector<FuzzTargets::Target>& FuzzTargets::All() {
    return List();
}
