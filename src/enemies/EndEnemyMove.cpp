#include "enemies/EndEnemyMove.h"

#include "core/EventUtil.h"
#include "core/GameManger.h"
#include "core/LevelManger.h"
#include "enemies/SetEnemyMoves.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/physics/Collider.h"
#include "platform/resources/Instantiate.h"
#include "platform/time/Time.h"

REGISTER_COMPONENT(EndEnemyMove);

namespace {

// The walking heading of each MoveType, as a world yaw.
bool HeadingOf(int moveType, float& yaw) {
    static constexpr float Yaws[] = {0, 180, -90, 90};
    if (moveType < 0 || moveType > 3) return false;
    yaw = Yaws[moveType];
    return true;
}

// The turn an "EndEnemy" marker gives a group, by the group's own name.
bool TurnOf(const std::string& name, float& yaw) {
    if (name == "左")
        yaw = 90;
    else if (name == "右")
        yaw = -90;
    else if (name == "上")
        yaw = 0;
    else if (name == "下")
        yaw = 180;
    else
        return false;
    return true;
}

}  // namespace

void EndEnemyMove::Describe(FieldVisitor& v) {
    v("MoveType", MoveType);
    v("EnemyObj", EnemyObj);
    v("Spped", Spped);
    v("IsMove", IsMove);
    v("bossHP", bossHP);
    v("bombHP", bombHP);
    v("enemyHP", enemyHP);
    v("bossNum", bossNum);
    v("bombNum", bombNum);
    v("PuTongNum", PuTongNum);
    v("EnemyNum", EnemyNum);
    v("Num", Num);
    v("Num1", Num1);
    v("enemyBoss", enemyBoss);
    v("enemybomb", enemybomb);
    v("enemyPuTong", enemyPuTong);
    v("start", start);
}

void EndEnemyMove::DescribeMethods(MethodTable& table) {
    table.Add("move", &EndEnemyMove::move);
}

void EndEnemyMove::Awake() {
    ins = this;
}

void EndEnemyMove::Start() {
    EnemyNum = 0;
    Num = 0;
    Num1 = 0;
    EnemyObj.clear();
    for (Transform* child : GetTransform().Children()) EnemyObj.push_back(child);
    StartRoutine(loadEndGold());
}

Routine EndEnemyMove::loadEndGold() {
    for (int i = 0; i < int(EnemyObj.size()); ++i) {
        if (i < bossNum) {
            Keep(enemyBoss, i, SpawnAt(BossPath, i, bossHP));
            ++EnemyNum;
        } else if (Num < bombNum) {
            Keep(enemybomb, Num, SpawnAt(BombPath, EnemyNum, bombHP));
            ++EnemyNum;
            ++Num;
        } else if (Num1 < PuTongNum) {
            Keep(enemyPuTong, Num1, SpawnAt(PuTongPath, EnemyNum, enemyHP));
            ++EnemyNum;
            ++Num1;
        }
        co_await NextFrame();
    }
    if (LevelManger* level = LevelManger::Instance()) level->EndEnemy.push_back(&GetGameObject());
}

// Made under the point so it takes the point's place and facing, then let go of it: the
// enemies live at the scene root and run free of the group. Out of the level, they are
// listed with the level's enemies so that the next LoadLevel removes those still standing.
GameObject* EndEnemyMove::SpawnAt(const char* path, int point, int hp) {
    Transform* at = point < int(EnemyObj.size()) ? EnemyObj[size_t(point)].Get() : nullptr;
    if (!at) return nullptr;
    GameObject* enemy = Instantiate(path, at);
    if (!enemy) return nullptr;
    Transform& place = enemy->GetTransform();
    place.SetLocalPosition({0, 0, 0});
    place.SetLocalEulerAngles({0, 0, 0});
    place.SetParent(nullptr, true);
    if (auto* unit = enemy->GetComponent<Quillon::SetEnemyMoves>()) unit->Hp = float(hp);
    if (GameManger* game = GameManger::Instance()) game->EnemyList.push_back(enemy);
    return enemy;
}

// The arrays are sized in the template; one too short for its count grows rather than
// being written past its end.
void EndEnemyMove::Keep(std::vector<Ref<GameObject>>& kind, int index, GameObject* enemy) {
    if (int(kind.size()) <= index) kind.resize(size_t(index) + 1);
    kind[size_t(index)] = enemy;
}

void EndEnemyMove::Update() {
    if (!start) return;
    Release(enemyBoss);
    Release(enemybomb);
    Release(enemyPuTong);
    start = false;
}

void EndEnemyMove::Release(const std::vector<Ref<GameObject>>& kind) {
    for (const Ref<GameObject>& enemy : kind)
        if (GameObject* alive = enemy.Get())
            if (auto* unit = alive->GetComponent<Quillon::SetEnemyMoves>()) unit->start = true;
}

void EndEnemyMove::FixedUpdate() {
    if (float yaw = 0; HeadingOf(MoveType, yaw)) GetTransform().SetEulerAngles({0, yaw, 0});
    if (IsMove) GetTransform().Translate({0, 0, float(Spped) * Time::DeltaTime()}, Space::Self);
}

void EndEnemyMove::OnTriggerEnter(Collider& other) {
    if (!other.GetGameObject().CompareTag("EndEnemy")) return;
    if (LevelManger* level = LevelManger::Instance()) level->IsEnemyInvincible = true;
    if (float yaw = 0; TurnOf(GetGameObject().Name(), yaw)) GetTransform().SetLocalEulerAngles({0, yaw, 0});
    Invoke("move", StopDelay);
}

void EndEnemyMove::move() {
    LevelManger* level = LevelManger::Instance();
    if (level) {
        if (Transform* coins = level->EndGoldPos.Get()) coins->GetGameObject().SetActive(false);
        level->IsArriveEnd = false;
        if (!level->IsEndEnemyMove) {
            EventUtil::SendMessage(EventEnum::EndWinGold, level->EndGold);
            level->IsEndEnemyMove = true;
        }
    }
    IsMove = false;
}
