/*
 * Checks where log lines go by sending debug and info lines through the console, a log file and a
 * LogCapture, then comparing the complete text of each.
 */
#include "platform/log/Log.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

// Per-step chatter must not flood the console, yet stay findable in game.log.
TEST(Log, DebugLinesReachTheFileAndCapturesButNotTheConsole) {
    // mkdtemp replaces the six X characters in place, so pattern must be a writable string and
    // afterwards holds the real folder name.
    std::string pattern = (std::filesystem::temp_directory_path() / "velkarn-log-XXXXXX").string();
    ASSERT_TRUE(mkdtemp(pattern.data()));
    std::filesystem::path file = std::filesystem::path(pattern) / "game.log";
    ASSERT_TRUE(Log::OpenFile(file.string()));

    testing::internal::CaptureStdout();
    Log::Debug("weapon 3");
    Log::Info("level 2 loaded");
    std::string console = testing::internal::GetCapturedStdout();
    std::string captured;
    {
        LogCapture capture;
        Log::Debug("weapon 4");
        captured = capture.Text();
    }
    // Closed before the file is read back, so that no line is still held in a buffer.
    Log::CloseFile();

    EXPECT_EQ(console, "level 2 loaded\n");
    // The file also receives the line logged during the capture, so capturing does not divert it.
    EXPECT_EQ(ReadFile(file), "[debug] weapon 3\nlevel 2 loaded\n[debug] weapon 4\n");
    EXPECT_EQ(captured, "[debug] weapon 4\n");
    std::filesystem::remove_all(pattern);
}
