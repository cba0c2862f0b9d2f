/*
 * Turns one parsed level into the JSON of its template, together with a map from places in that
 * JSON back to lines of the track. The build runs one way: level values, then the segments in
 * order while a start point and a heading move along the track, then the buildings, then the root
 * object. Items, turn markers, floors and buildings all pass through PlaceKind, which adds nodes
 * to named groups and notes references for the LevelManger component. A problem in the level ends
 * the build through Fail, which names the line.
 */
#include "level/LevelBuild.h"

#include <cmath>
#include <optional>
#include <sstream>

#include "level/TrackGeometry.h"
#include "level/TrackLimits.h"
#include "level/TrackWords.h"

namespace {

using json = nlohmann::json;

// Millimetres are plenty for a track, and keep the template readable.
json Point(Vector3 v) {
    // Tiny remainders of the trigonometry become a plain 0, the rest is rounded in double: 7.12345
    // gives round(7123.45) / 1000 = 7.123.
    auto clean = [](float f) { return std::abs(f) < 1e-5f ? 0.0 : std::round(double(f) * 1000) / 1000; };
    return json::array({clean(v.x), clean(v.y), clean(v.z)});
}

json Pose(Vector3 position, float yaw) {
    return {{"position", Point(position)},
            {"rotation", json::array({0, std::round(double(TrackGeometry::Fold(yaw)) * 1000) / 1000, 0})}};
}

std::string Replace(std::string text, const std::string& from, const std::string& to) {
    // The search goes on behind the inserted text, so a replacement that contains the pattern
    // itself cannot loop for ever. The pattern must not be empty.
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// Serves the error text alone. A new level value needs its own branch in ReadValues as well as an
// entry here.
const std::vector<std::string> ValueKeys = {"moveSpeed", "EnemeyType", "centerPos",
                                            "start",     "heading",    "EndGold"};

}  // namespace

LevelBuild::LevelBuild(const LevelKinds& kinds, const LevelCompiler::TemplateExists& exists,
                       const TrackLevel& level)
    : _kinds(kinds), _exists(exists), _level(level) {
    // The track's items go under "Track" unless their kind says otherwise; the road's
    // colliders under "Ground".
    for (const char* builtIn : {"Ground", "Track"})
        if (!_kinds.Group(builtIn)) _groups.push_back({builtIn, nullptr, json::object(), {}, false});
    // The order of _groups decides the order of the root's children, and so the indices in the
    // line map. A built-in group that the kinds do not declare has a null entry, which is why
    // later code tests entry before reading it.
    for (const LevelGroup& entry : _kinds.Groups())
        _groups.push_back({entry.name, &entry, json::object(), {}, false});
}

// Callers carry on as if the problem were gone (Kind dereferences its pointer right after the null
// test), so this must not return.
void LevelBuild::Fail(int line, const std::string& problem) const {
    TrackWords::Fail(_level.file, line, problem);
}

// The steps depend on each other. The walk needs the start and heading from the values, the
// scenery needs the roads and turns of the whole track, and the check for required kinds needs
// everything placed. Root comes last because it empties the groups.
GeneratedTemplate LevelBuild::Run() {
    ReadValues();
    WalkSegments();
    PlaceScenery();
    for (const LevelKind& kind : _kinds.Kinds())
        if (kind.required && !_placed.contains(kind.name))
            Fail(_level.lastLine, "the level places no '" + kind.name + "': every level needs one" +
                                      (kind.wire.empty() ? "" : " (it sets LevelManger." + kind.wire + ")"));
    GeneratedTemplate made;
    made.file = _level.file;
    made.json = Root();
    made.lines.push_back({"", 1});
    made.lines.push_back({"children[0]", _startLine});
    made.lines.push_back({"children[1]", _startLine});
    // Children 0 and 1 are the leader and rotatePos, so groups start at 2. Unused lazy groups are
    // skipped by the same test as in Root; if the two differed, later entries would point at the
    // wrong group. With Ground and Track first, Track's first child is "children[3].children[0]".
    // Root has moved the JSON out by now, but the line numbers beside it remain.
    size_t index = 2;
    for (const Group& group : _groups) {
        if (group.entry && group.entry->lazy && !group.used) continue;
        std::string at = "children[" + std::to_string(index++) + "]";
        for (size_t i = 0; i < group.children.size(); ++i)
            made.lines.push_back({at + ".children[" + std::to_string(i) + "]", group.children[i].second});
    }
    return made;
}

void LevelBuild::ReadValues() {
    // Values are applied in the order of the file, so a key given twice keeps its last value.
    for (const TrackValue& value : _level.values) {
        // Each value in [low, high]: past them a float would not hold the whole number the
        // game reads, or the level would leave its street.
        auto numbers = [&](size_t count, double low, double high) {
            if (value.words.size() != count)
                Fail(value.line, "'" + value.key + "' takes " + std::to_string(count) + " number" +
                                     (count > 1 ? "s" : ""));
            std::vector<float> read;
            for (const std::string& word : value.words) {
                float number = 0;
                if (!TrackWords::ParseFloat(word, number))
                    Fail(value.line, "'" + word + "' is not a number (" + value.key + ")");
                if (number < low || number > high)
                    Fail(value.line, "'" + value.key + " " + word + "' is out of range (" +
                                         TrackWords::Shown(float(low)) + " to " +
                                         TrackWords::Shown(float(high)) + ")");
                read.push_back(number);
            }
            return read;
        };
        if (value.key == "moveSpeed") {
            _moveSpeed = numbers(1, 0, TrackLimits::MaxMoveSpeed)[0];
        } else if (value.key == "start") {
            _start = numbers(1, -TrackLimits::MaxSegmentLength, TrackLimits::MaxSegmentLength)[0];
            // The line is kept because the start can be checked against the first segment only
            // later, in WalkSegments.
            _startLine = value.line;
        } else if (value.key == "centerPos") {
            std::vector<float> xz = numbers(2, -TrackLimits::MaxCenterPos, TrackLimits::MaxCenterPos);
            _centerPos = {xz[0], 0, xz[1]};
        } else if (value.key == "EnemeyType" || value.key == "EndGold") {
            bool gold = value.key == "EndGold";
            float number = numbers(1, 0, gold ? TrackLimits::MaxEndGold : TrackLimits::MaxEnemeyType)[0];
            // A fraction such as 12.5 is refused here rather than cut to 12 by the cast. emplace()
            // gives the optional end gold a value to assign to; without an EndGold line it stays
            // empty and Root leaves the field out.
            if (number != std::floor(number)) Fail(value.line, "'" + value.key + "' is a whole number");
            (gold ? _endGold.emplace() : _enemeyType) = static_cast<int>(number);
        } else if (value.key == "heading") {
            // The word is turned into a heading and back into a marker name; only a word that
            // survives the round trip is a direction. The count is tested first, so words[0]
            // exists when it is read.
            if (value.words.size() != 1 ||
                TrackGeometry::MarkerName(TrackGeometry::Turned(0, value.words[0])) != value.words[0])
                Fail(value.line, "'heading' takes one of 上, 下, 左, 右");
            _heading = TrackGeometry::Turned(0, value.words[0]);
        } else {
            std::string known;
            for (const std::string& key : ValueKeys) known += (known.empty() ? "" : ", ") + key;
            Fail(value.line, "unknown level value '" + value.key + "' (" + known + ")");
        }
    }
}

// Start and heading describe the segment being built, and every position on it is measured from
// them. After a first segment of 60 along heading 0 that turns to 90, the next one starts at (0,
// 0, 60), and its item at 10 stands at (10, 0, 60).
void LevelBuild::WalkSegments() {
    Vector3 start{0, 0, 0};
    float heading = _heading;
    int previousTurn = 0;
    const std::vector<TrackSegment>& segments = _level.segments;
    // The list of segments must not be empty, since the first is read here unasked. The start may
    // be 0 but not the segment's full length.
    if (_start < 0 || _start >= segments[0].length)
        Fail(_startLine, "the leader's start " + TrackWords::Shown(_start) + " is not on the first segment");
    for (size_t i = 0; i < segments.size(); ++i) {
        const TrackSegment& segment = segments[i];
        bool afterTurn = i > 0;
        if (!segment.turn.empty()) {
            float next = TrackGeometry::Turned(heading, segment.turn);
            // The signed change of heading must be 90 either way, within one degree for float
            // error. From 0 to 90 the outer difference is 0 and passes; going straight back gives
            // 180 - 90 = 90 and fails, and so does keeping the same heading.
            if (std::abs(std::abs(TrackGeometry::Fold(next - heading)) - 90) > 1)
                Fail(segment.line, "a turn is a right angle: running " + TrackGeometry::MarkerName(heading) +
                                       " the track cannot turn to " + segment.turn);
            // On the first segment the turn marker, TurnLead before the corner, must stand at
            // least 1 unit ahead of the leader. With a start of 5 the least length is TurnLead +
            // 6.
            float least = afterTurn ? TrackGeometry::MinTurnToTurn : TrackGeometry::TurnLead + _start + 1;
            if (segment.length < least)
                Fail(segment.line, "a segment of " + TrackWords::Shown(segment.length) +
                                       " is too short for its turn (at least " + TrackWords::Shown(least) +
                                       ": the run driver ignores a turn within 5 s of the last)");
        }
        for (const TrackItem& item : segment.items) {
            if (item.at < 0 || item.at > segment.length)
                Fail(item.line, "at " + TrackWords::Shown(item.at) + " is off the segment (0 to " +
                                    TrackWords::Shown(segment.length) + ")");
            if (std::abs(item.lane) > TrackGeometry::RoadWidth / 2)
                Fail(item.line, "lane " + TrackWords::Shown(item.lane) + " is off the road (-" +
                                    TrackWords::Shown(TrackGeometry::RoadWidth / 2) + " to " +
                                    TrackWords::Shown(TrackGeometry::RoadWidth / 2) + ")");
            CheckClearOfTurn(item, afterTurn);
        }
        // A start line of 1 gives way to the first segment's line, to which Run then maps the
        // leader and rotatePos.
        if (i == 0) _startLine = _startLine == 1 ? segment.line : _startLine;
        BuildRoad(i, start, heading, previousTurn);
        // The same end as roadEnd in BuildRoad, so floors and collider cover the same stretch: 10
        // units past the last segment, or half a road past a corner to close its square. Change
        // both together.
        float end = segment.length + (segment.turn.empty() ? 10 : TrackGeometry::RoadWidth / 2);
        PlaceFloors(segment, start, heading, end);
        for (const TrackItem& item : segment.items) Place(item, start, heading);
        // A segment leads on to another only through its turn, so the first one without a turn
        // ends the walk.
        if (segment.turn.empty()) break;
        float next = TrackGeometry::Turned(heading, segment.turn);
        _street.AddTurn(TrackGeometry::Along(start, heading, segment.length, 0), heading, next);
        // The marker is made as an ordinary item, so the kinds must define "turn". Its argument is
        // the name of the new heading, but it is placed with the old one, on the segment that
        // still leads up to the corner.
        TrackItem marker{segment.length - TrackGeometry::TurnLead, 0,           0, 0, "turn",
                         {TrackGeometry::MarkerName(next)},        segment.line};
        Place(marker, start, heading);
        start = TrackGeometry::Along(start, heading, segment.length, 0);
        // BuildRoad reads this sign on the next segment: 1 for a right turn, -1 for a left one,
        // and 0, as on the first segment, for no turn before it.
        previousTurn = TrackGeometry::Fold(next - heading) > 0 ? 1 : -1;
        heading = next;
    }
}

void LevelBuild::CheckClearOfTurn(const TrackItem& item, bool afterTurn) const {
    const LevelKind* kind = _kinds.Find(item.kind);
    // An unknown kind passes here because Place reports it later through Kind. The first segment
    // has no turn behind it, so nothing there is refused. With a clearAfterTurn of 12, an item at
    // 8 fails and one at 12 is accepted.
    if (!afterTurn || !kind || item.at >= kind->clearAfterTurn) return;
    Fail(item.line, "a " + item.kind + " at " + TrackWords::Shown(item.at) +
                        " blocks the turn before it (it reaches " + TrackWords::Shown(kind->clearAfterTurn) +
                        " back): place it at " + TrackWords::Shown(kind->clearAfterTurn) +
                        " or later on this segment");
}

// Lays one road box and two walls as colliders in "Ground". For a first segment of 60 turning
// right on a road 8 wide, the road and the left, outer wall run from -2 to 64, while the right,
// inner wall stops at 56. On the next segment the right wall starts at 4 and the left one at -4,
// which leaves the corner open on the inside.
void LevelBuild::BuildRoad(size_t index, Vector3 start, float heading, int previousTurn) {
    const TrackSegment& segment = _level.segments[index];
    const float half = TrackGeometry::RoadWidth / 2;
    const bool afterTurn = previousTurn != 0;
    // A turn's inner side is the side it turns to (+1 right, -1 left). Inner walls stop short
    // of the corner square; outer walls close it.
    float turnIn = static_cast<float>(previousTurn);
    float turnOut = 0;
    if (!segment.turn.empty())
        turnOut = TrackGeometry::Fold(TrackGeometry::Turned(heading, segment.turn) - heading) > 0 ? 1 : -1;
    float roadStart = afterTurn ? -half : -2;
    float roadEnd = segment.length + (segment.turn.empty() ? 10 : half);
    Group& ground = GroupNamed("Ground");
    std::string name = std::to_string(index);
    auto box = [&](const std::string& boxName, float from, float to, float lane, Vector3 size,
                   float centreY) {
        // The node stands midway between both ends at ground height, and the collider's own centre
        // lifts or sinks the box. The length comes from the two ends; the z of the given size is
        // not used.
        Vector3 middle = TrackGeometry::Along(start, heading, (from + to) / 2, lane);
        json node = {{"name", boxName},
                     {"transform", Pose(middle, heading)},
                     {"components", json::array({{{"type", "BoxCollider"},
                                                  {"size", Point({size.x, size.y, to - from})},
                                                  {"center", Point({0, centreY, 0})}}})}};
        ground.children.push_back({std::move(node), segment.line});
    };
    // A box 1 high centred at -0.5 has its top face at height 0, where the crowd runs. It is 1
    // wider than the road, so it reaches under the walls on both sides.
    box("Road" + name, roadStart, roadEnd, 0, {TrackGeometry::RoadWidth + 1, 1, 0}, -0.5f);
    _street.AddRoad(start, heading, roadStart, roadEnd);
    for (float side : {-1.0f, 1.0f}) {
        float from = afterTurn ? (side == turnIn ? half : -half) : roadStart;
        float to = segment.turn.empty() ? roadEnd : (side == turnOut ? segment.length - half : roadEnd);
        // With a half width of 4 the wall's centre lies at 4.25 and its thickness is 0.5, so the
        // inner face is exactly the road's edge.
        box("Wall" + name + (side < 0 ? "L" : "R"), from, to, side * (half + 0.25f), {0.5f, 3, 0}, 1.5f);
    }
}

void LevelBuild::PlaceFloors(const TrackSegment& segment, Vector3 start, float heading, float end) {
    const LevelKind& floor = Kind("floor", segment.line);
    constexpr float Step = 10;
    // Floors stand at the middles of 10-unit stretches, and one is laid as long as its stretch
    // begins before the end. For an end of 64 the anchors are 5, 15 and so on up to 65, the last
    // stretch reaching past the end so that no gap is left.
    for (float at = Step / 2; at - Step / 2 < end; at += Step) {
        TrackItem anchor{at, 0, 0, 0, "floor", {}, segment.line};
        Vector3 position = TrackGeometry::Along(start, heading, at, 0);
        PlaceKind(floor, anchor, position, heading);
        // Kept for PlaceScenery, which cannot choose buildings until the roads and turns of later
        // segments are known too.
        _anchors.push_back({position, heading, segment.line});
    }
}

// The street's buildings beside every floor anchor, but for those that would stand on a
// road or between the camera and the crowd at a corner.
void LevelBuild::PlaceScenery() {
    for (const Anchor& anchor : _anchors)
        for (const StreetScenery::Building& building : _street.Beside(anchor.position, anchor.heading)) {
            // The street gives finished world positions, so the offsets along the segment are 0.
            // The line is that of the segment whose floor the building stands beside, and errors
            // and the line map use it.
            TrackItem item{0, 0, 0, 0, "building", {building.look}, anchor.line};
            PlaceKind(Kind("building", anchor.line), item, building.position, building.yaw);
        }
}

// Changes a place along the segment into a world position. The item's own yaw is added to the
// track's heading, and PlaceKind takes it off again where it needs the heading alone.
void LevelBuild::Place(const TrackItem& item, Vector3 start, float heading) {
    const LevelKind& kind = Kind(item.kind, item.line);
    PlaceKind(kind, item, TrackGeometry::Along(start, heading, item.at, item.lane, item.up),
              heading + item.yaw);
}

void LevelBuild::PlaceKind(const LevelKind& kind, const TrackItem& item, Vector3 position, float yaw) {
    Group& group = GroupNamed(kind.under.empty() ? "Track" : kind.under);
    // The count before this item is its number, from 0, within its kind. Creating the entry also
    // marks the kind as placed for the check in Run.
    int number = _placed[kind.name]++;
    if (!kind.wire.empty() && number > 0)
        Fail(item.line, "a level has one '" + kind.name + "' (it sets LevelManger." + kind.wire + ")");
    // Refs to the item's own points resolve from the level root, so they are made first.
    Vector3 segmentStart = position - TrackGeometry::Forward(yaw - item.yaw) * item.at -
                           TrackGeometry::Right(yaw - item.yaw) * item.lane - Vector3(0, item.up, 0);
    // Taking off item.yaw leaves the track's heading, so the item's points lie across the road
    // even when the item itself is turned. At heading 0, an item at 20 in lane 2 stands at (2, 0,
    // 20), and stepping back gives the segment start (0, 0, 0).
    Args args = ReadArgs(kind, item, group, segmentStart, yaw - item.yaw);
    // Set after the arguments are read, so the number wins over an argument that is also called
    // "index".
    args["index"] = {std::to_string(number), number};
    // The path may hold arguments, so it can be checked only now; Kind checks the fixed paths.
    std::string templatePath = Substitute(kind.templatePath, args, kind, item.line).get<std::string>();
    CheckTemplate(templatePath, "the kind '" + kind.name + "'", item.line);
    json node = {{"template", templatePath}, {"transform", Pose(position, yaw)}};
    // Without a name pattern the object takes the name of its LevelManger field, so that the
    // reference made below has a name to point at.
    std::string name = kind.objectName.empty()
                           ? kind.wire
                           : Substitute(kind.objectName, args, kind, item.line).get<std::string>();
    if (!name.empty()) node["name"] = name;
    if (!kind.set.empty()) {
        json overrides = json::object();
        for (const KindField& field : kind.set)
            overrides[field.object][field.component][field.field] =
                Substitute(field.value, args, kind, item.line);
        node["overrides"] = std::move(overrides);
    }
    for (const KindField& field : kind.append) {
        // The value goes to the group's own overrides, not the item's, and the list grows in
        // placing order: two items appending 1 and 2 leave [1, 2].
        json& list = group.node["overrides"][field.object][field.component][field.field];
        if (!list.is_array()) list = json::array();
        list.push_back(Substitute(field.value, args, kind, item.line));
    }
    if (!kind.wire.empty())
        _wires[kind.wire] = {
            {"ref", group.name + "/" + name + (kind.wireObject.empty() ? "" : "/" + kind.wireObject)}};
    // Keeps a lazy group in the output. Both Run and Root read this flag.
    group.used = true;
    group.children.push_back({std::move(node), item.line});
}

// Matches the item's words to the kind's arguments from left to right. Each result holds a text
// for "{name}" and a JSON value for "$name". For a "lanes" argument it also adds point nodes to
// the group, which is why it needs the segment's start and heading.
LevelBuild::Args LevelBuild::ReadArgs(const LevelKind& kind, const TrackItem& item, Group& group,
                                      Vector3 start, float heading) {
    Args args;
    size_t next = 0;
    auto usage = [&] {
        std::string shown = kind.name;
        for (const KindArg& arg : kind.args)
            shown += " " + std::string(arg.optional ? "[" : "") + arg.name + (arg.optional ? "]" : "");
        return shown;
    };
    for (const KindArg& arg : kind.args) {
        if (arg.type == "lanes") {
            json refs = json::array();
            std::string text;
            for (int point = 0; next < item.args.size(); ++next, ++point) {
                float lane = 0;
                if (!TrackWords::ParseFloat(item.args[next], lane))
                    Fail(item.line,
                         "'" + item.args[next] + "' is not a lane (" + arg.name + " of " + kind.name + ")");
                std::string pointName = "P" + std::to_string(item.line) + "_" + std::to_string(point);
                json node = {{"name", pointName},
                             {"transform",
                              Pose(TrackGeometry::Along(start, heading, item.at, lane, item.up), heading)}};
                group.children.push_back({std::move(node), item.line});
                refs.push_back({{"ref", group.name + "/" + pointName}});
                text += (text.empty() ? "" : " ") + item.args[next];
            }
            args[arg.name] = {text, refs};
            continue;
        }
        // A fallback goes through the same checks as a written word, so a bad one in the kinds
        // fails at the item's line.
        std::string word;
        if (next < item.args.size())
            word = item.args[next++];
        else if (arg.optional)
            word = arg.fallback;
        else
            Fail(item.line, "'" + kind.name + "' needs its " + arg.name + " (" + usage() + ")");
        json value;
        if (arg.type == "int" || arg.type == "float") {
            float number = 0;
            int whole = 0;
            bool ok =
                arg.type == "int" ? TrackWords::ParseInt(word, whole) : TrackWords::ParseFloat(word, number);
            if (!ok)
                Fail(item.line, "'" + word + "' is not " +
                                    (arg.type == "int" ? "a whole number" : "a number") + " (" + arg.name +
                                    " of " + kind.name + ")");
            value = arg.type == "int" ? json(whole) : json(number);
        } else if (arg.type == "bool") {
            if (word != "yes" && word != "no" && word != "true" && word != "false")
                Fail(item.line, "'" + word + "' is not yes or no (" + arg.name + " of " + kind.name + ")");
            value = word == "yes" || word == "true";
        } else if (arg.type == "dir") {
            // An unknown word is passed on as it is and caught by the test below, because the
            // marker name that comes back differs from it. "left" and 左 end as the same text and
            // value.
            float heading2 = TrackGeometry::Turned(0, word == "up"      ? "上"
                                                      : word == "down"  ? "下"
                                                      : word == "left"  ? "左"
                                                      : word == "right" ? "右"
                                                                        : word);
            std::string marker = TrackGeometry::MarkerName(heading2);
            bool known =
                word == marker || word == "up" || word == "down" || word == "left" || word == "right";
            if (!known)
                Fail(item.line,
                     "'" + word + "' is not a direction: 上, 下, 左, 右 (or up, down, left, right)");
            word = marker;
            value = marker;
        } else if (arg.type == "word") {
            auto found = arg.values.find(word);
            if (found == arg.values.end()) {
                std::string allowed;
                for (const auto& [choice, meaning] : arg.values)
                    allowed += (allowed.empty() ? "" : ", ") + choice;
                Fail(item.line,
                     "'" + word + "' is not a " + arg.name + " of " + kind.name + " (" + allowed + ")");
            }
            // The meaning from the kinds replaces the word in both forms: a word that stands for 3
            // gives the text "3" and the number 3.
            value = found->second;
            word = value.is_string() ? value.get<std::string>() : value.dump();
        } else {
            // Other types are taken as plain text without a check.
            value = word;
        }
        args[arg.name] = {word, value};
    }
    // Words left over are an error, so a surplus argument is not silently dropped.
    if (next < item.args.size())
        Fail(item.line, "unexpected '" + item.args[next] + "' after " + kind.name + " (" + usage() + ")");
    return args;
}

// Fills arguments into a value of any depth. A string that starts with "$" is replaced whole and
// keeps the argument's type, while "{name}" inserts text: for a count of 5, "$count" becomes the
// number 5 and "Gate{count}" the string "Gate5". Object keys and values that are not strings stay
// as they are.
nlohmann::json LevelBuild::Substitute(const json& value, const Args& args, const LevelKind& kind,
                                      int line) const {
    if (value.is_array() || value.is_object()) {
        json copy = value;
        for (auto& entry : copy) entry = Substitute(entry, args, kind, line);
        return copy;
    }
    if (!value.is_string()) return value;
    std::string text = value.get<std::string>();
    // The whole rest of the string is the argument's name, so nothing may follow it.
    if (text.starts_with("$")) {
        auto found = args.find(text.substr(1));
        if (found == args.end())
            Fail(line, "the kind '" + kind.name + "' sets " + text + ", which is none of its arguments");
        return found->second.value;
    }
    for (const auto& [name, arg] : args) text = Replace(text, "{" + name + "}", arg.text);
    return text;
}

const LevelKind& LevelBuild::Kind(const std::string& name, int line) {
    const LevelKind* kind = _kinds.Find(name);
    if (!kind) Fail(line, "unknown item kind '" + name + "' (" + _kinds.KindNames() + ")");
    // A path containing "{" is not yet a real path; PlaceKind checks it once the arguments are
    // filled in.
    if (kind->templatePath.find('{') == std::string::npos)
        CheckTemplate(kind->templatePath, "the kind '" + name + "'", line);
    if (!kind->under.empty()) {
        const LevelGroup* group = _kinds.Group(kind->under);
        if (!group->templatePath.empty())
            CheckTemplate(group->templatePath, "the group '" + group->name + "'", line);
    }
    return *kind;
}

void LevelBuild::CheckTemplate(const std::string& path, const std::string& what, int line) {
    // Only paths that passed are remembered, so a template used by many items is looked up once.
    if (_checked.contains(path)) return;
    if (!_exists(path)) Fail(line, what + " needs the template \"" + path + "\", which does not exist yet");
    _checked.insert(path);
}

// The reference stays valid while children are added, because _groups itself grows in the
// constructor alone. PlaceKind relies on this when it passes its group to ReadArgs.
LevelBuild::Group& LevelBuild::GroupNamed(const std::string& name) {
    for (Group& group : _groups)
        if (group.name == name) return group;
    throw std::logic_error("the level compiler asked for a group it did not make: " + name);
}

// Builds the leader, _start units along the first heading and 0.05 above the ground, with the
// crowd's formation as its child. References are paths from the level root, so the formation names
// itself "PlayerPos/ParentObj"; renaming either object means changing those paths here and in
// Root.
nlohmann::json LevelBuild::Leader() const {
    Vector3 start = TrackGeometry::Along({0, 0, 0}, _heading, _start, 0, 0.05f);
    json formation = {{"name", "ParentObj"},
                      {"components", json::array({{{"type", "GeneratePos"},
                                                   {"CopyObj", std::string(LevelCompiler::SlotTemplate)},
                                                   {"ParentObj", {{"ref", "PlayerPos/ParentObj"}}},
                                                   {"centerPos", Point(_centerPos)}}})}};
    // The leader is the crowd's layer-8 body: switches, trapdoors, recruits, the money gate
    // and barriers answer to it as well as to the stickmen on layer 19.
    return {
        {"name", "PlayerPos"},
        {"layer", 8},
        {"transform", Pose(start, _heading)},
        {"components",
         json::array(
             {{{"type", "CharacterController"},
               {"radius", 0.5},
               {"height", 2},
               {"center", json::array({0, 1, 0})}},
              {{"type", "PlayerPos"}, {"moveSpeed", _moveSpeed}, {"rotatePos", {{"ref", "rotatePos"}}}}})},
        {"children", json::array({formation})}};
}

// Call it once, after all placing: it moves the nodes out of the groups. The order of children
// must match the indices that Run writes.
nlohmann::json LevelBuild::Root() {
    json children = json::array({Leader(), {{"name", "rotatePos"}}});
    for (Group& group : _groups) {
        if (group.entry && group.entry->lazy && !group.used) continue;
        // The node may already hold overrides that PlaceKind appended, so name, template and
        // children are added to it instead of starting a new object.
        json node = std::move(group.node);
        node["name"] = group.name;
        if (group.entry && !group.entry->templatePath.empty()) node["template"] = group.entry->templatePath;
        json list = json::array();
        for (auto& [child, line] : group.children) list.push_back(std::move(child));
        if (!list.empty()) node["children"] = std::move(list);
        // Groups add their own references during this loop, so the controller has to be filled
        // after it.
        if (group.entry && !group.entry->wire.empty()) _wires[group.entry->wire] = {{"ref", group.name}};
        children.push_back(std::move(node));
    }
    json controller = {{"type", "LevelManger"},
                       {"PlayerPos", {{"ref", "PlayerPos"}}},
                       {"ParentObj", {{"ref", "PlayerPos/ParentObj"}}},
                       {"EnemeyType", _enemeyType}};
    if (_endGold) controller["EndGold"] = *_endGold;
    // The references are written last and would replace a field of the same name set above.
    for (const auto& [field, ref] : _wires) controller[field] = ref;
    return {{"components", json::array({controller})}, {"children", std::move(children)}};
}
