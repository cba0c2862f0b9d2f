/*
 * Adds bullet hits to a displayed number and copies its whole part to the level. Update loads the
 * stored starting value once play begins and redraws the label; OnTriggerEnter does the adding.
 */
#include "track/AddMoney.h"

#include "core/GameManger.h"
#include "core/LevelManger.h"
#include "core/PlayeData.h"
#include "crowd/detail/GateNumbers.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"

REGISTER_COMPONENT(AddMoney);

namespace {

constexpr double SmallestStep = 0.1;  // compared in double, as the game always has

}  // namespace

void AddMoney::Start() {
    if (textnum) _labelFit.Take(*textnum, GetTransform().Find("Board"));
}

void AddMoney::Update() {
    GameManger* game = GameManger::Instance();
    // IsEnd makes this load happen once; repeating it would wipe out what bullets have added.
    if (!IsEnd && game && game->IsGamePlay) {
        StartLoadNum = float(PlayeData::GetAddGoldLvl());
        IsEnd = true;
    }
    if (!textnum) return;
    textnum->SetText("+" + detail::FormatFixed(StartLoadNum, 1));
    _labelFit.Apply(*textnum);
}

void AddMoney::OnTriggerEnter(Collider& other) {
    if (!other.GetGameObject().CompareTag("Bullet")) return;
    LevelManger* level = LevelManger::Instance();
    AddBulletNum += level ? level->AttackNum : 0.04f;
    // With 0.04 per bullet the first two hits only gather 0.08; the third makes 0.12, so 1.0
    // becomes 1.12 and is rounded to 1.1 below.
    if (double(AddBulletNum) >= SmallestStep) {
        StartLoadNum += AddBulletNum;
        AddBulletNum = 0;
    }
    StartLoadNum = detail::RoundHalfEven(StartLoadNum, 1);
    if (level) level->EndGold = int(StartLoadNum);
}

void AddMoney::Describe(FieldVisitor& v) {
    v("textnum", textnum);
}
