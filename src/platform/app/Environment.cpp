/*
 * Answers variable lookups either from a fixed map or from the process, depending on how the
 * object was made.
 */
#include "platform/app/Environment.h"

#include <cstdlib>

Environment Environment::Process() {
    return Environment();
}

Environment Environment::Pinned(std::map<std::string, std::string> variables) {
    Environment environment;
    environment._pinned = true;
    environment._variables = std::move(variables);
    return environment;
}

std::optional<std::string> Environment::Get(const std::string& name) const {
    if (_pinned) {
        // A pinned environment never falls back to the process, so a name missing from the map is
        // unset.
        auto found = _variables.find(name);
        if (found == _variables.end()) return std::nullopt;
        return found->second;
    }
    // Read on each call, so later changes to the process environment are seen.
    const char* value = std::getenv(name.c_str());
    if (!value) return std::nullopt;
    return std::string(value);
}
