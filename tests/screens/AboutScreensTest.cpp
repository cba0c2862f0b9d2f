#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/app/ScratchFolder.h"
#include "screens/GameInWindow.h"
#include "screens/Picture.h"

using apptest::ScratchFolder;
using namespace screentest;

namespace {

// Places at 540 x 960, from tools/about_panels_template.py.
const Area AboutHeader{90, 335, 160, 390};    // left of its title
const Area AboutCard{100, 420, 130, 440};     // left of the version text
const Area VersionText{240, 450, 300, 470};   // the version's digits
const Area TestHeader{40, 140, 170, 190};     // left of its title
const Area FirstKeyword{60, 290, 85, 340};    // left of the first keyword
const Area ThirdKeyword{455, 290, 480, 340};  // right of the third

std::vector<ShotProbes> Shots() {
    ColourTest header = Near("#546E7A"), card = Near("#FFF8E7"), ink = Near("#263238", 60 / 255.0f);
    return {
        {"about",
         {{"the about card's header", AboutHeader, header, 0.9f, 1},
          {"the card", AboutCard, card, 0.9f, 1},
          {"the version's ink", VersionText, ink, 0.05f, 0.7f}}},
        {"test",
         {{"the test card's header", TestHeader, header, 0.9f, 1},
          {"the first keyword's button", FirstKeyword, Near("#1E88E5"), 0.9f, 1},
          {"the third keyword's button", ThirdKeyword, Near("#FB8C00"), 0.9f, 1}}},
    };
}

std::string Script(const ScratchFolder& scratch) {
    std::string taps;
    for (int i = 0; i < 9; ++i) taps += "click AboutTouch\nwait 0.1\n";
    return "wait 7\n" + taps + "wait 1.2\n" + ShotLines(scratch, "about") + "click OpenTest\nwait 0.5\n" +
           ShotLines(scratch, "test");
}

}  // namespace

// The about panel over the home screen after nine quick taps on the level caption, with
// the host bridge's version on its card; then the feature test panel it opens, its keywords in
// a grid of coloured buttons.
TEST(AboutScreens, AboutAndFeatureTestPanelsAreDrawn) {
    ScratchFolder scratch;
    RunRewardScript(scratch, Script(scratch));
    if (HasFatalFailure() || IsSkipped()) return;
    ExpectShots(scratch, Shots());
}
