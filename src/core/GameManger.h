#pragma once
#include <array>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/resources/TemplateRef.h"

class PlayerManger;

// The game controller: lives as long as the app, outside any level. Owns the run flags,
// the crowd's and the enemies' lists and the vibration switch, writes the stored
// defaults on first launch and replaces levels through LoadLevel.
//
//   GameManger* game = GameManger::Instance();
//   if (game && game->IsGamePlay) { ... }
//   game->LoadLevel();   // destroys crowd, enemies and level, loads the next one
class GameManger : public Behaviour {
public:
    // 1 when the device language is Chinese (set by ReadLanguage), else 0.
    static inline int isChineseVersionID = 0;

    std::vector<Ref<GameObject>> TeammateList;
    std::vector<Ref<GameObject>> EnemyList;
    bool IsAddEnd = false;
    bool IsCloseShock = false;
    bool IsGamePlay = false;
    int BulletType = 0;
    bool IsFail = false;
    bool IsWin = false;
    Ref<GameObject> LeveObj;
    bool CloseSkinPanel = false;
    int PropAms = 0;
    bool IsPropAms = false;
    int AmsType = 0;
    Ref<GameObject> WinEffect;
    std::vector<int> Fragment = std::vector<int>(8, 0);
    std::vector<float> AttackNum;  // per weapon type, set with the scene
    Ref<Transform> BulletPar;
    std::vector<Ref<GameObject>> ObjTeammateList;  // kept for the scene; nothing reads it
    std::vector<Ref<GameObject>> enemys;
    std::vector<PlayerManger*> ha;  // scratch of this frame only
    std::vector<Ref<GameObject>> list;
    bool IsGame = false;

    // The live controller; nullptr when none exists.
    static GameManger* Instance();

    void OnShock(int tm);
    void SetFin();
    void LoadLevel();
    void SetDie();
    void Onitialization();
    static void ReadLanguage();

    // The level number the last LoadLevel chose (after the random pick above 43).
    int LoadedLevelNumber() const { return Levelnum; }

    void Describe(FieldVisitor& v) override;
    void Awake() override;
    void Start() override;
    // The chase list and the fail check reach the steps on their 60 Hz frames too.
    void ReferenceFrameUpdate() override { Update(); }
    void Update() override;
    void OnDestroy() override;

    // Stored levels above LastLevel are replaced by a fresh draw from FirstRandomLevel to
    // LastRandomLevel at every load.
    static constexpr int LastLevel = 43;
    static constexpr int FirstRandomLevel = 5;
    static constexpr int LastRandomLevel = 42;

private:
    static void WriteMissingDefaults(const std::vector<int>& fragments, const std::vector<int>& armsLock);
    static int ChooseLevelNumber();
    void ShowFailScreen();

    static inline Ref<GameManger> _instance;
    std::string LevelPath = "Velkarn/Level/Level";
    std::vector<int> ArmsAdsLock = {0, 1, 2};
    TemplateRef Levelgo;
    int Levelnum = 0;
};
