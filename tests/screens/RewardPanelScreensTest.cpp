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

// Places at 540 x 960, from tools/reward_panels_template.py.
const Area CardEdge[3] = {{57, 450, 64, 510}, {207, 450, 214, 510}, {357, 450, 364, 510}};  // a card's rim
const Area CardTop[3] = {{62, 396, 80, 408}, {212, 396, 230, 408}, {362, 396, 380, 408}};   // above its coin
const Area MiddleMarker{300, 546, 306, 564};       // the video marker's right end, on the middle card
const Area ChestBody{80, 345, 100, 365};           // the lower left of the first chest
const Area SecondChestMarker{289, 361, 295, 369};  // left of its play icon
const Area OnlineRing{62, 184, 68, 189};           // the ring just right of its top, where it starts to fill
const Area OnlineCoin{47, 212, 51, 224};           // the coin's face on the icon
const Area DialogHeader{70, 268, 100, 290};
const Area OfferWindow{80, 300, 200, 420};  // the stage's backdrop, beside the character
const Area OfferHero{250, 440, 290, 480};   // the offered character's body

std::vector<ShotProbes> Shots() {
    ColourTest cover = Near("#7E57C2"), face = Near("#FFE082"), orange = Near("#FB8C00"),
               closed = Near("#8D6E63"), open = Near("#FFCA28"), ring = Near("#FFB300"),
               green = Near("#43A047"), hero = Near("#27C46B", 60 / 255.0f),
               backdrop = Near("#FFE9A8", 40 / 255.0f);
    return {
        {"home",
         {{"the online reward's ring filling", OnlineRing, ring, 0.5f, 1},
          {"the online reward's coin", OnlineCoin, Near("#FFD54F"), 0.9f, 1}}},
        {"online", {{"the claim dialog's header", DialogHeader, green, 0.9f, 1}}},
        {"flop",
         {{"card 1 face down", CardEdge[0], cover, 0.9f, 1},
          {"card 2 face down", CardEdge[1], cover, 0.9f, 1},
          {"card 3 face down", CardEdge[2], cover, 0.9f, 1},
          {"no marker yet", MiddleMarker, orange, 0, 0.02f}}},
        {"flop_turned",
         {{"card 1 turned", CardTop[0], face, 0.9f, 1},
          {"card 3 turned", CardTop[2], face, 0.9f, 1},
          {"card 2 still down", CardEdge[1], cover, 0.9f, 1},
          {"card 2 marked for a video", MiddleMarker, orange, 0.6f, 1}}},
        {"chests", {{"the first chest closed", ChestBody, closed, 0.9f, 1}}},
        {"chests_open",
         {{"the first chest open", ChestBody, open, 0.9f, 1},
          {"the second chest marked", SecondChestMarker, orange, 0.6f, 1}}},
        {"offer",
         {{"the stage's backdrop through the window", OfferWindow, backdrop, 0.5f, 1},
          {"the offered character", OfferHero, hero, 0.5f, 1}}},
    };
}

std::string Script(const ScratchFolder& scratch) {
    auto shot = [&](const char* name) { return ShotLines(scratch, name); };
    return "store int Velkarn_Level 3\nwait 6\n" + shot("home") + "click OnlineIcon\nwait 0.3\n" +
           shot("online") +
           "click OnlineGet\nwait 2\nclick SignInBut\nwait 0.2\nclick ButtonGet\nwait 2\nclick "
           "ButtonTomorrow\n"
           "wait 0.2\nstore int Velkarn_Level 4\nstore float Velkarn_UnlockingArms 0\nkey space\n"
           // The run to the win screen, fast-forwarded: 55 s of game time in about 19.
           "timescale 3\nwait 18\ntimescale 1\nwait 1\n"
           "click NextBut\nwait 0.5\n" +
           shot("flop") + "click FlopCard0\nwait 0.5\nclick FlopCard2\nwait 0.6\n" + shot("flop_turned") +
           "click FlopNext\nwait 0.3\nstore int Velkarn_Level 1\nclick GetGoldBut\nwait 6\n" +
           shot("chests") + "click Chest0\nwait 0.3\nclick Chest4\nwait 2.5\n" + shot("chests_open") +
           "click BoxBack\nwait 0.5\nclick RecommendBut\nwait 0.5\n" + shot("offer");
}

}  // namespace

// The card flop, the chests, the online reward and the skin offer in a window as a player
// meets them: cards face down, then turned with the last one marked for a video; a chest
// closed, then open beside a marked one; the icon's ring and its dialog; the offered
// character standing in the offer's window.
TEST(RewardPanelScreens, CardsChestsOnlineRewardAndOfferAreDrawn) {
    ScratchFolder scratch;
    RunRewardScript(scratch, Script(scratch));
    if (HasFatalFailure() || IsSkipped()) return;
    ExpectShots(scratch, Shots());
    nlohmann::json flop =
        nlohmann::json::parse(ScratchFolder::Read(scratch / "flop_turned.json"), nullptr, false);
    ASSERT_TRUE(flop.is_object());
    EXPECT_EQ(flop["rewards"]["flop"]["videoMarked"], (nlohmann::json{false, true, false}));
}
