#pragma once
#include <set>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/core/EngineSystem.h"

class Engine;

// Every distinct text the frames have drawn since it was made: UI lines from the canvas
// draw list and world labels from every camera's list, as the reader sees them (world
// labels without their markup). It answers "did this run ever show that?" for tests,
// through the dump's section
//   "texts": {"ui": ["Level 1", "START", ...], "world": ["+5", "+0.04", ...], "truncated": false}
// A debug aid: the application makes it only for a run that can write a dump. Each kind
// keeps at most MaxKept texts ("truncated" then says so); a frame that shows nothing new
// and no marked-up label allocates nothing.
class DrawnTexts : public EngineSystem {
public:
    static constexpr size_t MaxKept = 4096;

    // Makes the system on `engine` and adds its dump section.
    static void Start(Engine& engine);

    void EndOfFrame() override;
    nlohmann::json Section() const;

private:
    using Kept = std::set<std::string, std::less<>>;
    void Keep(Kept& kept, std::string_view text);

    Kept _ui;
    Kept _world;
    bool _truncated = false;
};
