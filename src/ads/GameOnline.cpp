#include "ads/GameOnline.h"

#include <chrono>
#include <cmath>
#include <string>

#include "ads/PanelButtons.h"
#include "ads/PlanManager.h"
#include "core/Saturating.h"
#include "core/UIManger.h"
#include "platform/app/Device.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Transform.h"
#include "platform/store/Store.h"
#include "platform/ui/Text.h"

REGISTER_COMPONENT(GameOnline);

double GameOnline::Clock() {
    using namespace std::chrono;
    return duration<double>(Device::Now().time_since_epoch()).count();
}

void GameOnline::Show(RewardAction action) {
    PlanManager* plan = PlanManager::Instance();
    Store* store = Store::Current();
    // Only the first Show reads the store: later ones would count again what has accrued
    // since starTime, which the store already holds.
    if (starTime < 0) {
        if (plan && store && store->HasKey(StoreKey))
            plan->_StarReward = store->GetInt(StoreKey);
        else if (store)
            store->SetInt(StoreKey, 0);
        starTime = Clock();
    }
    GetGameObject().SetActive(true);
    PanelButtons::SetActive(_RewardDelog, false);
    Gold = plan ? plan->_StarReward : 0;
    _action = std::move(action);
    Ref<GameOnline> self = this;
    auto bind = [&](const Ref<Button>& button, void (GameOnline::*handler)()) {
        PanelButtons::Bind(button, [self, handler] {
            if (GameOnline* online = self.Get()) (online->*handler)();
        });
    };
    bind(_BUttonIcon, &GameOnline::OpenDialog);
    bind(_ButtonGet, &GameOnline::Take);
    bind(_ButtonVideo, &GameOnline::TakeDoubled);
}

double GameOnline::Elapsed() const {
    return starTime < 0 ? 0 : std::max(0.0, Clock() - starTime);
}

bool GameOnline::DialogOpen() const {
    return _RewardDelog && _RewardDelog->ActiveInHierarchy();
}

void GameOnline::Update() {
    // The icon belongs to the home screen: whatever takes the screen (a run, the skin
    // screen, the offer) takes the icon with it, and the home screen's next showing
    // brings it back. Coins of a claim still land.
    UIManger* ui = UIManger::Instance();
    if (ui && ui->MainPanel && !ui->MainPanel->ActiveInHierarchy()) {
        GetGameObject().SetActive(false);
        return;
    }
    if (_FxObject) _FxObject->GetTransform().Rotate(Vector3{0, 0, 1}, FxDegrees, Space::Self);
    PlanManager* plan = PlanManager::Instance();
    if (!plan || starTime < 0) return;
    // A step of no length would divide by zero: the amount then stays where it stands.
    if (plan->_AddTime > 0) {
        float e = float(Elapsed());
        if (Image* fill = _CDImage.Get()) {
            fill->type = Image::Type::Filled;
            fill->SetFillAmount(std::fmod(e, plan->_AddTime) / plan->_AddTime);
        }
        float grown = e * float(plan->_AddReward) / plan->_AddTime + float(plan->_StarReward);
        int n = grown >= float(INT32_MAX) ? INT32_MAX : int(grown);
        bool whole = plan->_AddReward == 0 ? n == 0 : n % plan->_AddReward == 0;
        if (whole && n != Gold) {
            Gold = n;
            if (Store* store = Store::Current()) store->SetInt(StoreKey, n);
        }
    }
    ShowAmount();
}

void GameOnline::ShowAmount() {
    // The amount moves a step at a time: its labels are written when it does.
    if (Gold == _shownGold) return;
    _shownGold = Gold;
    std::string amount = std::to_string(Gold);
    if (Text* text = _rewardText.Get()) text->text = amount;
    if (Text* text = _TextDelog.Get()) text->text = amount;
}

void GameOnline::OpenDialog() {
    if (Gold <= 0) return;
    PanelButtons::SetActive(_RewardDelog, true);
    if (PlanManager* plan = PlanManager::Instance()) {
        plan->ShowChaping(true, nullptr, nullptr);
        plan->VisibleBanner(true, 1);
        plan->VisibleNative(true, 1, nullptr);
    }
}

void GameOnline::Take() {
    Claim(1, true);
}

void GameOnline::TakeDoubled() {
    PlanManager* plan = PlanManager::Instance();
    if (!plan || _claiming) return;
    Ref<GameOnline> self = this;
    plan->showVideo(
        [self] {
            GameOnline* online = self.Get();
            if (online && online->DialogOpen()) online->Claim(2, false);
        },
        nullptr);
}

void GameOnline::Claim(int multiple, bool extraVideo) {
    if (_claiming) return;
    _claiming = true;
    PlanManager* plan = PlanManager::Instance();
    Ref<GameOnline> self = this;
    GameObject* icon = _BUttonIcon ? &_BUttonIcon->GetGameObject() : nullptr;
    Ref<GameObject> origin = icon;
    int asked = Saturating::Mul(Gold, multiple);
    auto land = [self, origin, multiple, extraVideo, asked, action = _action] {
        GameOnline* online = self.Get();
        // The amount is what has grown by the time the coins arrive; a widget gone with
        // its scene still pays what was claimed.
        int amount = online ? Saturating::Mul(online->Gold, multiple) : asked;
        if (action) action(amount, origin.Get());
        if (!online) return;
        online->Reset();
        if (PlanManager* plan = PlanManager::Instance(); plan && extraVideo)
            plan->GetMoreAd(PlanManager::MORE_GameOnline, false, nullptr, nullptr);
    };
    if (plan)
        plan->CreateEffectGold(icon, land, asked);
    else
        land();
}

void GameOnline::Reset() {
    Gold = 0;
    if (PlanManager* plan = PlanManager::Instance()) {
        plan->_StarReward = 0;
        plan->VisibleBanner(false, 1);
        plan->VisibleNative(false, 1, nullptr);
    }
    starTime = Clock();
    _claiming = false;
    if (Store* store = Store::Current()) store->SetInt(StoreKey, 0);
    PanelButtons::SetActive(_RewardDelog, false);
}

void GameOnline::Describe(FieldVisitor& v) {
    v("_CDImage", _CDImage);
    v("_BUttonIcon", _BUttonIcon);
    v("_rewardText", _rewardText);
    v("_RewardDelog", _RewardDelog);
    v("_ButtonGet", _ButtonGet);
    v("_ButtonVideo", _ButtonVideo);
    v("_TextDelog", _TextDelog);
    v("_FxObject", _FxObject);
}
