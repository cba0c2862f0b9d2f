#include <gtest/gtest.h>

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

// A cell of the skin pages at 540 x 960: its centre, from the template's places (canvas
// units from the screen's middle, halved). Cells are 150 x 170 here.
struct Cell {
    int x, y;
};
Cell CellAt(int id) {
    const int columns[] = {-340, 0, 340}, lastRow[] = {-170, 170}, rows[] = {370, 10, -350};
    int row = id / 3, column = id % 3;
    int canvasX = row < 2 ? columns[column] : lastRow[column];
    return {270 + canvasX / 2, 480 - rows[row] / 2};
}
// A thin strip just outside a cell's left edge, where a highlight or glow shows.
Area LeftOf(int id) {
    Cell c = CellAt(id);
    return {c.x - 75 - 9, c.y - 40, c.x - 75 - 3, c.y + 40};
}
// The cell's picture middle, where the figure's body or the gun is drawn.
Area PictureOf(int id, int dx, int dy, int half) {
    Cell c = CellAt(id);
    return {c.x + dx - half, c.y + dy - half, c.x + dx + half, c.y + dy + half};
}

bool Purple(Color c) {  // skin 3, lit or in shade
    return c.b > 0.55f && c.b > c.r + 0.12f && c.r > 0.25f && c.g < 0.5f;
}
// The cells' pictures are the models drawn and lit: their colours are the skins' in light.
bool LitCyan(Color c) {  // the water gun
    return c.b > 0.6f && c.g > 0.45f && c.r < 0.35f;
}
bool LitBlue(Color c) {  // skin 0
    return c.b > 0.6f && c.b > c.r + 0.4f && c.g < 0.55f;
}
bool HeadbandRed(Color c) {
    return c.r > 0.7f && c.g < 0.4f && c.b < 0.4f;
}
bool HaloYellow(Color c) {  // the draw's highlight and its glow; the gold rim is deeper
    return c.r > 0.9f && c.g > 0.86f && c.b < 0.62f;
}

struct Shot {
    const char* name;
    std::vector<Probe> probes;
};

std::vector<Shot> Shots() {
    ColourTest gold = Near("#FFC83D"), tabOff = Near("#1F4E79");
    return {
        {"weapons",
         {{"the weapons tab lit", {56, 145, 80, 185}, gold, 0.9f, 1},
          {"the characters tab to press", {286, 145, 310, 185}, tabOff, 0.9f, 1},
          {"the chosen gun's gold rim", LeftOf(0), gold, 0.6f, 1},
          {"the water gun's body drawn in its cell", PictureOf(0, -22, -12, 5), LitCyan, 0.9f, 1},
          {"no rim on another gun", LeftOf(1), gold, 0, 0.05f}}},
        {"characters",
         {{"the characters tab lit", {286, 145, 310, 185}, gold, 0.9f, 1},
          {"the weapons tab to press", {56, 145, 80, 185}, tabOff, 0.9f, 1},
          {"skin 0's blue figure drawn in its cell", PictureOf(0, 0, -20, 3), LitBlue, 0.9f, 1},
          {"its red headband", PictureOf(0, 0, -58, 8), HeadbandRed, 0.08f, 1},
          {"the draw button", {72, 785, 100, 815}, Near("#E8593C"), 0.9f, 1}}},
        {"spin", {}},  // the highlight is on one of the pool's cells: see below
        {"preview",
         {{"the backdrop", {10, 200, 60, 260}, Near("#FFE9A8"), 0.9f, 1},
          {"skin 3 turning in the middle", {240, 380, 300, 500}, Purple, 0.15f, 1},
          {"no skin page over it", {56, 145, 80, 185}, gold, 0, 0.05f}}},
        {"run",
         {{"the running crowd in skin 3", {150, 520, 390, 800}, Purple, 0.03f, 1},
          // Shaded purple can pass for the first skin's blue: a crowd in that skin fills far more.
          {"hardly any of the first skin's blue", {150, 520, 390, 800}, CrowdBlue, 0, 0.02f}}},
    };
}

// Skins 1 to 7 are in the draw's pool; skin 3 has two of its three fragments.
std::string Script(const ScratchFolder& scratch) {
    auto shot = [&](const char* name) {
        return "screenshot " + (scratch / (std::string(name) + ".png")) + "\ndump " +
               (scratch / (std::string(name) + ".json")) + "\n";
    };
    return std::string("store int Velkarn_Gold 1000\nstore int Velkarn_AddRoleLvl 20\n") +
           "store int Velkarn_RoleLockFragmentIntArray 8\nstore int Velkarn_RoleLockFragmentIntArray3 2\n" +
           "wait 6\nclick En_SkinBut\nwait 1\n" + shot("weapons") + "click CharacterBut\nwait 1\n" +
           shot("characters") + "click DrawBtn\nwait 1.5\n" + shot("spin") +
           "wait 4\nclick RoleAds3\nwait 1.5\n" + shot("preview") +
           "click ExhibitionClose\nwait 0.5\nclick SkinCloseBut\nwait 1\n" + "click StartGameBut\nwait 2\n" +
           shot("run");
}

}  // namespace

// Both pages, the draw mid-spin, the preview of skin 3 and a running crowd of 20 in it, as a
// player sees them in a 540 x 960 window.
TEST(SkinScreens, PagesDrawPreviewAndDressedCrowdAreDrawn) {
    std::optional<VirtualDisplay> display;
    StartDisplay(display);
    if (HasFatalFailure() || IsSkipped()) return;
    ScratchFolder scratch;
    std::string script = scratch.Write("skins.txt", Script(scratch));
    RunResult run = GameInWindow(
        *display, {"--script", script, "--data-dir", scratch / "data", "--lang", "en", "--host", "success"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    for (const Shot& shot : Shots()) {
        SCOPED_TRACE(shot.name);
        std::string error;
        Texture picture = ReadPng(scratch / (std::string(shot.name) + ".png"), &error);
        ASSERT_EQ(picture.Width(), PictureWidth) << error;
        ExpectProbes(picture, shot.probes);
        if (std::string(shot.name) != "spin") continue;
        nlohmann::json dump =
            nlohmann::json::parse(ScratchFolder::Read(scratch / "spin.json"), nullptr, false);
        ASSERT_TRUE(dump.is_object());
        EXPECT_EQ(dump["skins"]["draw"]["running"], true);
        int lit = 0;
        for (int id = 1; id < 8; ++id) lit += Share(picture, LeftOf(id), HaloYellow) > 0.5f;
        EXPECT_EQ(lit, 1) << "the highlight stands on one item of the pool";
        EXPECT_LT(Share(picture, LeftOf(0), HaloYellow), 0.05f) << "skin 0 is no item of the pool";
    }
    nlohmann::json end = nlohmann::json::parse(ScratchFolder::Read(scratch / "run.json"), nullptr, false);
    ASSERT_TRUE(end.is_object());
    EXPECT_EQ(end["skins"]["character"], 3);
    EXPECT_EQ(end["run"]["IsGamePlay"], true);
}
