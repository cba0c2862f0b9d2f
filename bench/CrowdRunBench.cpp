// A crowd of 500 of the game's stickmen firing the game's pooled bullets down a headless
// track at 20 number gates and 60 enemies ahead: one frame of game time (one fixed step), and how many
// heap allocations a frame makes once the pools are warm. Counted with a replaced global
// operator new, which is why this bench is a binary of its own.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "core/GameManger.h"
#include "core/LevelManger.h"
#include "core/PlayeData.h"
#include "core/PoolControl.h"
#include "counting/AllocationCount.h"
#include "crowd/GeneratePos.h"
#include "crowd/PlayerManger.h"
#include "enemies/Enemy.h"
#include "platform/core/Core.h"
#include "platform/log/Log.h"
#include "platform/resources/Resources.h"
#include "platform/store/Store.h"

namespace {

constexpr float Step = 0.02f;  // one fixed step a frame
constexpr int Crowd = 500;
constexpr int Enemies = 60;
constexpr int Gates = 20;
constexpr float EnemyHp = 1e5f;  // outlasts any measure, small enough for a float to show a 0.04 hit
constexpr double FrameBudgetMs = 4;

// The level as the level template and the home screen leave it at the start of a run.
class CrowdRun {
public:
    CrowdRun() {
        std::string pattern = (std::filesystem::temp_directory_path() / "velkarn-crowdbench-XXXXXX").string();
        _dataDir = mkdtemp(pattern.data()) ? pattern : "/tmp";
        _store = Store::Open(_dataDir + "/data");
        Store::SetCurrent(_store.get());
        PlayeData::SetAttackSpeedNum(0);
        Resources::SetRoot(VELKARN_SOURCE_DIR "/assets");
        Scene& scene = engine.GetScene();
        GameManger& game = scene.CreateObject("GameManger").AddComponent<GameManger>();
        game.SetEnabled(false);  // registered, but it loads no level of its own
        game.AttackNum = std::vector<float>(10, 0.04f);
        game.BulletPar = scene.CreateObject("BulletPar").GetTransform();
        GameObject& levelRoot = scene.CreateObject("Level");
        LevelManger& level = levelRoot.AddComponent<LevelManger>();
        level.SetEnabled(false);
        GameObject& formationObject = scene.CreateObject("Formation", &levelRoot.GetTransform());
        GeneratePos& formation = formationObject.AddComponent<GeneratePos>();
        formation.ParentObj = formationObject.GetTransform();
        _crowdRoot = &formationObject.GetTransform();
        for (int i = 0; i < Crowd; ++i) {
            GameObject& slot = scene.CreateObject("Slot", _crowdRoot);
            formation.ObjList.push_back(&slot);
        }
        formation.OnLoad(Crowd);
        for (int i = 0; i < Crowd; ++i) {
            GameObject* stickman = Instantiate("Velkarn/CharacterSkinS/stickbase_0",
                                               &formation.ObjList[size_t(i)]->GetTransform());
            game.TeammateList.push_back(stickman);
        }
        AddGates(levelRoot.GetTransform());
        AddEnemies(game, levelRoot.GetTransform());
        game.IsCloseShock = true;  // vibration off: the host is not part of this measure
        game.IsGamePlay = true;
        for (int i = 0; i < 250; ++i) engine.Frame(Step);  // 5 s: the pools fill up
    }
    ~CrowdRun() {
        Store::SetCurrent(nullptr);
        std::error_code ignored;
        std::filesystem::remove_all(_dataDir, ignored);
    }

    // Enemies still standing: each one dead during the measure is a fault of the set-up.
    size_t EnemiesLeft() const { return GameManger::Instance()->EnemyList.size(); }

    // Hit points the enemies have lost so far: none would mean the bullets miss them.
    double EnemyDamage() const {
        double lost = 0;
        for (const Ref<GameObject>& enemy : GameManger::Instance()->EnemyList)
            if (const Enemy* unit = enemy.Get() ? enemy.Get()->GetComponent<Enemy>() : nullptr)
                lost += double(EnemyHp - unit->Hp);
        return lost;
    }

    // Hides the crowd, so that a frame is the level's own work with the pools kept warm.
    void HideCrowd() { _crowdRoot->GetGameObject().SetActive(false); }

    Engine engine;

private:
    // Number gates under fire in rows on both sides of the track, as a level's gate
    // stretch is; the middle lane stays open, so that the enemies behind are shot too.
    static void AddGates(Transform& level) {
        const float columns[] = {-7.5f, -4.5f, 4.5f, 7.5f};
        for (int i = 0; i < Gates; ++i) {
            const char* gate = i % 2 ? "Velkarn/Gate/TeammateAdd" : "Velkarn/Gate/TeammateSub";
            Vector3 at{columns[i % 4], 0, 5.0f + 2.5f * float(i / 4)};
            if (GameObject* board = Instantiate(gate, at, Quat::Identity()))
                board->GetTransform().SetParent(&level);
        }
    }

    // The game's enemy kinds in rows behind the gates, in the bullets' reach (22.5 units), facing the crowd,
    // with hit points that outlast any measure: they are shot for as long as the benchmark runs.
    static void AddEnemies(GameManger& game, Transform& level) {
        const char* kinds[] = {"Velkarn/Enemy/Enemy", "Velkarn/Enemy/Enemy1", "Velkarn/Enemy/Enemy2",
                               "Velkarn/Enemy/Enemy3", "Velkarn/Enemy/Enemy5"};
        for (int i = 0; i < Enemies; ++i) {
            Vector3 at{-4.75f + 0.5f * float(i % 20), 0, 17.0f + 1.5f * float(i / 20)};
            GameObject* enemy = Instantiate(kinds[i % 5], at, Quat::Euler(Vector3{0, 180, 0}));
            if (!enemy) continue;
            enemy->GetTransform().SetParent(&level);
            enemy->GetComponent<Enemy>()->Hp = EnemyHp;
            game.EnemyList.push_back(enemy);
        }
    }

    std::string _dataDir;
    std::unique_ptr<Store> _store;
    Transform* _crowdRoot = nullptr;
};

// Counts what the timed loop allocates. The game asks for none at all once the pools
// are warm: the counter sits beside that goal of zero in the results.
class SteadyState {
public:
    explicit SteadyState(benchmark::State& state) : _state(state), _before(AllocationCount::Total()) {
        AllocationCount::Watch(true);
    }
    ~SteadyState() { AllocationCount::Watch(false); }

    // Publishes allocations per unit of work as the counter `name`, beside its goal.
    // A name, not a string: making one may allocate, and the count is not taken yet.
    void Report(const char* name, long long units) {
        AllocationCount::Watch(false);
        long long made = AllocationCount::Total() - _before;
        _state.counters[name] = double(made) / double(units ? units : 1);
        _state.counters[std::string(name) + "_goal_max"] = 0;
    }

private:
    benchmark::State& _state;
    long long _before;
};

void BM_CrowdRun500Firing(benchmark::State& state) {
    CrowdRun run;
    if (run.EnemiesLeft() != size_t(Enemies)) {
        state.SkipWithError("the enemies did not all come out of their templates alive");
        return;
    }
    double damageBefore = run.EnemyDamage();
    long long frames = 0;
    auto started = std::chrono::steady_clock::now();
    SteadyState steady(state);
    for (auto _ : state) {
        run.engine.Frame(Step);
        ++frames;
    }
    steady.Report("allocs_per_frame", frames);
    double msPerFrame =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count() /
        double(frames ? frames : 1);
    state.counters["ms_per_frame"] = msPerFrame;
    state.counters["ms_per_frame_goal_max"] = FrameBudgetMs;
    const SubPool* bullets = PoolControl::Instance()->Find("Velkarn/BulletS/0");
    state.counters["bullets_made"] = bullets ? double(bullets->pool.size()) : 0;
    state.counters["enemies_left"] = double(run.EnemiesLeft());
    state.counters["enemy_hp_lost"] = run.EnemyDamage() - damageBefore;
    if (run.EnemyDamage() == damageBefore)
        state.SkipWithError("no bullet reached an enemy during the measure");
    if (run.EnemiesLeft() != size_t(Enemies)) state.SkipWithError("enemies died during the measure");
}
BENCHMARK(BM_CrowdRun500Firing)->Unit(benchmark::kMillisecond);

// The pool and bullet path alone: one bullet, one shot sound and one label handed out and
// parked again, as a shot that hits a board does. Then the frame it spans, in which the
// tween and delayed-call phases recycle what the cycle let go: its allocations count, its
// time does not. The crowd stays hidden, so the frame is the level's own work.
class ShotCycle {
public:
    static constexpr int WarmUpCycles = 1000;

    explicit ShotCycle(CrowdRun& run)
        : _run(run),
          _pool(*PoolControl::Instance()),
          _muzzle(run.engine.GetScene().CreateObject("Muzzle").GetTransform()) {
        run.HideCrowd();
        // Out for a frame first, as in play: what is parked before its first frame would
        // otherwise wait for its Start at every hand-out.
        Shot shot = Fire();
        _run.engine.Frame(Step);
        Park(shot);
        // Cancelled delayed calls leave stale timers that are swept once a few hundred
        // have piled up: the queue's storage is full grown only after the first sweep.
        for (int i = 0; i < WarmUpCycles; ++i) (*this)();
    }

    void operator()() {
        Park(Fire());
        _run.engine.Frame(Step);
    }
    // The same, with only the hand-out and parking timed; the frame's allocations still count.
    void operator()(benchmark::State& state) {
        Park(Fire());
        state.PauseTiming();
        _run.engine.Frame(Step);
        state.ResumeTiming();
    }

private:
    struct Shot {
        GameObject* bullet;
        GameObject* sound;
        GameObject* label;
    };

    Shot Fire() {
        return {_pool.Spawn("Velkarn/BulletS/0", _muzzle, 0),
                _pool.Spawn("Velkarn/Audio/BulletAudio", _muzzle, 41),
                _pool.Spawn("Velkarn/Prop/AttakTips", _muzzle, 40)};
    }
    void Park(const Shot& shot) {
        _pool.UnSpwan(shot.bullet);
        _pool.UnSpwan(shot.sound);
        _pool.UnSpwan(shot.label);
    }

    CrowdRun& _run;
    PoolControl& _pool;
    Transform& _muzzle;
};

void BM_PoolShotCycle(benchmark::State& state) {
    CrowdRun run;
    ShotCycle cycle(run);
    long long cycles = 0;
    SteadyState steady(state);
    for (auto _ : state) {
        cycle(state);
        ++cycles;
    }
    steady.Report("allocs_per_cycle", cycles);
}
BENCHMARK(BM_PoolShotCycle)->Unit(benchmark::kMicrosecond);

}  // namespace

namespace {

// The engine's share of the shot cycle above: parking and handing out are a deactivation
// and an activation each.
void BM_SetActiveToggle(benchmark::State& state) {
    Engine engine;
    GameObject& object = engine.GetScene().CreateObject("Toggled");
    object.SetActive(false);  // the first toggle sizes the scene's lists
    object.SetActive(true);
    long long toggles = 0;
    SteadyState steady(state);
    for (auto _ : state) {
        object.SetActive(false);
        object.SetActive(true);
        toggles += 2;
    }
    steady.Report("allocs_per_toggle", toggles);
}
BENCHMARK(BM_SetActiveToggle);

}  // namespace
