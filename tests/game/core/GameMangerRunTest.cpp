/*
 * Follows a run from the home screen to the fail screen, along with the stored sound and vibration
 * switches and the state dump. The tests set the run flags and the crowd list by hand, then step
 * frames, since the controller examines them in its update. Stored switches are read at the start,
 * so they must be written before the controller is made. A scripted host records the platform
 * calls, which is how a vibration becomes visible.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/AudioManager.h"
#include "core/PlayeData.h"
#include "crowd/PlayerManger.h"
#include "game/core/GameMangerFixture.h"
#include "platform/app/StateDump.h"
#include "platform/host/ScriptedHost.h"

namespace {

class GameMangerRun : public GameMangerFixture {
protected:
    GameMangerRun() {
        // Two templates are enough here: with no level stored, the launch writes the default of 1.
        WriteLevels(1, 2);
        MakeUi();
        Host::SetCurrent(&host);
    }

    // Other host calls are left out, so they cannot upset the counts.
    std::vector<HostCall> Vibrations() const {
        std::vector<HostCall> found;
        for (const HostCall& call : host.Calls())
            if (call.method == "createVibrator") found.push_back(call);
        return found;
    }

    ScriptedHost host;
};

}  // namespace

namespace {

struct Switches {
    int sound;
    int shock;
};

// The base is already a test fixture, so only the parameter interface is added to it.
class GameMangerStart : public GameMangerRun, public ::testing::WithParamInterface<Switches> {};

}  // namespace

TEST_P(GameMangerStart, BeforeTheFirstFrameTheHomeScreenTheLevelAndTheSwitchesAreApplied) {
    const Switches c = GetParam();
    PlayeData::SetSonnd(c.sound);
    PlayeData::SetShock(c.shock);
    AudioSource& music = Source("BgAudio");
    music.loop = true;
    auto& audio = Create("AudioManager").AddComponent<AudioManager>();
    // The audio manager and its music source are ready before the controller is made, so that its
    // start can apply the sound switch to them.
    audio.BgAudio = music;
    GameManger& game = MakeGame();
    EXPECT_FALSE(Showing("MainPanel")) << "nothing shows before the first frame";
    Frames(1);
    EXPECT_TRUE(Showing("MainPanel"));
    EXPECT_TRUE(Showing("LoadPanel"));
    EXPECT_FALSE(Showing("FailPanel"));
    EXPECT_EQ(game.LoadedLevelNumber(), 1);
    EXPECT_TRUE(game.LeveObj);
    // The stored switches work in reverse: 0 leaves sound and vibration on, and a nonzero number
    // closes them.
    EXPECT_EQ(audio.IsCloseAudio, c.sound != 0);
    EXPECT_EQ(music.IsPlaying(), c.sound == 0);
    EXPECT_EQ(game.IsCloseShock, c.shock != 0);
}

// The 2 and 3 show that any nonzero number counts as off, not just 1. The pairs with a single
// switch set would catch the two being mixed up.
INSTANTIATE_TEST_SUITE_P(StoredSwitches, GameMangerStart,
                         ::testing::Values(Switches{0, 0}, Switches{1, 0}, Switches{0, 3}, Switches{2, 1}));

TEST_F(GameMangerRun, TheLastStickmanGoneDuringARunShowsTheFailScreenInThatFrame) {
    struct Case {
        const char* name;
        bool playing;
        int crowd;
        bool fails;
    };
    const Case cases[] = {
        {"run, crowd emptied", true, 0, true},
        {"run, stickmen left", true, 2, false},
        {"home screen, no crowd yet", false, 0, false},
    };
    for (const Case& c : cases) {
        GameManger& game = MakeGame();
        Frames(1);
        // The battle screen is shown by hand, so that its disappearance can be put down to the
        // fail.
        panels["BattlePanel"]->SetActive(true);
        Ref<GameObject> last = Create("Stickman");
        game.TeammateList = {last};
        game.IsGamePlay = game.IsGame = c.playing;
        // A frame with one stickman left comes first, to show that the flags alone do not fail the
        // run.
        Frames(1);
        ASSERT_FALSE(Showing("FailPanel")) << c.name;
        // The stickman dies: the unit takes itself off the list.
        game.TeammateList.clear();
        for (int i = 0; i < c.crowd; ++i) game.TeammateList.push_back(Create("Stickman"));
        Frames(1);
        EXPECT_EQ(Showing("FailPanel"), c.fails) << c.name;
        EXPECT_EQ(Showing("BattlePanel"), !c.fails) << c.name;
        EXPECT_EQ(game.IsFail, c.fails) << c.name;
        // The fail screen's own close is what leaves it; until then it stays.
        panels["FailPanel"]->SetActive(false);
        Frames(1);
        // IsFail is still set, so the next frame brings the panel back. In the cases that did not
        // fail it stays hidden.
        EXPECT_EQ(Showing("FailPanel"), c.fails) << c.name;
        game.LoadLevel();
        EXPECT_FALSE(game.IsFail) << c.name;
        panels["FailPanel"]->SetActive(false);
        // The reload cleared the run flags as well as IsFail, so a crowd that is still empty does
        // not fail a second time.
        Frames(1);
        EXPECT_FALSE(Showing("FailPanel")) << c.name << ": after the reload the run waits at home";
        DestroyImmediate(game.LeveObj.Get());
        DestroyImmediate(game.GetGameObject());
    }
}

TEST_F(GameMangerRun, SetFinLosesTheRunWhateverTheCrowd) {
    GameManger& game = MakeGame();
    Frames(1);
    panels["BattlePanel"]->SetActive(true);
    // With a stickman still in the list, the crowd rule cannot be what ends this run. No frame
    // follows SetFin, so the screens must change within the call.
    game.TeammateList = {Create("Stickman")};
    game.SetFin();
    EXPECT_TRUE(Showing("FailPanel"));
    EXPECT_FALSE(Showing("BattlePanel"));
    EXPECT_TRUE(game.IsFail);
}

TEST_F(GameMangerRun, OnShockVibratesOnlyWhileTheSwitchIsOn) {
    struct Case {
        int stored;
        size_t vibrations;
    };
    for (const Case c : {Case{0, 1}, Case{1, 0}, Case{7, 0}}) {
        // The host is shared by the cases, so calls left from the last one would be counted again.
        host.ClearCalls();
        PlayeData::SetShock(c.stored);
        GameManger& game = MakeGame();
        Frames(1);
        game.OnShock(30);
        std::vector<HostCall> calls = Vibrations();
        ASSERT_EQ(calls.size(), c.vibrations) << "stored switch " << c.stored;
        if (!calls.empty()) {
            EXPECT_EQ(calls[0].args, std::vector<std::string>{"30"});
        }
        // The settings screen flips the field and the next shock follows it: the one that
        // vibrated goes quiet, the quiet one vibrates.
        game.IsCloseShock = !game.IsCloseShock;
        game.OnShock(30);
        // The total is 1 either way: with 0 stored the first shock vibrates and the second is
        // silent, with 1 or 7 it is the other way round.
        EXPECT_EQ(Vibrations().size(), 1u) << "stored switch " << c.stored;
        DestroyImmediate(game.LeveObj.Get());
        DestroyImmediate(game.GetGameObject());
    }
}

TEST_F(GameMangerRun, TheDumpShowsTheRunTheLevelTheCrowdAndTheScreens) {
    GameManger& game = MakeGame();
    Frames(1);
    game.TeammateList = {Create("Stickman"), Create("Stickman")};
    game.IsGamePlay = game.IsGame = true;
    // The start leaves the loading and home screens showing. Both are hidden so that the dump,
    // which names the active screens, should hold BattlePanel alone.
    panels["LoadPanel"]->SetActive(false);
    panels["BattlePanel"]->SetActive(true);
    panels["MainPanel"]->SetActive(false);
    nlohmann::json dump = StateDump::Build(engine);
    EXPECT_EQ(dump["run"],
              (nlohmann::json{{"IsGamePlay", true}, {"IsGame", true}, {"IsFail", false}, {"IsWin", false}}));
    EXPECT_EQ(dump["level"], (nlohmann::json{{"number", 1}, {"loaded", true}}));
    EXPECT_EQ(dump["crowd"]["size"], 2);
    EXPECT_EQ(dump["panels"], (nlohmann::json{"BattlePanel"}));
    EXPECT_EQ(dump["isChineseVersionID"], GameManger::isChineseVersionID);
}

TEST_F(GameMangerRun, DuringARunTheListHoldsTheObjectOfEveryStickmanUnit) {
    GameManger& game = MakeGame();
    Frames(1);
    // Kept in the order of creation, which is also the order the gathered list is compared in.
    std::vector<Ref<GameObject>> units;
    for (int i = 0; i < 3; ++i) {
        GameObject& unit = Create("Stickman " + std::to_string(i));
        GameObject& gun = engine.GetScene().CreateObject("Gun", &unit.GetTransform());
        unit.AddComponent<PlayerManger>().Ams = {gun};
        units.push_back(unit);
        game.TeammateList.push_back(unit);
    }
    Frames(1);
    EXPECT_TRUE(game.list.empty()) << "the list is only gathered while a run is played";
    // IsGamePlay is enough to start the gathering, as IsGame is still false here.
    game.IsGamePlay = true;
    Frames(1);
    EXPECT_EQ(game.list, units);
    units[1]->SetActive(false);  // an inactive unit is not found
    Frames(1);
    // The inactive unit is still in TeammateList, so the list must come from the units found in
    // the scene. It is also rebuilt each frame, as appending would have left the earlier three in
    // it.
    EXPECT_EQ(game.list, (std::vector<Ref<GameObject>>{units[0], units[2]}));
}
