#include "ads/AdsManger.h"

#include <ctime>
#include <vector>

#include "ads/CaptureScreens.h"
#include "ads/Day7.h"
#include "ads/Flop.h"
#include "ads/GameOnline.h"
#include "ads/NewRewardBox.h"
#include "ads/PlanManager.h"
#include "ads/Roulette.h"
#include "ads/UIEnterExtend.h"
#include "core/GameManger.h"
#include "core/LevelManger.h"
#include "core/PlayeData.h"
#include "core/RunStarter.h"
#include "core/Saturating.h"
#include "core/UIManger.h"
#include "platform/app/Device.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/log/Log.h"
#include "ui/ExhibitionMode.h"

REGISTER_COMPONENT(AdsManger);

namespace {

constexpr int UnlockedFragments = 3;
constexpr int SignInSkinFirst = 3;
constexpr int SignInSkinLast = 4;

std::string LocalDateTime() {
    std::time_t utc = Device::WallClock::to_time_t(Device::Now());
    std::tm local{};
    localtime_r(&utc, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y/%m/%d %H:%M:%S", &local);
    return text;
}

template <typename T>
T* Panel(Ref<T> PlanManager::*field, const char* name) {
    PlanManager* plan = PlanManager::Instance();
    T* panel = plan ? (plan->*field).Get() : nullptr;
    if (plan && !panel)
        Log::Warning(Log::Str("AdsManger: the plan has no panel in ", name, ", so it cannot open"));
    return panel;
}

Day7* SignIn() {
    PlanManager* plan = PlanManager::Instance();
    return plan ? plan->_Day7.Get() : nullptr;
}

}  // namespace

AdsManger* AdsManger::Instance() {
    return _instance.Get();
}

void AdsManger::Awake() {
    if (!_instance) _instance = this;
}

void AdsManger::OnDestroy() {
    if (_instance.Get() == this) _instance = nullptr;
}

void AdsManger::Start() {
    if (PlayeData::GetAdsCountDown().empty()) PlayeData::SetAdsCountDown(LocalDateTime());
    Day7* day7 = SignIn();
    if (!day7 || !day7->isSameDay()) PlayeData::SetShare(0);
    // The home screen of the first load shows before the dispatcher wakes, so its call
    // for the online reward found nobody.
    UIManger* ui = UIManger::Instance();
    if (ui && ui->MainPanel && ui->MainPanel->ActiveInHierarchy()) OnOnlineRewards();
}

void AdsManger::OnTurntable() {
    PlanManager* plan = PlanManager::Instance();
    Roulette* wheel = plan ? plan->_Roulette.Get() : nullptr;
    if (!wheel) {
        Log::Warning("AdsManger: the plan has no roulette panel (_Roulette), so the wheel cannot open");
        return;
    }
    // The reward may land after the scene has gone (coins in flight): it needs no dispatcher.
    wheel->Show([](int amount, GameObject*) { TurntableReward(amount); }, nullptr);
}

void AdsManger::TurntableReward(int amount) {
    if (amount >= 1 && amount <= Roulette::SkinRewardLast)
        LockRole(amount, true);
    else
        AddGold(amount);
    Log::Info("转盘奖励：" + std::to_string(amount));
}

void AdsManger::OnSignIn() {
    Day7* day7 = SignIn();
    if (!day7) {
        Log::Warning("AdsManger: the plan has no sign-in panel (_Day7), so the sign-in cannot open");
        return;
    }
    // The character on the exhibition stage comes with the skin screen; the stage itself
    // is the sign-in's backdrop, and goes again when the panel closes.
    ShowExhibition(true);
    day7->Show([](int propId, int gold, GameObject*) { SignInReward(propId, gold); },
               [] { ShowExhibition(false); });
}

void AdsManger::SignInReward(int propId, int gold) {
    Log::Info("领取道具:" + std::to_string(propId));
    Log::Info("领取金币:" + std::to_string(gold));
    if (propId >= SignInSkinFirst && propId <= SignInSkinLast) LockRole(propId, true);
    AddGold(gold);
}

void AdsManger::ShowHome(bool shown) {
    UIManger* ui = UIManger::Instance();
    if (ui && ui->MainPanel) ui->MainPanel->SetActive(shown);
}

void AdsManger::ShowOfferStage(bool shown) {
    AdsManger* ads = Instance();
    if (ads && ads->ExhibitionBg) ads->ExhibitionBg->SetActive(shown);
    if (!shown)
        if (ExhibitionMode* stage = ExhibitionMode::Instance()) stage->HideAll();
    UIManger* ui = UIManger::Instance();
    if (ui && ui->PeopleNumber) ui->PeopleNumber->SetActive(!shown);
}

void AdsManger::StartOfferedRun() {
    // From the home screen: the battle screen replaces it, as the start button does.
    if (!RunStarter::StartRun()) StartRun();
}

void AdsManger::ShowExhibition(bool shown) {
    UIManger* ui = UIManger::Instance();
    if (!ui || !ui->Exhibition) return;
    ui->Exhibition->SetActive(shown);
    // As the sign-in's backdrop the stage says nothing: its "New skin!" caption peeked out
    // above the panel and its OK would close a preview that is not there. The skin screen's
    // preview finds them back once the sign-in is gone.
    for (const char* part : {"Title", "ExhibitionClose"})
        if (Transform* child = ui->Exhibition->GetTransform().Find(part))
            child->GetGameObject().SetActive(!shown);
}

void AdsManger::OnShare() {
    CaptureScreens* share = Panel(&PlanManager::_CaptureScreens, "_CaptureScreens");
    Log::Info(share && share->GetCaputreOnce() ? "弹出过分享" : "未弹出过分享");
    int count = Saturating::Add(PlayeData::GetShare(), 1);
    PlayeData::SetShare(count);
    Log::Info("未弹出过分享" + std::to_string(count));
    if (count > SharesADay || !share) return;
    share->Show(
        [] {
            Log::Info("分享奖励");
            AddGold(ShareReward);
        },
        nullptr);
}

void AdsManger::OnFlop() {
    Flop* flop = Panel(&PlanManager::_Flop, "_Flop");
    if (!flop) return;
    flop->Show([] { Log::Info("关闭页面："); },
               [](int amount, GameObject*) {
                   Log::Info("获得金币：" + std::to_string(amount));
                   AddGold(amount);
               });
}

void AdsManger::OnTreasureChest() {
    if (NewRewardBox* box = Panel(&PlanManager::_RewardBox, "_RewardBox")) box->Show(GoldReward, nullptr);
}

void AdsManger::OnOnlineRewards() {
    if (GameOnline* online = Panel(&PlanManager::_GameOnline, "_GameOnline")) online->Show(GoldReward);
}

void AdsManger::GoldReward(int amount, GameObject*) {
    Log::Info("获得金币:" + std::to_string(amount));
    AddGold(amount);
}

void AdsManger::OnRecommend() {
    int offered = PlayeData::GetRecommendRoleSkinID();
    if (offered < RecommendedSkins) {
        EnterExtendIndex = offered + 1;
        PlayeData::SetRecommendRoleSkinID(offered + 1);
    } else {
        IsUnlockEnterExtend = true;
    }
    UIEnterExtend* offer = Panel(&PlanManager::_EnterExtend, "_EnterExtend");
    if (IsUnlockEnterExtend || !offer) {
        StartOfferedRun();
        return;
    }
    // The offered character stands on the stage behind the panel's window, before its
    // backdrop; the home screen and the crowd label would cover it. Both endings start
    // the run, which takes the screen.
    ShowHome(false);
    ShowOfferStage(true);
    if (ExhibitionMode* stage = ExhibitionMode::Instance()) stage->OnExhibition(1, EnterExtendIndex - 1);
    int skin = EnterExtendIndex;
    offer->Show(
        ModeTexture,
        [] {
            Log::Info("拒绝");
            ShowOfferStage(false);
            StartOfferedRun();
        },
        [skin] {
            Log::Info("获取");
            ShowOfferStage(false);
            LockRole(skin, true);
            StartOfferedRun();
        });
}

void AdsManger::SetPlayerNum(int num) {
    // The pickup comes mid-run: with the run's flags up the crowd is re-dressed where it
    // runs (UPdateBallSkin1), never made anew on the leader.
    if (GameManger* game = GameManger::Instance()) {
        game->IsGamePlay = true;
        game->IsGame = true;
    }
    LockRole(num, true);
    if (LevelManger* level = LevelManger::Instance()) level->UpdateAniMove();
}

void AdsManger::GetTime() {}

void AdsManger::LockRole(int index, bool IsUpdate) {
    GameManger* game = GameManger::Instance();
    std::vector<int> fragments = game ? game->Fragment : PlayeData::GetRoleLockFragment();
    // Prop gates go up to number 8, the characters to 7: a number with no character
    // unlocks nothing rather than write past the list.
    if (index < 0 || index >= int(fragments.size())) {
        Log::Warning(Log::Str("AdsManger: there is no character skin ", index, " (skins 0 to ",
                              int(fragments.size()) - 1, "); nothing is unlocked"));
        return;
    }
    fragments[size_t(index)] = UnlockedFragments;
    if (game) game->Fragment = fragments;
    PlayeData::SetRoleLockFragment(fragments);
    PlayeData::SetChoiceRoleLock(index);
    if (IsUpdate)
        if (LevelManger* level = LevelManger::Instance()) level->UPdateBallSkin1();
}

void AdsManger::AddGold(int amount) {
    PlayeData::SetGold(Saturating::Add(PlayeData::GetGold(), amount), 0);
}

void AdsManger::StartRun() {
    if (LevelManger* level = LevelManger::Instance()) level->UpdateAniMove();
    if (GameManger* game = GameManger::Instance()) {
        game->IsGamePlay = true;
        game->IsGame = true;
    }
}

void AdsManger::Describe(FieldVisitor& v) {
    v("EnterExtendIndex", EnterExtendIndex);
    v("ExhibitionBg", ExhibitionBg);
}

void AdsManger::DescribeMethods(MethodTable& table) {
    table.Add("OnTurntable", &AdsManger::OnTurntable);
    table.Add("OnSignIn", &AdsManger::OnSignIn);
    table.Add("OnShare", &AdsManger::OnShare);
    table.Add("OnRecommend", &AdsManger::OnRecommend);
    table.Add("OnFlop", &AdsManger::OnFlop);
    table.Add("OnTreasureChest", &AdsManger::OnTreasureChest);
}
