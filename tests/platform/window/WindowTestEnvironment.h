#pragma once
// What the window tests share: environment variables set for one test, and the SDL
// drivers that work with no display and no sound card.
#include <cstdlib>
#include <optional>
#include <string>

namespace windowtest {

// Sets (or with nullopt removes) one environment variable while it lives.
class ScopedEnv {
public:
    ScopedEnv(const char* name, std::optional<std::string> value) : _name(name) {
        if (const char* old = std::getenv(name)) _old = old;
        if (value)
            setenv(name, value->c_str(), 1);
        else
            unsetenv(name);
    }
    ~ScopedEnv() {
        if (_old)
            setenv(_name.c_str(), _old->c_str(), 1);
        else
            unsetenv(_name.c_str());
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    std::string _name;
    std::optional<std::string> _old;
};

// SDL's offscreen video (a real GL context on the software renderer) and dummy audio.
struct HeadlessDrivers {
    ScopedEnv video{"SDL_VIDEODRIVER", "offscreen"};
    ScopedEnv audio{"SDL_AUDIODRIVER", "dummy"};
};

}  // namespace windowtest
