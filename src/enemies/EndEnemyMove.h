#pragma once
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/time/Routine.h"

// The final-battle group at the end of a track. Its direct children are spawn points,
// filled one per frame from the level's start: first bossNum bosses
// ("Velkarn/Enemy/EnemyBoss1"), then bombNum bombers ("Enemybomb2"), then PuTongNum
// ordinary enemies ("EnemyPuTong3"), each given its kind's hit points and left at the
// scene root where its point stands. `start` (set by the stop marker) lets every enemy
// that exists by then chase the crowd. The group may walk (IsMove, heading MoveType);
// on an "EndEnemy" marker it makes every enemy invincible, turns by its own name ("左",
// "右", "上", "下") and 2 s later stops, hides the dropped coins and pays the end gold
// (EndWinGold, once per level whichever group gets there first).
//
//   "components": [{"type": "EndEnemyMove", "bossNum": 1, "bombNum": 2, "PuTongNum": 3,
//                   "bossHP": 60, "bombHP": 10, "enemyHP": 5}]
class EndEnemyMove : public Behaviour {
public:
    static constexpr const char* BossPath = "Velkarn/Enemy/EnemyBoss1";
    static constexpr const char* BombPath = "Velkarn/Enemy/Enemybomb2";
    static constexpr const char* PuTongPath = "Velkarn/Enemy/EnemyPuTong3";
    static constexpr float StopDelay = 2;

    // The group created last (none once it is destroyed).
    static inline Ref<EndEnemyMove> ins;

    int MoveType = -1;  // 0 yaw 0, 1 yaw 180, 2 yaw -90, 3 yaw 90; else the heading is left alone
    std::vector<Ref<Transform>> EnemyObj;
    int Spped = 5;
    bool IsMove = false;
    int bossHP = 0;
    int bombHP = 0;
    int enemyHP = 0;
    int bossNum = 0;
    int bombNum = 0;
    int PuTongNum = 0;
    int EnemyNum = 0;
    int Num = 0;
    int Num1 = 0;
    std::vector<Ref<GameObject>> enemyBoss;
    std::vector<Ref<GameObject>> enemybomb;
    std::vector<Ref<GameObject>> enemyPuTong;
    bool start = false;

    Routine loadEndGold();
    void move();

    void Describe(FieldVisitor& v) override;
    void DescribeMethods(MethodTable& table) override;
    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnTriggerEnter(Collider& other) override;

private:
    GameObject* SpawnAt(const char* path, int point, int hp);
    static void Keep(std::vector<Ref<GameObject>>& kind, int index, GameObject* enemy);
    static void Release(const std::vector<Ref<GameObject>>& kind);
};
