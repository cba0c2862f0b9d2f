/*
 * Runs the win screen from its showing to the next level. OnEnable resets both steps and stores
 * the next level; OnNextStep picks a weapon skin and schedules the bar, whose routine adds points
 * while Update draws them. IsSkillLock then saves either the partial progress or the obtained
 * skin. Both exits, plain and by video, meet in Leave, which settles the battle payout before
 * going home and loading the level. Progress is static and reloaded from the store on step two,
 * while the reward is recomputed every frame from the current multiple.
 */
#include "ui/WinPanel.h"

#include <algorithm>
#include <sstream>

#include "ads/AdsManger.h"
#include "ads/Day7.h"
#include "ads/Ostrel.h"
#include "ads/PlanManager.h"
#include "ads/Roulette.h"
#include "core/AudioManager.h"
#include "core/GameManger.h"
#include "core/LevelManger.h"
#include "core/PlayeData.h"
#include "core/Saturating.h"
#include "core/UIManger.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/log/Log.h"
#include "platform/store/Store.h"
#include "ui/BattlePanel.h"
#include "ui/detail/WinDump.h"

REGISTER_COMPONENT(WinPanel);

namespace {

void Show(Component* part, bool shown) {
    if (part) part->GetGameObject().SetActive(shown);
}

}  // namespace

WinPanel* WinPanel::Instance() {
    return dynamic_cast<WinPanel*>(_instance.GetObject());
}

void WinPanel::Awake() {
    if (!Instance()) _instance = this;
    WinDump::Register();
}

void WinPanel::OnDestroy() {
    // Only the registered screen clears the reference, so destroying a second one leaves the first
    // reachable.
    if (Instance() == this) _instance = nullptr;
}

void WinPanel::OnEnable() {
    // Reported before AdvanceLevel runs, so the statistic carries the level just won: a win on
    // level 4 reports 4 and then stores 5.
    Ostrel::data_statistics("关卡" + std::to_string(PlayeData::GetLevel()), "胜利", 1);
    SetActive(OneObj, true);
    SetActive(TwoObj, false);
    ShowLanguageArt();
    SetActive(bottom, false);
    // A window left open by the last win would otherwise greet the next one's step two.
    SetActive(AmsLock, false);
    // A bar start still pending from an earlier showing would otherwise fire during step one.
    CancelInvoke("YnchiProgressBg");
    _onStepTwo = false;
    LevelManger* level = LevelManger::Instance();
    GoldNum = level ? level->EndGold : 0;
    SetText(RewardGold, std::to_string(GoldNum));
    AdvanceLevel();
    ShowUpgradeLabels();
    RefreshReward();
    if (PlanManager* plan = PlanManager::Instance())
        plan->GetMoreAd(PlanManager::MORE_GameEnd, false, nullptr, nullptr);
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayGameWinAudioClick();
}

void WinPanel::AdvanceLevel() {
    // The next level is stored before the player presses anything, once per won level:
    // showing the screen again over the same level must not skip one.
    GameManger* game = GameManger::Instance();
    GameObject* won = game ? game->LeveObj.Get() : nullptr;
    // The guard needs a level object to compare; without one, each showing advances the stored
    // level.
    if (won && _advancedFor.Get() == won) {
        Log::Info(Log::Str("WinPanel: shown again over the same level; level ", PlayeData::GetLevel(),
                           " stays stored"));
        return;
    }
    PlayeData::SetLevel(Saturating::Add(PlayeData::GetLevel(), 1));
    _advancedFor = won;
}

void WinPanel::Update() {
    ShowGold();
    SetText(MultipleTxt, "x" + Multiple(AdsRewardMultiple));
    RefreshReward();
    ShowProgress();
    ShowSkinName();
}

void WinPanel::RefreshReward() {
    // The product is cut to its whole part: 25 gold at 1.5 gives 37.5 and pays 37.
    AdsRewardGoldNum = Saturating::FromFloat(AdsRewardMultiple * static_cast<float>(GoldNum));
    SetText(AdsRewardGold, std::to_string(AdsRewardGoldNum));
}

void WinPanel::ShowProgress() {
    // A maximum of zero or less shows an empty bar instead of dividing by it. Progress 25 of 100
    // gives a fill of 0.25 and the label "25%".
    float fill = ProgressMaxNum > 0 ? std::clamp(ProgressNum / ProgressMaxNum, 0.0f, 1.0f) : 0.0f;
    if (Image* bar = ProgressBar.Get()) {
        // A template cannot say so itself: its "type" key names the component, not the fill.
        bar->type = Image::Type::Filled;
        bar->SetFillAmount(fill);
    }
    SetText(ProgressBarTxt, Multiple(fill * 100) + "%");
}

void WinPanel::ShowSkinName() {
    const std::vector<std::string>& names = GameManger::isChineseVersionID ? AmsName_CN : AmsName_EN;
    // An id outside the current language's list leaves the labels with their previous text.
    if (lockskinId < 0 || lockskinId >= int(names.size())) return;
    SetText(AmsName, names[size_t(lockskinId)]);
    SetText(AmsName_1, names[size_t(lockskinId)]);
}

void WinPanel::FixedUpdate() {
    if (Transform* shine = AmsLockEffect.Get()) shine->Rotate(Vector3(0, 0, 1), ShineStep, Space::World);
    UpAdsGoldshow();
}

std::string WinPanel::Multiple(float value) {
    // Stream formatting drops trailing zeros and keeps six significant digits, so 2.0 reads "2"
    // and 1.5 reads "1.5".
    std::ostringstream text;
    text << value;
    return text.str();
}

void WinPanel::OnNextStep() {
    // Step two starts once a showing: a second press would fill the bar twice.
    if (_onStepTwo) return;
    _onStepTwo = true;
    // Runs before TwoObj is shown, so step two appears with this skin's pictures already set.
    LocaPullLabelSkin();
    SetActive(OneObj, false);
    SetActive(TwoObj, true);
    if (FlopDue(PlayeData::GetLevel(), SignedInToday())) OpenReward(&AdsManger::OnFlop);
    PlayButton();
}

void WinPanel::LocaPullLabelSkin() {
    std::vector<int> obtained = PlayeData::GetArmsLock();
    // With all eight skins obtained there is nothing to fill. Change will not run, so `bottom` has
    // to be shown here or the player would have no way on.
    if (obtained.size() >= size_t(WeaponSkins)) {
        Show(AmsName.Get(), false);
        Show(ProgressBg.Get(), false);
        Show(ProgressBarTxt.Get(), false);
        SetActive(bottom, true);
        return;
    }
    std::erase_if(LockPullLabel, [&](int id) { return Contains(obtained, id); });
    lockskinId = PlayeData::GetLockSkinId();
    // A stored 0 stands for no pick, which is also what IsSkillLock writes once a skin is
    // obtained. Any other stored id is kept, so the bar works towards the same skin over several
    // wins.
    if (lockskinId == 0) {
        Random& random = Engine::Current().GetRandom();
        lockskinId = LockPullLabel.empty()
                         ? random.Range(0, int(obtained.size()))
                         : LockPullLabel[size_t(random.Range(0, int(LockPullLabel.size())))];
        PlayeData::SetLockSkinId(lockskinId);
    }
    SetSprite(ProgressBar, WholeSkinImg, lockskinId);
    SetSprite(ProgressBg, WholeSkinImgBg, lockskinId);
    // Takes up the progress saved by earlier wins; Change counts on from this value.
    ProgressNum = PlayeData::GetUnlockingArms();
    Invoke("YnchiProgressBg", BarDelay);
}

void WinPanel::YnchiProgressBg() {
    // The delayed call outlives a screen that was left meanwhile; a routine cannot run there.
    if (!IsActiveAndEnabled()) return;
    // Two routines running together would both add to ProgressNum, so an earlier one is stopped
    // first.
    StopRoutine(_bar);
    _bar = StartRoutine(Change());
}

// Adds one point per wait and leaves the drawing to Update. With the default 25 points and 0.02 s
// steps, the filling takes about half a second. `bottom` appears only afterwards, so its buttons
// come up once the points are counted.
Routine WinPanel::Change() {
    for (int i = 0; i < change_speed; ++i) {
        ProgressNum += 1;
        co_await WaitForSeconds(BarStep);
    }
    SetActive(bottom, true);
    IsSkillLock();
}

void WinPanel::IsSkillLock() {
    // Starting from nothing at 25 points a win, three wins save 25, 50 and 75, and the fourth
    // reaches 100 and falls through to the award.
    if (ProgressNum < ProgressMaxNum) {
        PlayeData::SetUnlockingArms(ProgressNum);
        return;
    }
    SetSprite(ProgressBar, WholeCompleteSkinImg, lockskinId);
    std::vector<int> obtained = PlayeData::GetArmsLock();
    if (!Contains(obtained, lockskinId)) {
        obtained.push_back(lockskinId);
        PlayeData::SetArmsLock(obtained);
    }
    // Only the stored values are cleared. ProgressNum and lockskinId keep theirs, so the bar stays
    // full and AdsLockSkillCallBack still knows which skin the window offers.
    PlayeData::SetUnlockingArms(0);
    PlayeData::SetLockSkinId(0);
    SetActive(AmsLock, true);
}

void WinPanel::OnAdsLockSkill() {
    ShowVideo([](UpgradeScreen& screen) { static_cast<WinPanel&>(screen).AdsLockSkillCallBack(); },
              SkinVideo);
    Log::Info(SkinVideo);
}

// Adds the skin to the video-unlocked list, separate from the obtained list IsSkillLock filled,
// and makes it the chosen weapon skin at once.
void WinPanel::AdsLockSkillCallBack() {
    std::vector<int> unlocked = PlayeData::GetArmsAdsLock();
    if (!Contains(unlocked, lockskinId)) unlocked.push_back(lockskinId);
    PlayeData::SetArmsAdsLock(unlocked);
    PlayeData::SetChoicePullLabelLock(lockskinId);
    if (LevelManger* level = LevelManger::Instance()) level->UPdateAmsSkin(0);
    SetActive(AmsLock, false);
    SetActive(bottom, true);
}

void WinPanel::OnAmsLockClose() {
    // Closing without the video keeps the skin obtained but locked; its cell on the skin page can
    // still unlock it.
    SetActive(AmsLock, false);
    PlayButton();
}

void WinPanel::OnGetGold() {
    // Leaving twice would load two levels.
    if (!IsActiveAndEnabled()) return;
    PlayButton();
    ResetCamera();
    Leave();
}

void WinPanel::OnAds() {
    if (!IsActiveAndEnabled()) return;
    // The needle stands still on the multiple the button shows while the video plays, so
    // the video pays what the player was offered; a failed video sets it sweeping again.
    IsPointerArrow = true;
    // Recomputed after the needle is held, so the amount matches the multiple it stopped on rather
    // than that of the last Update.
    RefreshReward();
    ShowVideo([](UpgradeScreen& screen) { static_cast<WinPanel&>(screen).OnAdscallback(); }, DoubleVideo,
              [](UpgradeScreen& screen) { screen.IsPointerArrow = false; });
}

void WinPanel::OnAdscallback() {
    if (!IsActiveAndEnabled()) {
        Log::Info("WinPanel: a double-reward video answered after the screen was left; it pays nothing more");
        return;
    }
    IsPointerArrow = true;
    ResetCamera();
    // Pays the amount fixed in OnAds: 60 gold at a multiple of 3 adds 180.
    PlayeData::SetGold(Saturating::Add(PlayeData::GetGold(), AdsRewardGoldNum), 0);
    Leave();
}

void WinPanel::Leave() {
    // The payout is for the level just won: it must not land on the next one.
    if (UIManger* ui = UIManger::Instance())
        if (GameObject* battle = ui->BattlePanel.Get())
            if (auto* hud = battle->GetComponent<BattlePanel>()) hud->SettlePayout();
    ShowHome();
    // The stored level was advanced when the screen was shown, so this loads the next one without
    // counting again.
    if (GameManger* game = GameManger::Instance()) game->LoadLevel();
    ReturnFlow();
}

void WinPanel::ReturnFlow() {
    if (RouletteWonOnce()) Log::Info("完成过转盘");
    int level = PlayeData::GetLevel();
    // One reward feature opens at most: sign-in comes first, and the chest waits for a day on
    // which it was already taken.
    if (SignedInToday()) {
        Log::Info("今日已领");
        if (TreasureChestDue(level)) OpenReward(&AdsManger::OnTreasureChest);
    } else {
        Log::Info("今日未领");
        OpenReward(&AdsManger::OnSignIn);
    }
    if (PlanManager* plan = PlanManager::Instance()) plan->ShowChaping(false, nullptr, nullptr);
}

void WinPanel::OnShareBut() {
    Log::Info("分享奖励");
    PlayeData::SetGold(Saturating::Add(PlayeData::GetGold(), ShareGold), 0);
    PlayButton();
}

bool WinPanel::TreasureChestDue(int level) {
    // Due at levels 1, 4, 7 and 10.
    return (level - 1) % 3 == 0;
}

bool WinPanel::FlopDue(int level, bool signedInToday) {
    // Due at levels 3, 5, 9 and 11, but not at 7, where the chest is. The two conditions exclude
    // each other, so one win never opens both.
    return signedInToday && (level - 1) % 3 != 0 && level % 2 == 1;
}

bool WinPanel::SignedInToday() {
    PlanManager* plan = PlanManager::Instance();
    // A missing manager or sign-in panel counts as not signed in.
    Day7* day7 = plan ? plan->_Day7.Get() : nullptr;
    return day7 && day7->isSameDay();
}

bool WinPanel::RouletteWonOnce() {
    PlanManager* plan = PlanManager::Instance();
    Roulette* wheel = plan ? plan->_Roulette.Get() : nullptr;
    return wheel && wheel->GetRouleOnce();
}

void WinPanel::OpenReward(void (AdsManger::*feature)()) {
    if (AdsManger* ads = AdsManger::Instance()) (ads->*feature)();
}

void WinPanel::SetSprite(const Ref<Image>& image, const std::vector<SpriteRef>& pictures, int id) {
    Image* shown = image.Get();
    // An id without a picture keeps the image's present sprite.
    if (!shown || id < 0 || id >= int(pictures.size())) return;
    shown->sprite = pictures[size_t(id)];
}

bool WinPanel::Contains(const std::vector<int>& ids, int id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

void WinPanel::Describe(FieldVisitor& v) {
    // The base's fields are listed first. ProgressNum and ProgressMaxNum are static, shared by all
    // win screens, and are left out.
    UpgradeScreen::Describe(v);
    v("GoldNum", GoldNum);
    v("RewardGold", RewardGold);
    v("AdsRewardGold", AdsRewardGold);
    v("MultipleTxt", MultipleTxt);
    v("AdsRewardGoldNum", AdsRewardGoldNum);
    v("ProgressBg", ProgressBg);
    v("ProgressBar", ProgressBar);
    v("ProgressBarTxt", ProgressBarTxt);
    v("LockPullLabel", LockPullLabel);
    v("lockskinId", lockskinId);
    v("WholeSkinImg", WholeSkinImg);
    v("WholeSkinImgBg", WholeSkinImgBg);
    v("WholeCompleteSkinImg", WholeCompleteSkinImg);
    v("AmsName_EN", AmsName_EN);
    v("AmsName_CN", AmsName_CN);
    v("AmsName", AmsName);
    v("AmsName_1", AmsName_1);
    v("AmsLock", AmsLock);
    v("AmsLockEffect", AmsLockEffect);
    v("bottom", bottom);
    v("OneObj", OneObj);
    v("TwoObj", TwoObj);
    v("change_speed", change_speed);
}

void WinPanel::DescribeMethods(MethodTable& table) {
    // Buttons find these methods by string, so a renamed entry must be changed wherever a layout
    // calls it.
    UpgradeScreen::DescribeMethods(table);
    table.Add("OnNextStep", &WinPanel::OnNextStep);
    table.Add("OnGetGold", &WinPanel::OnGetGold);
    table.Add("OnAds", &WinPanel::OnAds);
    table.Add("OnAdsLockSkill", &WinPanel::OnAdsLockSkill);
    table.Add("OnAmsLockClose", &WinPanel::OnAmsLockClose);
    table.Add("OnShareBut", &WinPanel::OnShareBut);
    table.Add("LocaPullLabelSkin", &WinPanel::LocaPullLabelSkin);
    table.Add("YnchiProgressBg", &WinPanel::YnchiProgressBg);
    table.Add("IsSkillLock", &WinPanel::IsSkillLock);
    table.Add("AdsLockSkillCallBack", &WinPanel::AdsLockSkillCallBack);
    table.Add("OnAdscallback", &WinPanel::OnAdscallback);
}
