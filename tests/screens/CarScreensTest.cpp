#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/app/ScratchFolder.h"
#include "platform/render/gl/Png.h"
#include "screens/GameInWindow.h"
#include "screens/Picture.h"
#include "screens/VirtualDisplay.h"

using apptest::RunResult;
using apptest::ScratchFolder;
using namespace screentest;

namespace {

constexpr int Shots = 30;                     // one every 0.1 s: a flash shows for 0.2 s
constexpr Area Road = {0, 120, 540, 820};     // below the counters, above the drag hint
constexpr float Seen = 150.0f / (540 * 700);  // of the road's pixels: a car some 30 ahead

// A level of the test's own: the leader starts on the car's wave marker, so the truck sets
// off at once, 46 ahead, down the crowd's lane; its 30 hit points take three bullets.
constexpr const char* Track =
    "start 3\n"
    "segment 120\n"
    "  at 4 wave\n"
    "  at 30 car 30\n"
    "  at 100 gold\n  at 101 camera\n  at 102 ends\n"
    "  at 118 enemy 1\n";

// The truck's own orange however it is lit; the enemies in its bed are redder, the flash
// yellow, the road and the scenery paler.
bool CarOrange(Color c) {
    return c.r > 0.35f && c.g > 0.38f * c.r && c.g < 0.6f * c.r && c.b < 0.35f * c.r;
}

std::string ShotName(int shot) {
    return "car" + std::to_string(shot) + ".png";
}

}  // namespace

// What the headless checks cannot see: that the hit flash shows on screen, plainly. The
// truck drives at the crowd in its own orange, turns the flash's yellow when a bullet
// meets it, and is orange again a fifth of a second later.
TEST(CarScreens, AHitTruckFlashesYellowOnTheScreen) {
    std::optional<VirtualDisplay> display;
    StartDisplay(display);
    if (HasFatalFailure() || IsSkipped()) return;
    ScratchFolder scratch;
    std::filesystem::create_directory_symlink(VELKARN_SOURCE_DIR "/assets", scratch / "assets");
    std::filesystem::create_directories(scratch / "content/levels");
    std::filesystem::copy_file(VELKARN_SOURCE_DIR "/content/levels/kinds.json",
                               scratch / "content/levels/kinds.json");
    scratch.Write("content/levels/Level1.track", Track);
    std::string script = "wait 2\nkey space\nwait 1\n";
    for (int shot = 0; shot < Shots; ++shot)
        script += "screenshot " + (scratch / ShotName(shot)) + "\nwait 0.1\n";
    RunResult run = GameInWindow(*display,
                                 {"--scene", "Main", "--script", scratch.Write("car.txt", script),
                                  "--data-dir", scratch / "data", "--lang", "en"},
                                 60, {{"VELKARN_ASSETS", scratch / "assets"}});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    std::vector<float> orange, yellow;
    for (int shot = 0; shot < Shots; ++shot) {
        std::string error;
        Texture picture = ReadPng(scratch / ShotName(shot), &error);
        ASSERT_EQ(picture.Width(), PictureWidth) << error;
        orange.push_back(Share(picture, Road, CarOrange));
        yellow.push_back(Share(picture, Road, Near("#FFF05A", 40 / 255.0f)));
    }
    auto trace = [&] {
        std::string seen;
        for (int shot = 0; shot < Shots; ++shot)
            seen += std::to_string(shot) + ": orange " + std::to_string(orange[shot] * 540 * 700) +
                    ", yellow " + std::to_string(yellow[shot] * 540 * 700) + "\n";
        return seen;
    };
    int drives = 0;
    while (drives < Shots && orange[drives] < Seen) ++drives;
    ASSERT_LT(drives, Shots) << "the truck never showed in its own colour\n" << trace();
    int flashes = drives;
    while (flashes < Shots && (yellow[flashes] < Seen || orange[flashes] > Seen / 4)) ++flashes;
    ASSERT_LT(flashes, Shots) << "no picture of the truck in the flash's yellow\n" << trace();
    int after = flashes;
    while (after < Shots && orange[after] < Seen) ++after;
    ASSERT_LT(after, Shots) << "the flash never ended\n" << trace();
    EXPECT_LE(after - flashes, 3) << "the flash lasts a fifth of a second, two or three pictures\n"
                                  << trace();
}
