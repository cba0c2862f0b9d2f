/*
 * Checks the limits on a track's size and values from both sides: just or far beyond them a track
 * is refused, and right at them it loads. Small generators build the long tracks, and a table
 * pairs each excess with the message it must give. The refused tracks go through the game's loader
 * in this process and through the level tool as a separate process, and both have to name the same
 * line. A last test does the same for a kinds table that is nested too deep.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "LevelFixture.h"
#include "game/RunFolder.h"
#include "level/TrackLimits.h"
#include "platform/log/Log.h"

namespace {

// Adds three items and three lines to a track; ManyItems and the expected line numbers count on
// both.
const std::string EndArea = "  at 30 gold\n  at 31 camera\n  at 32 ends\n";

// `count` items on one long segment, each on a line of its own.
std::string ManyItems(size_t count) {
    std::string text = "segment 10000\n" + EndArea;
    for (size_t i = 3; i < count; ++i) text += "  at " + std::to_string(40 + i % 9000) + " arms\n";
    return text;
}

// `count` segments of `length`, turning right and left by turns, then the end segment of 100.
std::string ManySegments(float length, int count) {
    std::string text;
    for (int i = 0; i < count; ++i)
        text += "segment " + std::to_string(length) + " turn " + (i % 2 ? "left\n" : "right\n");
    return text + "segment 100\n" + EndArea;
}

struct Excess {
    const char* name;
    std::string text;
    std::string expected;  // after the file name
};

// The item limit is taken from TrackLimits, but other limits are written out in the messages, so
// changing one of those means changing its rows too.
std::vector<Excess> Excesses() {
    using L = TrackLimits;
    std::string items = std::to_string(L::MaxItems);
    // A complete track padded with MaxFileBytes more characters, so it exceeds the limit by the
    // length of the track in front.
    std::string big = "segment 40\n" + EndArea + std::string(L::MaxFileBytes, '#');
    return {
        {"HugeSegment", "segment 1e9\n" + EndArea, ":1: a segment's length is at most 10000, not 1e9"},
        {"LongSegment", "segment 10000.5\n" + EndArea,
         ":1: a segment's length is at most 10000, not 10000.5"},
        {"LongTrack", ManySegments(9000, 3), ":3: the track's segments come to more than 20000 here"},
        {"ManyItems", ManyItems(L::MaxItems + 1),
         ":" + std::to_string(L::MaxItems + 2) + ": a track has at most " + items +
             " items; this is one more"},
        {"HugeGold", "EndGold 1e20\nsegment 40\n" + EndArea,
         ":1: 'EndGold 1e20' is out of range (0 to 1000000000)"},
        {"NegativeGold", "EndGold -5\nsegment 40\n" + EndArea,
         ":1: 'EndGold -5' is out of range (0 to 1000000000)"},
        {"HugeWeapon", "EnemeyType 1e10\nsegment 40\n" + EndArea,
         ":1: 'EnemeyType 1e10' is out of range (0 to 999)"},
        {"FastRun", "moveSpeed 1e30\nsegment 40\n" + EndArea,
         ":1: 'moveSpeed 1e30' is out of range (0 to 10000)"},
        {"FarCentre", "centerPos 0 5000\nsegment 40\n" + EndArea,
         ":1: 'centerPos 5000' is out of range (-1000 to 1000)"},
        {"HighItem", "segment 40\n  at 10 up 1e30 arms\n" + EndArea,
         ":2: up 1e30 is out of range (-1000 to 1000)"},
        {"WoundItem", "segment 40\n  at 10 yaw -721 arms\n" + EndArea,
         ":2: yaw -721 is out of range (-360 to 360)"},
        {"BigFile", big,
         ":1: the file is " + std::to_string(big.size()) + " bytes; a track has at most 1048576"},
    };
}

struct ToolRun {
    int status = -1;
    std::string out, err;
};

// Runs the tool through the shell with its two output streams in separate files, which the next
// run in the same folder overwrites. A tool that hangs is stopped after 60 seconds and gives
// timeout's own status, 124, not the 1 of a refused track.
ToolRun RunTool(const std::string& track, const std::string& folder) {
    std::string out = folder + "/tool.out", err = folder + "/tool.err";
    std::string command = "timeout 60 '" + std::string(VELKARN_LEVEL_TOOL) + "' '" + track + "' > '" + out +
                          "' 2> '" + err + "'";
    int status = std::system(command.c_str());
    // system() returns a wait status, not an exit code, so it has to be unpacked; -1 stands for a
    // command that did not exit normally.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadFile(out), ReadFile(err)};
}

}  // namespace

using LevelLimits = LevelFixture;

// Each excess is refused by the game's loader and by the tool, naming the line.
TEST_F(LevelLimits, ExcessesFailWithTheFileAndLineInTheGameAndTheTool) {
    for (const Excess& c : Excesses()) {
        SCOPED_TRACE(c.name);
        Track(c.name, c.text);
        std::string shown = std::string("content/levels/") + c.name + ".track";
        {
            // The braces end the capture as soon as the load is over.
            LogCapture quiet;
            EXPECT_EQ(Resources::Load(std::string("Velkarn/Level/") + c.name), nullptr);
        }
        EXPECT_EQ(Resources::LastError().rfind(shown + c.expected, 0), 0u) << Resources::LastError();

        ToolRun run = RunTool(levels + "/" + c.name + ".track", dataDir);
        EXPECT_EQ(run.status, 1) << run.err;
        EXPECT_EQ(run.out, "");
        // The tool gets a full path, so the message is searched for from the line number on,
        // wherever it stands in the output.
        EXPECT_NE(run.err.find(c.expected), std::string::npos) << run.err;
        // The first line break has to be the last character, which means exactly one line. Empty
        // output would satisfy this too, since both sides become npos, but the check above has
        // already failed then.
        EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << "one line: " << run.err;
    }
}

// Right at the limits a track still compiles and loads.
TEST_F(LevelLimits, TracksAtTheLimitsLoad) {
    // The bounds belong to the allowed range: values such as up 1000, yaw -360 and centerPos -1000
    // 1000 must pass.
    struct Case {
        const char* name;
        std::string text;
    } cases[] = {
        {"AllItems", ManyItems(TrackLimits::MaxItems)},
        {"FullLength", ManySegments(9950, 2)},  // 20000 in all
        {"Values",
         "EndGold 1000000000\nEnemeyType 7\nmoveSpeed 10000\ncenterPos -1000 1000\nsegment 10000\n"
         "  at 10 up 1000 yaw -360 arms\n" +
             EndArea},
    };
    for (const Case& c : cases) {
        Track(c.name, c.text);
        const Template* level = Resources::Load(std::string("Velkarn/Level/") + c.name);
        EXPECT_NE(level, nullptr) << c.name << ": " << Resources::LastError();
    }
}

// The kinds table is JSON the compiler copies values out of: nested too deep, it is refused
// before anything walks it.
TEST_F(LevelLimits, AKindsTableNestedTooDeepIsRefusedAtItsLine) {
    nlohmann::json deep = 1;
    // Wraps the number in 70 lists; with the table, its 'kinds' object and the entry around them,
    // that is 73 levels against the 64 allowed.
    for (int i = 0; i < 70; ++i) deep = nlohmann::json::array({deep});
    AddKind("tower", {{"template", "Velkarn/LevelParts/Anchor"}, {"deep", deep}});
    // The track places no tower and is correct in itself, so the failure can come only from
    // reading the table.
    Track("Deep", "segment 40\n" + EndArea);
    {
        LogCapture quiet;
        EXPECT_EQ(Resources::Load("Velkarn/Level/Deep"), nullptr);
    }
    std::string error = Resources::LastError();
    // The message has to name the kinds table and not the track that was asked for.
    EXPECT_EQ(error.rfind("content/levels/kinds.json:", 0), 0u) << error;
    EXPECT_NE(error.find(": lists and objects nest deeper than 64 here"), std::string::npos) << error;
    ToolRun run = RunTool(levels + "/Deep.track", dataDir);
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("kinds.json:"), std::string::npos) << run.err;
}
