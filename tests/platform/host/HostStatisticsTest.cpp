/*
 * Checks the statistics file that a host writes when the game calls its configured reporting
 * method. SetStatistics names that method and a file; each such Call then appends one JSON object
 * as a line, carrying the frame, the event, its type and an optional count. The tests read the
 * file back as raw lines and parse them, or read the log when nothing could be written. They also
 * cover leftovers of an interrupted write, broken text, failing paths and missing arguments.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/host/Host.h"
#include "platform/host/HostBridge.h"
#include "platform/log/Log.h"

namespace fs = std::filesystem;

namespace {

// Returns the lines without their newlines. A last piece with no newline still counts as a line,
// which the test of a cut-off line relies on, and a file that cannot be opened gives an empty
// list.
std::vector<std::string> ReadLines(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// A fresh folder for one test, removed with everything in it afterwards.
class StatisticsFolder : public testing::Test {
protected:
    // The test's name keeps the folders of different tests apart. The seed can repeat from run to
    // run, so the constructor first removes whatever an earlier run left behind. The file path
    // below is built from this member and must stay after it.
    fs::path folder = fs::temp_directory_path() /
                      ("velkarn-host-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                       "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::path file = folder / "statistics.jsonl";
    Engine engine;

    StatisticsFolder() {
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    ~StatisticsFolder() override { fs::remove_all(folder); }
};

// Both kinds of host come back behind their common base, so one test body can hold them to the
// same file format.
std::unique_ptr<HostActivity> MakeHost(bool desktop) {
    if (desktop) return std::make_unique<DesktopHost>();
    return std::make_unique<ScriptedHost>();
}

}  // namespace

TEST_F(StatisticsFolder, EveryHostAppendsOneParseableLinePerEventWithTheTextIntact) {
    for (bool desktop : {false, true}) {
        SCOPED_TRACE(desktop ? "desktop" : "scripted");
        // Both passes write to the same path. Without this the second host would append to the
        // first one's three lines.
        fs::remove(file);
        auto host = MakeHost(desktop);
        host->SetStatistics("report", file.string());
        LogCapture quiet;
        engine.Frame(1 / 60.f);
        long long frame = Time::FrameCount();
        host->Call("report", {"关卡3", "进入", "1"});
        host->Call("report", {"视频", "看视频加5人", "1"});
        host->Call("PlayVideo", {});
        host->Call("report", {"插屏", "展示"});

        std::vector<std::string> lines = ReadLines(file);
        ASSERT_EQ(lines.size(), 3u);
        // Compared as raw text, which pins the order of the keys, the count as a number without
        // quotes, and the Chinese text written as it is rather than as escapes.
        EXPECT_EQ(lines[0], "{\"frame\":" + std::to_string(frame) +
                                ",\"event\":\"关卡3\",\"type\":\"进入\",\"count\":1}");
        auto second = nlohmann::json::parse(lines[1]);
        EXPECT_EQ(second["event"], "视频");
        EXPECT_EQ(second["type"], "看视频加5人");
        auto third = nlohmann::json::parse(lines[2]);
        EXPECT_EQ(third["type"], "展示");
        // Without a third argument the key is left out, not written as zero or null.
        EXPECT_FALSE(third.contains("count"));
        // PlayVideo is recorded as a call but adds no line: four calls, three lines.
        EXPECT_EQ(host->Calls().size(), 4u);
    }
}

TEST_F(StatisticsFolder, EarlierLinesSurviveAndALineCutShortStaysApart) {
    {
        // The inner scope closes the stream, so these bytes are in the file before the host
        // appends to it.
        std::ofstream out(file, std::ios::binary);
        out << "{\"frame\":1,\"event\":\"old\",\"type\":\"kept\"}\n{\"frame\":2,\"ev";  // a killed writer
    }
    ScriptedHost host;
    host.SetStatistics("report", file.string());
    host.Call("report", {"关卡4", "胜利", "1"});

    std::vector<std::string> lines = ReadLines(file);
    // The broken line has no newline, so the host must add one before its own text. Otherwise
    // there would be two lines, the second impossible to parse.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "{\"frame\":1,\"event\":\"old\",\"type\":\"kept\"}");
    EXPECT_EQ(lines[1], "{\"frame\":2,\"ev");
    EXPECT_EQ(nlohmann::json::parse(lines[2])["event"], "关卡4");
}

TEST_F(StatisticsFolder, TextThatIsNotUtf8IsMendedNotLost) {
    ScriptedHost host;
    host.SetStatistics("report", file.string());
    // The byte 0xFF cannot occur in UTF-8. It is replaced by U+FFFD, whose encoding is the three
    // bytes EF BF BD, and the rest of the text stays.
    host.Call("report", {"bad\xff", "type", "many"});
    std::vector<std::string> lines = ReadLines(file);
    ASSERT_EQ(lines.size(), 1u);
    auto line = nlohmann::json::parse(lines[0]);
    EXPECT_EQ(line["event"], "bad\xef\xbf\xbd");
    EXPECT_EQ(line["count"], "many") << "a count that is not a number is kept as text";
}

TEST_F(StatisticsFolder, AFailedWriteIsOneLoggedErrorAndTheGameGoesOn) {
    struct Case {
        const char* name;
        std::string path;
    };
    // The two paths fail at different moments: a file in a missing folder cannot be opened, while
    // /dev/full opens on Linux but refuses the data when it is written out.
    for (const Case& c : {Case{"missing folder", (folder / "gone" / "statistics.jsonl").string()},
                          Case{"full disk", "/dev/full"}}) {
        SCOPED_TRACE(c.name);
        ScriptedHost host;
        host.SetAnswerObject("HostBridge");
        host.SetStatistics("report", c.path);
        LogCapture capture;
        host.Call("report", {"关卡3", "失败", "1"});
        std::string log = capture.Text();
        EXPECT_NE(log.find("[error] statistics event lost"), std::string::npos) << log;
        // One newline means one log line, so a failure is not reported once for opening and again
        // for writing.
        EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
        EXPECT_EQ(host.Calls().size(), 1u);
    }
}

TEST_F(StatisticsFolder, AnEventWithoutItsTypeIsRefusedInWords) {
    ScriptedHost host;
    host.SetStatistics("report", file.string());
    LogCapture capture;
    host.Call("report", {"关卡3"});
    EXPECT_NE(capture.Text().find("it needs an event id and an event type"), std::string::npos);
    // The call is refused before the file is touched, so not even an empty file appears.
    EXPECT_FALSE(fs::exists(file));
}
