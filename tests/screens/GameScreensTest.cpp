#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <nlohmann/json.hpp>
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

// One screen of the run: its screenshot and dump, taken in the same frame.
struct Screen {
    const char* name;
    std::vector<std::string> shown;   // panels the dump lists as active
    std::vector<std::string> hidden;  // panels it must not list
    const char* runFlag;              // a run flag the dump shows set
    bool flagSet;
    std::vector<Probe> probes;
};

bool Lists(const nlohmann::json& names, const std::string& name) {
    return names.is_array() && std::find(names.begin(), names.end(), name) != names.end();
}

// The colours the UI templates give (assets/Velkarn/UI) and their places at 540 x 960.
const Area StartButtonLeft{120, 660, 160, 700};  // inside the start button, left of its label
const Area HomeCrowd{150, 400, 390, 640};        // between the crowd-size label and the start button
const Area RunCrowd{150, 520, 390, 800};         // ahead of the camera, below the picture's middle
const Area HudCoin{370, 45, 410, 80};            // the battle HUD's gold counter, top right
const Area WinLeftSide{5, 300, 40, 700};         // the win panel's backdrop, beside its cards
const Area WinBanner{60, 160, 100, 240};         // the win banner, left of its caption
const Area CrowdLabel{235, 462, 305, 498};       // where the crowd-size label stands on the home screen

std::vector<Screen> Screens() {
    ColourTest startGreen = Near("#2DBE60"), coin = Near("#FFC83D");
    return {
        {"home",
         {"MainPanel"},
         {"BattlePanel", "LoadPanel", "WinPanel"},
         "IsGamePlay",
         false,
         {{"the start button at its place", StartButtonLeft, startGreen, 0.9f, 1},
          {"the starting crowd in the lower middle", HomeCrowd, CrowdBlue, 0.05f, 1},
          {"no battle HUD yet", HudCoin, coin, 0, 0.05f}}},
        {"settings",
         {"SetPanel", "PeopleNumber"},
         {"BattlePanel", "MainPanel"},
         "IsGamePlay",
         false,
         {{"the settings panel's vibration row over the crowd label", CrowdLabel, Near("#3A6388", 8 / 255.0f),
           0.9f, 1},
          {"none of the label's white digits", CrowdLabel, Near("#FFFFFF", 40 / 255.0f), 0, 0.01f}}},
        {"run",
         {"BattlePanel"},
         {"MainPanel", "WinPanel", "FailPanel"},
         "IsGamePlay",
         true,
         {{"no start button any more", StartButtonLeft, startGreen, 0, 0.05f},
          {"the running crowd ahead of the camera", RunCrowd, CrowdBlue, 0.03f, 1},
          {"the HUD's gold counter", HudCoin, coin, 0.3f, 1}}},
        {"win",
         {"WinPanel"},
         {"BattlePanel", "MainPanel", "FailPanel"},
         "IsWin",
         true,
         {{"the win panel's backdrop", WinLeftSide, Near("#1A283D", 25 / 255.0f), 0.9f, 1},
          {"the win banner", WinBanner, Near("#F2A71B"), 0.9f, 1},
          {"the crowd covered by the panel", RunCrowd, CrowdBlue, 0, 0.01f}}},
    };
}

// The home screen with a crowd of ten, the settings panel over it, a run two seconds in,
// then the rest of level 1 at three times the speed (it has no enemy waves: a crowd that
// never steers wins it about 38 s in), and the win screen.
std::string Script(const ScratchFolder& scratch) {
    auto shot = [&](const char* name) { return ShotLines(scratch, name); };
    return "store int Velkarn_AddRoleLvl 10\n"
           "wait 6\n" +
           shot("home") + "click SetBut\nwait 1\n" + shot("settings") + "click CloseButton\nwait 1\n" +
           "click StartGameBut\nwait 2\n" + shot("run") + "timescale 3\nwait 15\n" + shot("win");
}

}  // namespace

TEST(GameScreens, HomeSettingsRunAndWinLookAsTheirPanelsSay) {
    std::optional<VirtualDisplay> display;
    StartDisplay(display);
    if (HasFatalFailure() || IsSkipped()) return;
    ScratchFolder scratch;
    std::string script = scratch.Write("screens.txt", Script(scratch));
    RunResult run = GameInWindow(
        *display, {"--script", script, "--data-dir", scratch / "data", "--lang", "en", "--host", "success"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    for (const Screen& screen : Screens()) {
        SCOPED_TRACE(screen.name);
        nlohmann::json dump = nlohmann::json::parse(
            ScratchFolder::Read(scratch / (std::string(screen.name) + ".json")), nullptr, false);
        ASSERT_TRUE(dump.is_object()) << "the script's dump of this screen";
        for (const std::string& panel : screen.shown) EXPECT_TRUE(Lists(dump["panels"], panel)) << panel;
        for (const std::string& panel : screen.hidden) EXPECT_FALSE(Lists(dump["panels"], panel)) << panel;
        EXPECT_EQ(dump["run"][screen.runFlag], screen.flagSet) << screen.runFlag;
        ExpectShot(scratch, screen.name, screen.probes);
    }
}
