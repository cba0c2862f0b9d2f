#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "platform/app/ScratchFolder.h"
#include "platform/render/gl/Png.h"
#include "screens/GameInWindow.h"
#include "screens/Picture.h"
#include "screens/VirtualDisplay.h"

using apptest::RunResult;
using apptest::ScratchFolder;
using namespace screentest;

namespace {

constexpr int Shots = 40;               // one every 1.5 s of game time: a turn lasts 1.3 s
constexpr float ShotSeconds = 0.5f;     // of real time, at three times the speed
constexpr int AroundLeader = 28;        // pixels each way of the leader's place
constexpr float CrowdAtLeader = 0.04f;  // of those pixels in the crowd's blue or its enemies' red, at least

std::string ShotName(int shot) {
    return "shot" + std::to_string(shot);
}

// The bot plays `level` in a window at three times the speed; a screenshot and a dump
// every ShotSeconds once the run has begun.
std::string Script(const ScratchFolder& scratch, int level) {
    std::string script = "store int Velkarn_AddRoleLvl 10\nstore int Velkarn_Level " + std::to_string(level) +
                         "\nwait 5\ntimescale 3\n";
    for (int shot = 0; shot < Shots; ++shot)
        script += "wait " + std::to_string(ShotSeconds) + "\nscreenshot " +
                  (scratch / (ShotName(shot) + ".png")) + "\ndump " + (scratch / (ShotName(shot) + ".json")) +
                  "\n";
    return script;
}

// The colour of the character skin the dump's store says is in use.
Color SkinColour(const nlohmann::json& dump) {
    nlohmann::json chosen = dump.contains("store")
                                ? dump["store"].value("Velkarn_ChoiceRoleLock", nlohmann::json())
                                : nlohmann::json();
    int skin = chosen.is_object() ? chosen.value("value", 0) : 0;
    nlohmann::json rig = nlohmann::json::parse(
        ScratchFolder::Read(VELKARN_SOURCE_DIR "/assets/Velkarn/CharacterSkinS/stickbase_" +
                            std::to_string(skin) + ".json"),
        nullptr, false);
    if (rig.is_object())
        for (const nlohmann::json& component : rig["components"])
            if (component.value("type", "") == "CharacterRig")
                return Color::FromHex(component.value("skin", "#2979FFFF")).value_or(Color::Blue);
    return Color::Blue;
}

}  // namespace

class CameraScreens : public ::testing::TestWithParam<int> {};

// Levels that start east (15) and run straight east (25), and one of four turns (22): in
// every picture of the run the crowd's blue fills the place where the camera check puts
// the leader, and over the whole run the check finds the leader in the picture's middle
// with no scenery in the way.
TEST_P(CameraScreens, TheCrowdIsInSightWhereTheCameraCheckPutsTheLeader) {
    int level = GetParam();
    std::optional<VirtualDisplay> display;
    StartDisplay(display);
    if (HasFatalFailure() || IsSkipped()) return;
    ScratchFolder scratch;
    std::string script = scratch.Write("camera.txt", Script(scratch, level));
    RunResult run = GameInWindow(*display, {"--autoplay", "--script", script, "--data-dir", scratch / "data",
                                            "--lang", "en", "--host", "success"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    int looked = 0;
    nlohmann::json last;
    for (int shot = 0; shot < Shots; ++shot) {
        SCOPED_TRACE(ShotName(shot));
        nlohmann::json dump =
            nlohmann::json::parse(ScratchFolder::Read(scratch / (ShotName(shot) + ".json")), nullptr, false);
        ASSERT_TRUE(dump.is_object()) << "the script's dump";
        const nlohmann::json& now = dump["camera"]["now"];
        if (!now.is_object() || !now["running"].get<bool>()) continue;  // before the start, after the finish
        last = dump;
        std::string error;
        Texture picture = ReadPng(scratch / (ShotName(shot) + ".png"), &error);
        ASSERT_EQ(picture.Width(), PictureWidth) << error;
        int x = int(now["viewport"][0].get<float>() * PictureWidth);
        int y = int((1 - now["viewport"][1].get<float>()) * PictureHeight);
        // An enemy that charges into the crowd stands in front of it: the fight is what the
        // player must see there, and neither scenery nor empty road passes for it. A weapon
        // pickup also brings its character, whom the stickmen joining later wear.
        Color skin = SkinColour(dump);
        float share = Share(picture, {x - AroundLeader, y - AroundLeader, x + AroundLeader, y + AroundLeader},
                            [skin](Color c) { return CrowdBlue(c) || SkinLike(skin, c) || EnemyRed(c); });
        EXPECT_GE(share, CrowdAtLeader) << "the crowd at (" << x << ", " << y << ") of the picture";
        ++looked;
    }
    EXPECT_GE(looked, 10) << "pictures of the run";
    ASSERT_TRUE(last.is_object());
    const nlohmann::json& seen = last["camera"]["runs"][0];
    EXPECT_EQ(seen["level"], level);
    EXPECT_GT(seen["samples"].get<int>(), 40);
    EXPECT_EQ(seen["offScreen"], 0) << seen["worst"].dump();
    EXPECT_EQ(seen["occluded"], 0) << seen["firstOccluded"].dump();
    EXPECT_EQ(seen["faded"], 0) << seen["firstOccluded"].dump();
}

INSTANTIATE_TEST_SUITE_P(Levels, CameraScreens, ::testing::Values(15, 25, 22),
                         [](const auto& info) { return "Level" + std::to_string(info.param); });
