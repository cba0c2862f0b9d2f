// The skin screen in the game's own Main scene, headless: the frames that open it, switch
// its pages and choose a skin, and every frame of a crowd of 500 re-dressed one stickman a
// frame after a choice. Each must stay within one 60 fps frame (16 ms); the benchmark fails
// itself when one does not.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "ads/AdsManger.h"
#include "core/GameManger.h"
#include "core/LevelManger.h"
#include "core/PlayeData.h"
#include "crowd/GeneratePos.h"
#include "platform/core/Core.h"
#include "platform/host/Host.h"
#include "platform/log/Log.h"
#include "platform/resources/Instantiate.h"
#include "platform/resources/Resources.h"
#include "platform/store/Store.h"
#include "platform/ui/UiAutomation.h"

namespace {

constexpr float Step = 1.0f / 60;
constexpr double FrameBudgetMs = 16;
constexpr int Crowd = 500;

class SkinScreen {
public:
    SkinScreen() {
        std::string pattern = (std::filesystem::temp_directory_path() / "velkarn-skinbench-XXXXXX").string();
        _dataDir = mkdtemp(pattern.data()) ? pattern : "/tmp";
        _store = Store::Open(_dataDir + "/data");
        Store::SetCurrent(_store.get());
        Resources::SetRoot(VELKARN_SOURCE_DIR "/assets");
        _engine.SetSceneLoader(Resources::LoadSceneInto);
        Host::SetCurrent(&_host);
        PlayeData::SetRoleLockFragment({3, 3, 3, 3, 3, 3, 3, 3});
        LogCapture quiet;
        _engine.LoadSceneNow("Main");
        Frames(240);  // the first load's cover has gone
    }
    ~SkinScreen() {
        Host::SetCurrent(nullptr);
        Store::SetCurrent(nullptr);
        std::error_code ignored;
        std::filesystem::remove_all(_dataDir, ignored);
    }
    // The longest of `frames` frames after a click on `name`, in milliseconds.
    double ClickAndTime(const std::string& name, int frames = 3) {
        std::string error;
        if (!UiAutomation::Click(name, error)) return -1;
        return TimeFrames(frames);
    }
    double TimeFrames(int frames) {
        LogCapture quiet;  // stickmen log their weapon at every pose change
        double longest = 0;
        for (int i = 0; i < frames; ++i) {
            auto start = std::chrono::steady_clock::now();
            _engine.Frame(Step);
            longest = std::max(longest, Ms(std::chrono::steady_clock::now() - start));
        }
        return longest;
    }
    // Stickmen up to `count`, each on a formation slot of its own, as the gates leave them.
    void GrowCrowd(int count) {
        GameManger* game = GameManger::Instance();
        GeneratePos* formation = GeneratePos::Instance();
        while (game && formation && int(game->TeammateList.size()) < count) {
            GameObject* slot = formation->AddSlot(std::to_string(game->TeammateList.size()));
            GameObject* stickman = Instantiate("Velkarn/CharacterSkinS/stickbase_0");
            if (!slot || !stickman) return;
            stickman->GetTransform().SetParent(&slot->GetTransform(), false);
            game->TeammateList.push_back(stickman);
        }
        formation->LoadPosL();
        Frames(5);
    }
    // How long `act` takes, in milliseconds.
    double TimeCall(const std::function<void()>& act) {
        LogCapture quiet;
        auto start = std::chrono::steady_clock::now();
        act();
        return Ms(std::chrono::steady_clock::now() - start);
    }
    void Frames(int count) {
        LogCapture quiet;
        for (int i = 0; i < count; ++i) _engine.Frame(Step);
    }

private:
    static double Ms(std::chrono::steady_clock::duration d) {
        return std::chrono::duration<double, std::milli>(d).count();
    }
    std::string _dataDir;
    std::unique_ptr<Store> _store;
    Engine _engine;
    ScriptedHost _host{HostMode::Success};
};

void Judge(benchmark::State& state, double longest, const char* what) {
    state.counters["longest_frame_ms"] = longest;
    if (longest < 0)
        state.SkipWithError("a control to press is not on screen");
    else if (longest > FrameBudgetMs)
        state.SkipWithError(what);
}

}  // namespace

// Opening the screen, the character tab, the weapon tab and a choice of a character cell:
// the longest frame of each press.
static void BM_SkinScreenPresses(benchmark::State& state) {
    double longest = 0;
    for (auto _ : state) {
        SkinScreen screen;
        for (const char* press : {"En_SkinBut", "CharacterBut", "WeaponBut", "CharacterBut", "3"})
            longest = std::max(longest, screen.ClickAndTime(press));
    }
    Judge(state, longest, "a press of the skin screen took longer than a 60 fps frame");
}
BENCHMARK(BM_SkinScreenPresses)->Unit(benchmark::kMillisecond)->Iterations(3);

// A crowd of 500 re-dressed after a choice, one stickman a frame: the longest frame.
static void BM_SkinRedressCrowdOf500(benchmark::State& state) {
    double longest = 0;
    for (auto _ : state) {
        SkinScreen screen;
        screen.GrowCrowd(Crowd);
        screen.ClickAndTime("En_SkinBut");
        screen.ClickAndTime("CharacterBut");
        longest = std::max(longest, screen.ClickAndTime("5", Crowd + 40));
    }
    Judge(state, longest, "a frame of the re-dressing took longer than a 60 fps frame");
}
BENCHMARK(BM_SkinRedressCrowdOf500)->Unit(benchmark::kMillisecond)->Iterations(2);

// A prop gate's character for a running crowd of 500 (the call: the crowd re-dressed in
// place), beside the same crowd rebuilt in one step at home (the old way mid-run too), and
// the longest of the next frames of the running crowd in its new look.
static void BM_SkinPropGateCrowdOf500(benchmark::State& state) {
    double running = 0, rebuilt = 0, after = 0;
    for (auto _ : state) {
        SkinScreen screen;
        screen.GrowCrowd(Crowd);
        rebuilt = std::max(rebuilt, screen.TimeCall([] { LevelManger::Instance()->UPdateBallSkin1(); }));
        screen.TimeFrames(30);
        GameManger::Instance()->IsGamePlay = true;
        screen.TimeFrames(30);
        running = std::max(running, screen.TimeCall([] { AdsManger::Instance()->SetPlayerNum(6); }));
        after = std::max(after, screen.TimeFrames(10));
    }
    state.counters["rebuild_at_home_ms"] = rebuilt;
    state.counters["next_frames_longest_ms"] = after;
    state.counters["redress_ms"] = running;
    Judge(state, running, "re-dressing the running crowd took longer than a 60 fps frame");
}
BENCHMARK(BM_SkinPropGateCrowdOf500)->Unit(benchmark::kMillisecond)->Iterations(2);
