#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/app/ScratchFolder.h"
#include "platform/render/gl/Png.h"
#include "screens/GameInWindow.h"
#include "screens/Picture.h"
#include "screens/VirtualDisplay.h"

using apptest::ScratchFolder;
using namespace screentest;

namespace {

struct Shot {
    const char* name;
    bool spinning;
    std::vector<Probe> probes;
};

// Places at 540 x 960, from assets/Velkarn/UI/Day7.json and Roulette.json.
const Area SignInHeader{40, 170, 100, 210};  // left of the title
const Area DayOneCorner{66, 415, 100, 438};  // day 1's slot, below its amount
const Area TakeButton{65, 760, 105, 820};    // left of its label
const Area WheelTop{213, 283, 327, 397};     // the sector under the pointer, and its mark's ring
const Area SpinAgain{188, 720, 212, 770};    // the video spin's button, between its play icon and label

std::vector<Shot> Shots() {
    ColourTest dayGold = Near("#FFD54F"), taken = Near("#B0BEC5"), green = Near("#43A047"),
               markGreen = Near("#2E7D32", 20 / 255.0f), orange = Near("#FB8C00");
    return {
        {"signin",
         false,
         {{"the sign-in's header", SignInHeader, Near("#FF7043"), 0.9f, 1},
          {"day 1 offered", DayOneCorner, dayGold, 0.9f, 1},
          {"the take button", TakeButton, green, 0.9f, 1}}},
        {"signin_taken",
         false,
         {{"day 1 taken", DayOneCorner, taken, 0.9f, 1}, {"no take button", TakeButton, green, 0, 0.02f}}},
        {"wheel_spin",
         true,
         {{"no mark yet", WheelTop, markGreen, 0, 0.01f},
          {"no spin button while it turns", SpinAgain, orange, 0, 0.02f}}},
        {"wheel_rest",
         false,
         {{"the won sector's mark under the pointer", WheelTop, markGreen, 0.15f, 1},
          {"the video spin offered", SpinAgain, orange, 0.9f, 1}}},
    };
}

std::string Script(const ScratchFolder& scratch) {
    auto shot = [&](const char* name) { return ShotLines(scratch, name); };
    return "store int Velkarn_Level 3\nwait 6\nclick SignInBut\nwait 0.5\n" + shot("signin") +
           "click ButtonGet\nwait 2.5\n" + shot("signin_taken") +
           "click ButtonTomorrow\nwait 0.3\nclick TurntableBut\nwait 0.5\nclick ButtonLuck\nwait 1.5\n" +
           shot("wheel_spin") + "wait 5\n" + shot("wheel_rest");
}

}  // namespace

// The sign-in and the roulette in a window as a player meets them: the day offered and
// taken, the wheel turning and at rest on the sector it paid.
TEST(RewardScreens, SignInAndWheelLookAsTheirStatesSay) {
    ScratchFolder scratch;
    RunRewardScript(scratch, Script(scratch));
    if (HasFatalFailure() || IsSkipped()) return;
    for (const Shot& shot : Shots()) {
        SCOPED_TRACE(shot.name);
        nlohmann::json dump = nlohmann::json::parse(
            ScratchFolder::Read(scratch / (std::string(shot.name) + ".json")), nullptr, false);
        ASSERT_TRUE(dump.is_object());
        EXPECT_EQ(dump["rewards"]["rouletteSpinning"], shot.spinning);
        ExpectShot(scratch, shot.name, shot.probes);
    }
}
