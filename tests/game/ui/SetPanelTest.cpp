/*
 * Checks that the two settings switches agree in three places: the number kept in PlayeData, the
 * on and off pictures, and the live flags on the audio manager and game controller. A stored 0
 * means on and a nonzero value means off. Opening the screen draws the pictures from the store,
 * and the component's start, a frame later, copies the values into the flags. A press then changes
 * store, pictures and flag together, so the tests compare them after opening, after pressing and
 * after the store is reopened.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/PlayeData.h"
#include "game/ui/UiFixture.h"
#include "ui/SetPanel.h"

namespace {

// The settings screen on the registry's SetPanel, its four switch pictures inside it, over
// a running game controller and audio manager.
class SettingsScreen : public UiFixture {
protected:
    // The level data is written in the constructor body, so it is in place before a test calls
    // Open, which may create the game controller.
    SettingsScreen() : ui(MakeUi()), audio(MakeAudio()) { WriteLevels(1, 1); }

    // The stored switches first, then the controller (which applies them too) and the
    // screen, opened once its start is due.
    SetPanel& Open(int sonnd, int shock) {
        PlayeData::SetSonnd(sonnd);
        PlayeData::SetShock(shock);
        if (!GameManger::Instance()) MakeGame();
        Frames(1);
        GameObject& screen = *panels["SetPanel"];
        // The component and its pictures are made once and reused by later calls. The pictures are
        // assigned before SetActive(true), because opening is what switches them.
        if (!settings) {
            settings = &screen.AddComponent<SetPanel>();
            settings->SonndON = &UiChild("SonndON", screen);
            settings->SonndOFF = &UiChild("SonndOFF", screen);
            settings->VibrationON = &UiChild("VibrationON", screen);
            settings->VibrationOFF = &UiChild("VibrationOFF", screen);
        }
        screen.SetActive(true);
        return *settings;
    }

    bool Shown(const Ref<GameObject>& picture) const { return picture->ActiveSelf(); }
    bool Playing(const Ref<AudioSource>& source) const { return source->IsPlaying(); }

    UIManger& ui;
    AudioManager& audio;
    // Null tells Open to add a new component. A test that destroys the component must reset this
    // as well, or Open would go on using the destroyed one.
    SetPanel* settings = nullptr;
};

}  // namespace

TEST_F(SettingsScreen, OpeningShowsAndItsStartAppliesTheStoredSwitches) {
    struct Case {
        int sonnd;
        int shock;
    };
    // The last case stores 7 to show that the sound picture depends on zero or nonzero, not on the
    // exact value 1.
    const Case cases[] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}, {7, 0}};
    for (const Case& c : cases) {
        PlayeData::SetSonnd(c.sonnd);
        PlayeData::SetShock(c.shock);
        SetPanel& screen = Open(c.sonnd, c.shock);
        std::string label = "sonnd " + std::to_string(c.sonnd) + ", shock " + std::to_string(c.shock);
        EXPECT_EQ(Shown(screen.SonndOFF), c.sonnd != 0) << label;
        EXPECT_EQ(Shown(screen.SonndON), c.sonnd == 0) << label;
        EXPECT_EQ(Shown(screen.VibrationOFF), c.shock != 0) << label;
        EXPECT_EQ(Shown(screen.VibrationON), c.shock == 0) << label;
        // Hidden again so that the SetActive(true) in the next Open is a real opening that redraws
        // the pictures.
        panels["SetPanel"]->SetActive(false);
    }
    // Its own start applies the switches, whatever the flags said before it.
    audio.IsCloseAudio = false;
    // Both flags now contradict the 1, 1 stored below. The controller already exists, so Open does
    // not make another, and the flags can turn true only through the new component's start.
    GameManger::Instance()->IsCloseShock = false;
    Destroy(*settings);
    settings = nullptr;
    Frames(1);
    Open(1, 1);
    Frames(1);
    EXPECT_TRUE(audio.IsCloseAudio);
    EXPECT_TRUE(GameManger::Instance()->IsCloseShock);
}

TEST_F(SettingsScreen, SoundSwitchClicksBeforeTurningAndRestartsOrStopsTheMusic) {
    SetPanel& screen = Open(1, 0);
    Frames(1);
    ASSERT_TRUE(audio.IsCloseAudio);
    // Stops what is already sounding, so the checks below see just what this press starts.
    Silence();
    screen.OnSonnd();  // off -> on: the click is still muted
    EXPECT_EQ(PlayeData::GetSonnd(), 0);
    EXPECT_FALSE(audio.IsCloseAudio);
    EXPECT_TRUE(Shown(screen.SonndON));
    EXPECT_FALSE(Shown(screen.SonndOFF));
    EXPECT_FALSE(Playing(audio.ButAudio)) << "no click while sound was off";
    EXPECT_TRUE(Playing(audio.BgAudio)) << "the music starts";
    Silence();
    // The music is started by hand after the silence, otherwise the check that it has stopped
    // would pass without the switch doing anything.
    audio.BgAudio->Play();
    screen.OnSonnd();  // on -> off: clicks, then the music stops
    EXPECT_EQ(PlayeData::GetSonnd(), 1);
    EXPECT_TRUE(audio.IsCloseAudio);
    EXPECT_FALSE(Shown(screen.SonndON));
    EXPECT_TRUE(Shown(screen.SonndOFF));
    EXPECT_TRUE(Playing(audio.ButAudio));
    EXPECT_FALSE(Playing(audio.BgAudio));
}

TEST_F(SettingsScreen, VibrationSwitchDecidesWhetherTheHostVibrates) {
    SetPanel& screen = Open(0, 0);
    Frames(1);
    GameManger& game = *GameManger::Instance();
    struct Step {
        int stored;  // after the press
        bool vibrates;
    };
    // Vibration starts on with 0 stored, so the first press stores 1 and mutes it, the second
    // restores 0 and the third stores 1 again.
    const Step steps[] = {{1, false}, {0, true}, {1, false}};
    for (const Step& step : steps) {
        Silence();
        screen.OnShock();
        EXPECT_EQ(PlayeData::GetShock(), step.stored);
        EXPECT_EQ(game.IsCloseShock, !step.vibrates);
        EXPECT_EQ(Shown(screen.VibrationON), step.vibrates);
        EXPECT_EQ(Shown(screen.VibrationOFF), !step.vibrates);
        EXPECT_TRUE(Playing(audio.ButAudio)) << "sound is on: every press clicks";
        // Cleared after the press, so the count covers the direct OnShock call alone: one vibrator
        // call when on, none when off.
        host.ClearCalls();
        game.OnShock(30);
        EXPECT_EQ(HostCalls("createVibrator"), step.vibrates ? 1 : 0);
    }
}

TEST_F(SettingsScreen, SwitchesOutliveTheStoreAndApplyAfterAReopen) {
    SetPanel& screen = Open(0, 0);
    Frames(1);
    screen.OnSonnd();
    screen.OnShock();
    // The current store is detached before it is destroyed, so nothing can reach it through a
    // dangling pointer. Opening the same path again forces the values to come from what was saved.
    Store::SetCurrent(nullptr);
    store.reset();
    store = Store::Open(dataDir + "/data");
    Store::SetCurrent(store.get());
    EXPECT_EQ(PlayeData::GetSonnd(), 1);
    EXPECT_EQ(PlayeData::GetShock(), 1);
    // What a new launch would do: a fresh screen applies what the store says.
    audio.IsCloseAudio = false;
    GameManger::Instance()->IsCloseShock = false;
    panels["SetPanel"]->SetActive(false);
    Destroy(*settings);
    settings = nullptr;
    Frames(1);
    GameObject& screenObject = *panels["SetPanel"];
    // This component gets no pictures, since the test reads just the two flags its start sets.
    settings = &screenObject.AddComponent<SetPanel>();
    screenObject.SetActive(true);
    Frames(1);
    EXPECT_TRUE(audio.IsCloseAudio);
    EXPECT_TRUE(GameManger::Instance()->IsCloseShock);
}

TEST_F(SettingsScreen, CloseGoesBackHomeAndPrivacyAsksTheHost) {
    SetPanel& screen = Open(0, 0);
    // The home screen is hidden first, so finding it shown at the end proves that OnClose brought
    // it back.
    ui.MainPanel->SetActive(false);
    Frames(1);
    Silence();
    screen.call_privacy_agreement();
    EXPECT_EQ(HostCalls("show_privacy_agreement"), 1);
    screen.OnClose();
    EXPECT_TRUE(Playing(audio.ButAudio));
    EXPECT_TRUE(GameManger::Instance()->CloseSkinPanel);
    EXPECT_TRUE(Showing("MainPanel"));
    EXPECT_FALSE(Showing("SetPanel"));
}
