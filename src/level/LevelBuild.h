#pragma once
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "level/LevelCompiler.h"
#include "level/StreetScenery.h"
#include "platform/math/Math.h"

// One compilation under way: the level values read so far, the groups and what goes
// under them, and the source line of every object, in the shape the template will have.
class LevelBuild {
public:
    LevelBuild(const LevelKinds& kinds, const LevelCompiler::TemplateExists& exists, const TrackLevel& level);

    GeneratedTemplate Run();

private:
    struct Group {
        std::string name;
        // Null until set; it points at a table entry and does not own it.
        const LevelGroup* entry = nullptr;
        nlohmann::json node;
        std::vector<std::pair<nlohmann::json, int>> children;  // with their source lines
        bool used = false;
    };
    struct Arg {
        std::string text;
        nlohmann::json value;
    };
    using Args = std::map<std::string, Arg>;

    [[noreturn]] void Fail(int line, const std::string& problem) const;
    void ReadValues();
    void WalkSegments();
    void CheckClearOfTurn(const TrackItem& item, bool afterTurn) const;
    void BuildRoad(size_t index, Vector3 start, float heading, int previousTurn);
    void PlaceFloors(const TrackSegment& segment, Vector3 start, float heading, float end);
    void PlaceScenery();
    void Place(const TrackItem& item, Vector3 start, float heading);
    void PlaceKind(const LevelKind& kind, const TrackItem& item, Vector3 position, float yaw);
    Args ReadArgs(const LevelKind& kind, const TrackItem& item, Group& group, Vector3 start, float heading);
    nlohmann::json Substitute(const nlohmann::json& value, const Args& args, const LevelKind& kind,
                              int line) const;
    const LevelKind& Kind(const std::string& name, int line);
    void CheckTemplate(const std::string& path, const std::string& what, int line);
    Group& GroupNamed(const std::string& name);
    nlohmann::json Leader() const;
    nlohmann::json Root();

    const LevelKinds& _kinds;
    const LevelCompiler::TemplateExists& _exists;
    const TrackLevel& _level;
    std::vector<Group> _groups;
    std::map<std::string, int> _placed;  // items per kind
    std::map<std::string, nlohmann::json> _wires;
    std::set<std::string> _checked;  // template paths known to exist
    // The buildings go up once every road and corner is known: a corner's next road may
    // pass beside an earlier one.
    StreetScenery _street;
    struct Anchor {
        Vector3 position;
        float heading;
        int line;
    };
    std::vector<Anchor> _anchors;

    float _moveSpeed = 200;
    float _start = 3;
    float _heading = 0;
    Vector3 _centerPos{0, 0, 0};
    int _enemeyType = 0;
    // The optional keeps a value that was not given apart from a given 0.
    std::optional<int> _endGold;
    int _startLine = 1;
};
