#pragma once
#include <limits>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/physics/CharacterController.h"
#include "platform/time/RoutineHandle.h"

// The per-level controller and blackboard: one in every level template, living and dying
// with it. Holds the references into the level and the run-wide values the crowd,
// bullets, enemies and the end payout share.
//
//   LevelManger* level = LevelManger::Instance();
//   if (level && level->IsUpAttack) Fire();
class LevelManger : public Behaviour {
public:
    static inline bool IsLoad = false;  // a batch of stickmen was just added
    static inline int LockArmsID = -1;  // weapon prop being placed, -1 when none

    Ref<Transform> EndPosPar;
    std::vector<Ref<Transform>> EndPos;
    bool IsEnd = false;
    bool CameraIsEnd = false;
    Ref<Transform> CameraEndPos;
    bool PlayerIsEnd = false;
    Ref<Transform> PlayerPos;
    Ref<Transform> ParentObj;  // kept for the level; nothing reads it
    int CircleNum = 0;
    int Wavenumber = 0;
    std::vector<int> CharacterLock;
    float AttackNum = 0.04f;
    int EndGold = 0;
    bool IsEndMoney = false;
    Ref<Transform> Floor;
    std::vector<Ref<Transform>> FloorList;
    bool IsUpAttack = true;
    int TipsNumber = 0;
    int BulletNumberAudio = 0;
    int EnemyDeathAudio = 0;
    int BulletNumber = 0;
    Ref<Transform> Arms;
    bool IsArriveEnd = false;
    int EndEnemyDeath = 0;
    Ref<Transform> EndGoldPos;
    std::vector<Ref<GameObject>> EndEnemy;
    bool IsEnemyInvincible = false;
    Ref<GameObject> EndGoldEffect;
    bool IsIronBall = false;
    int IronBallPosDir = 0;
    bool IsEndEnemyMove = false;
    int EnemeyType = 0;

    static LevelManger* Instance();

    void UPdateAmsSkin(int type);
    void UpdateAniMove();
    void UpdateAniIdle();
    void UPdateBallSkin();
    void UPdateBallSkin1();
    void ResetPos();
    void InvIsload();
    void LoadArm(Transform& Pos);

    // The number of stickmen in the rebuild under way (also set by the adding gates).
    int LoadNum = 21;

    void Describe(FieldVisitor& v) override;
    void DescribeMethods(MethodTable& table) override;
    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnDestroy() override;

private:
    void PropAmsFromStore();
    Routine LoadFloors();
    void CollectEndPositions();
    void SetCameraCulling();
    void BeginRebuild(std::vector<Ref<Transform>>& slots);
    void RebuildStart(int count);
    void RebuildOne(const Ref<Transform>& slot);
    // Re-dresses the crowd in the chosen skin while a run is on; false at home.
    bool DressRunningCrowd();
    void RebuildEnd();
    Routine RebuildStepwise(std::vector<Ref<Transform>> slots, int count);
    void UpdatePos_2(Transform* obj, Transform& go);

    static inline Ref<LevelManger> _instance;
    Ref<CharacterController> chController;
    std::vector<Ref<Transform>> AddPos;
    std::vector<Ref<Transform>> AddObj;
    int cubeindex = 0;
    int index = 0;
    float distance = std::numeric_limits<float>::infinity();
    Ref<Transform> nearbyEnemy;
    RoutineHandle _rebuild;          // the stepwise rebuild under way, replaced by the next one
    int _rebuildLeft = 0;            // stickmen it has still to make, which the next one makes instead
    bool _reportedNoEndPos = false;  // a level without end positions is said once
};
