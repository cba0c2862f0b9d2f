/*
 * Runs a barrier in two stages that meet in the flag IsMechanism. Bullets lower Hp through
 * OnBulletHit, which shrinks board pieces and sets the flag when nothing is left; after that the
 * first contact from a crowd layer starts RunMechanism, which plays either the iron-ball sequence
 * or two routines side by side. Start has to store the full Hp first, since the thresholds are
 * shares of it.
 */
#include "track/AddEnemy.h"

#include "core/AudioManager.h"
#include "core/GameManger.h"
#include "crowd/BulletController.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/log/Log.h"
#include "platform/physics/BoxCollider.h"
#include "platform/time/RoutineWaits.h"
#include "platform/tween/Tween.h"

REGISTER_COMPONENT(AddEnemy);

namespace {

constexpr int CrowdLayer = 19;
constexpr int HelperLayer = 8;
constexpr const char* BrokenText = "粉碎";
constexpr const char* BrokenTextEn = "SMASHED";
const Vector3 SuckedScale{0.5f, 0.5f, 0.5f};
const Vector3 PulseBackScale{1, 1, 1};

}  // namespace

void AddEnemy::Start() {
    num = Hp;
    if (board.size() != size_t(PieceCount))
        Log::Warning(Log::Str("AddEnemy on ", Name(), ": the board should have ", PieceCount,
                              " pieces in the order they fall, not ", board.size()));
}

void AddEnemy::OnTriggerEnter(Collider& other) {
    GameObject& entering = other.GetGameObject();
    if (entering.CompareTag("Bullet")) {
        const auto* shot = entering.GetComponent<BulletController>();
        OnBulletHit(shot ? shot->Power : 1);
    }
    if (entering.Layer() != CrowdLayer && entering.Layer() != HelperLayer) return;
    if (IsMechanism && !_sprung) {
        _sprung = true;
        if (auto* box = GetComponent<BoxCollider>()) box->enabled = false;
        RunMechanism();
    }
    if (AudioManager* audio = AudioManager::Instance()) audio->increaseAudioClick();
}

void AddEnemy::OnBulletHit(float power) {
    Hp -= power;
    // The lowest share is tested first, since 0.2 would also pass the 0.75 test. From 40 points
    // with Power 1, hit 10 gives 30 / 40 = 0.75 and piece 0, hit 20 piece 1, hit 30 piece 2 and
    // hit 40 piece 3.
    float f = Hp / num;
    if (f <= 0) {
        Shrink(3);
        if (textnum) textnum->SetText(GameManger::isChineseVersionID == 1 ? BrokenText : BrokenTextEn);
        IsMechanism = true;
    } else if (f <= 0.25f) {
        Shrink(2);
    } else if (f <= 0.5f) {
        Shrink(1);
    } else if (f <= 0.75f) {
        Shrink(0);
    }
}

void AddEnemy::Shrink(int piece) {
    Transform* part = piece < int(board.size()) ? board[size_t(piece)].Get() : nullptr;
    if (part) Tween::Scale(*part, Vector3{0, 0, 0}, disappearTime);
}

void AddEnemy::RunMechanism() {
    if (Type == 0) {
        IronBallStyle();
        return;
    }
    StartRoutine(Suction());
    StartRoutine(Pulse());
}

void AddEnemy::IronBallStyle() {
    if (!IronBall) {
        Log::Warning(Log::Str("AddEnemy on ", Name(), ": an iron-ball barrier has no IronBall to drop"));
        if (EnemyObj) EnemyObj->SetActive(false);
        return;
    }
    Tween::LocalMoveY(*IronBall, BallHeight, BallRiseSeconds).OnComplete([this] {
        if (EnemyObj) EnemyObj->SetActive(false);
        // Invoke finds the method by this name, so it must match the one added in DescribeMethods.
        // The ball starts to shrink about 0.5 + 0.3 = 0.8 s after the mechanism starts.
        Invoke("InvokeBall", BallShrinkDelay);
    });
}

void AddEnemy::InvokeBall() {
    if (IronBall) Tween::Scale(*IronBall, Vector3{0, 0, 0}, BallShrinkSeconds);
}

Routine AddEnemy::Suction() {
    for (size_t i = 0; i < Enemy.size(); ++i) {
        // The wait comes first, so enemy i sets off about (i + 1) * 0.06 s in, the third at 0.18
        // s. Empty slots take their wait as well.
        co_await WaitForSeconds(SuctionInterval);
        // An enemy may have gone meanwhile (killed, or its group removed).
        Transform* enemy = Enemy[i].Get();
        if (!enemy) continue;
        Tween::Scale(*enemy, SuckedScale, SuctionSeconds).SetOnReferenceFrames();
        if (MovPos) Tween::Move(*enemy, MovPos->Position(), SuctionSeconds).SetOnReferenceFrames();
    }
}

// Makes two passes over the parts, scaling them to 1.5 and then back to 1. Run it once per
// barrier: the index and scale are members, and at the end the index is left equal to the part
// count.
Routine AddEnemy::Pulse() {
    if (VacuumCleaner.empty()) {
        Log::Warning(
            Log::Str("AddEnemy on ", Name(), ": a vacuum barrier has no VacuumCleaner parts to pulse"));
        co_return;
    }
    int count = int(VacuumCleaner.size());
    while (true) {
        if (Transform* part = VacuumCleaner[size_t(VacuumCleanerIndex)].Get())
            Tween::Scale(*part, VacuumScale, PulseSeconds);
        VacuumCleanerIndex += 1;
        bool secondPass = VacuumScale == PulseBackScale;
        // The index has already moved on, so 5 means the fifth part has just had its turn; with
        // fewer than five parts this point is not reached. With six parts it comes about 10 * 0.05
        // = 0.5 s in.
        if (secondPass && VacuumCleanerIndex == HideAtPart)
            for (const Ref<Transform>& enemy : Enemy)
                if (enemy) enemy->GetGameObject().SetActive(false);
        if (VacuumCleanerIndex >= count) {
            if (secondPass) co_return;
            VacuumScale = PulseBackScale;
            VacuumCleanerIndex = 0;
        }
        co_await WaitForSeconds(PulseInterval);
    }
}

void AddEnemy::Describe(FieldVisitor& v) {
    v("Type", Type);
    v("textnum", textnum);
    v("board", board);
    v("Hp", Hp);
    v("IronBall", IronBall);
    v("EnemyObj", EnemyObj);
    v("Enemy", Enemy);
    v("VacuumCleaner", VacuumCleaner);
    v("MovPos", MovPos);
}

void AddEnemy::DescribeMethods(MethodTable& table) {
    table.Add("InvokeBall", &AddEnemy::InvokeBall);
}
