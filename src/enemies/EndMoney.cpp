/*
 * Runs the end-of-level payout in stages: coins are placed from the start, the roller moves once
 * the level raises IsEndMoney, and touching the board sets off the display and the delayed
 * payment. The end gold is read from the level twice, first to choose how many slots to show and
 * again when paying.
 */
#include "enemies/EndMoney.h"

#include <algorithm>

#include "core/EventUtil.h"
#include "core/LevelManger.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/physics/Collider.h"
#include "platform/resources/Instantiate.h"
#include "platform/time/Time.h"

REGISTER_COMPONENT(EndMoney);

void EndMoney::Describe(FieldVisitor& v) {
    v("MoveSpeed", MoveSpeed);
    v("x", x);
    v("targets", targets);
    v("EmdGold", EmdGold);
}

void EndMoney::DescribeMethods(MethodTable& table) {
    // The name has to match the string that displayEmdGold hands to Invoke.
    table.Add("invokeEmdGold", &EndMoney::invokeEmdGold);
}

void EndMoney::Start() {
    StartRoutine(loadEndGold());
}

// The slot count is read again at every step: slots added meanwhile are filled too.
Routine EndMoney::loadEndGold() {
    // EmdGold is tested again after each frame's wait, so filling simply ends if the container
    // goes away meanwhile.
    for (int i = 0; EmdGold && i < EmdGold->GetTransform().ChildCount(); ++i) {
        Transform* slot = EmdGold->GetTransform().GetChild(i);
        if (GameObject* coin = Instantiate(CoinPath, slot)) coin->GetTransform().SetLocalPosition({0, 0, 0});
        co_await NextFrame();
    }
}

float EndMoney::NextSpin(float angle, float degrees) {
    float next = angle + degrees;
    // The excess is dropped, not carried over: 358 + 6 gives 0 rather than 4, while exactly 360 is
    // kept.
    return next > 360 ? 0 : next;
}

void EndMoney::FixedUpdate() {
    const LevelManger* level = LevelManger::Instance();
    if (!level || !level->IsEndMoney) return;
    float step = Time::DeltaTime();
    x = NextSpin(x, SpinPerSecond * step);
    Transform& self = GetTransform();
    self.SetLocalEulerAngles({x, 0, 0});
    if (Transform* goal = targets.Get())
        self.SetPosition(Vec3::MoveTowards(self.Position(), goal->Position(), MoveSpeed * step));
}

void EndMoney::OnTriggerEnter(Collider& other) {
    // Hidden by an earlier contact of the same step: that one has paid.
    if (!GetGameObject().ActiveInHierarchy() || !other.GetGameObject().CompareTag("EndMoney")) return;
    EventUtil::SendMessage(EventEnum::StopAttack, 0);
    displayEmdGold();
    GetGameObject().SetActive(false);
    other.GetGameObject().SetActive(false);
}

void EndMoney::displayEmdGold() {
    GameObject* container = EmdGold.Get();
    const LevelManger* level = LevelManger::Instance();
    if (container) {
        Transform& slots = container->GetTransform();
        // With 12 gold and 8 slots, 8 are shown, yet invokeEmdGold still sends 12; without a level
        // none are shown.
        int shown = std::min(level ? level->EndGold : 0, slots.ChildCount());
        for (int i = 0; i < shown; ++i) slots.GetChild(i)->GetGameObject().SetActive(true);
        container->SetActive(true);
    }
    Invoke("invokeEmdGold", PayDelay);
}

void EndMoney::invokeEmdGold() {
    if (GameObject* container = EmdGold.Get()) container->SetActive(false);
    const LevelManger* level = LevelManger::Instance();
    EventUtil::SendMessage(EventEnum::EndWinGold, level ? level->EndGold : 0);
}
