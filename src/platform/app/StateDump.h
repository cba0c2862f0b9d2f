#pragma once
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/core/EngineSystem.h"

class Engine;

// A JSON picture of the running game that headless runs write for tests and tools:
// frame, gameTime, unscaledTime, timeScale, scene, objects, language, network, store
// (every entry as {"kind", "value"}), "now" only when the wall clock is pinned (so two runs
// compare equal), plus the sections game code and systems add. Keys are sorted and the
// text is indented by 2, so equal states give byte-identical files.
//
// The sections live with the engine (this is one of its systems), so a section never
// outlives the engine whose objects it reads.
class StateDump : public EngineSystem {
public:
    using Section = std::function<nlohmann::json()>;

    // Adds (or replaces) a section of the current engine's dump. A name that would hide a
    // built-in key is refused with a logged error.
    static void AddSection(std::string name, Section build);
    static void RemoveSection(std::string_view name);

    static nlohmann::json Build(Engine& engine);
    static std::string Text(Engine& engine);
    // False with the reason in `error` when the file cannot be written.
    static bool Write(Engine& engine, const std::string& path, std::string& error);

private:
    std::map<std::string, Section, std::less<>> _sections;
};
