#pragma once
#include <map>
#include <optional>
#include <string>

// The environment variables the application reads (locale, data folder, assets), behind
// one type so that defaults can be checked with a pinned environment instead of setenv.
class Environment {
public:
    // The variables of this process.
    static Environment Process();
    // Exactly these variables and no others.
    static Environment Pinned(std::map<std::string, std::string> variables);

    // The value, or nothing when the variable is unset. A set but empty variable is "".
    std::optional<std::string> Get(const std::string& name) const;

private:
    bool _pinned = false;
    std::map<std::string, std::string> _variables;
};
