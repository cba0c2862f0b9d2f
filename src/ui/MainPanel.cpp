/*
 * Drives the home screen: it builds the player's crowd, keeps labels and prices current, sells
 * upgrades for gold or a video, and opens other screens. OnEnable works out the elites owed and
 * Update builds the crowd once a formation exists, so the two share LoadEliteNum, EquipmentLevl
 * and IsLoad. A purchase runs from a click handler through Buy to a callback, which stores the new
 * level. The first crowd and later additions both go through LoadTeammate, which makes the slots,
 * fills the front ones and moves the older stickmen back.
 */
#include "ui/MainPanel.h"

#include <string>

#include "ads/AdsManger.h"
#include "ads/Ostrel.h"
#include "ads/PlanManager.h"
#include "core/AudioManager.h"
#include "core/GameManger.h"
#include "core/PlayeData.h"
#include "core/RunStarter.h"
#include "core/Saturating.h"
#include "core/UIManger.h"
#include "crowd/GeneratePos.h"
#include "crowd/PlayerManger.h"
#include "crowd/SkinLook.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/log/Log.h"
#include "platform/resources/Instantiate.h"

REGISTER_COMPONENT(MainPanel);

namespace {

constexpr const char* ElitePath = "Velkarn/CharacterSkinS/stickBoss";
constexpr const char* RoleVideo = "看视频升级人物等级";
constexpr const char* GoldVideo = "看视频升级金币等级";
constexpr const char* EliteVideo = "看视频升级精英等级";
constexpr const char* ExtraVideo = "看视频加5人";
constexpr int TopGear = 2;

void PlayButton() {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayButAudioClick();
}

void SetText(const Ref<Text>& label, const std::string& text) {
    if (Text* shown = label.Get()) shown->text = text;
}

void SetActive(const Ref<GameObject>& object, bool active) {
    if (GameObject* live = object.Get()) live->SetActive(active);
}

void SetInteractable(const Ref<Button>& button, bool interactable) {
    if (Button* live = button.Get()) live->interactable = interactable;
}

std::string TopLevelWord() {
    return GameManger::isChineseVersionID ? "满级" : "Full";
}

// The player's progress, also past the last level, where the levels repeat at random.
std::string LevelCaption() {
    int shown = PlayeData::GetLevel();
    return GameManger::isChineseVersionID ? "第 " + std::to_string(shown) + " 关"
                                          : "Level " + std::to_string(shown);
}

void Gear(GameObject& elite, int level, bool add) {
    if (auto* unit = elite.GetComponent<PlayerManger>()) unit->Eliteswitch(level, add);
}

void ShowScreen(Ref<GameObject> UIManger::*screen) {
    UIManger* ui = UIManger::Instance();
    if (ui && (ui->*screen)) (ui->*screen)->SetActive(true);
}

}  // namespace

// Pulsing begins here and not in OnEnable, so reopening the screen does not stack a second endless
// tween on a button or start from an enlarged scale.
void MainPanel::Start() {
    if (StartGameBut) Pulse(*StartGameBut);
    if (AdsRoleAddBut) Pulse(*AdsRoleAddBut);
}

void MainPanel::Pulse(Transform& button) {
    Tween::Scale(button, button.LocalScale() + Vector3{0.1f, 0.1f, 0.1f}, 1).SetLoops(-1, LoopType::Yoyo);
}

void MainPanel::OnEnable() {
    bool chinese = GameManger::isChineseVersionID != 0;
    SetActive(Cn_SkinBut, chinese);
    SetActive(En_SkinBut, !chinese);
    if (UIManger* ui = UIManger::Instance()) SetActive(ui->PeopleNumber, true);
    LoadEliteNum = 0;
    GameManger* game = GameManger::Instance();
    // When CloseSkinPanel is set, IsLoad keeps its value, so a crowd already built is not built a
    // second time.
    if (!game || !game->CloseSkinPanel) IsLoad = false;
    CountElites(PlayeData::GetAddEliteLvl());
    SetInteractable(AddRoleBut, true);
    SetInteractable(AddGoldBut, true);
    SetInteractable(AddEliteBut, true);
    int role = PlayeData::GetAddRoleLvl();
    if (role < TopRoleLevel) SetText(RoleGold, std::to_string(role * RoleUnitPrice));
    SetText(AddGold, std::to_string(Saturating::Mul(PlayeData::GetAddGoldLvl(), GoldUnitPrice)));
    if (PlayeData::GetAddEliteLvl() < TopEliteLevel) SetText(EliteGold, std::to_string(ElitePrice()));
    if (AdsManger* ads = AdsManger::Instance()) ads->OnOnlineRewards();
}

// Below elite level 2 the loop does not run and no elite is counted. Level 7 gives k from 0 to 5:
// elites at 0 and 3, so two, and gear 5 % 3 = 2 for the newest. Level 20 ends at k = 18: the
// seventh elite, with TopGear instead of 18 % 3 = 0.
void MainPanel::CountElites(int eliteLevel) {
    // An elite joins at every third elite level from 2 on; the levels between raise the
    // newest one's gear, and the top level gives it the best gear at once.
    for (int k = 0; k <= eliteLevel - 2; ++k) {
        if (k % 3 == 0) LoadEliteNum += 1;
        EquipmentLevl = k == 18 ? TopGear : k % 3;
    }
}

void MainPanel::Update() {
    GeneratePos* formation = GeneratePos::Instance();
    // A level loaded while the screen stayed up has a new, empty formation: its crowd is
    // this showing's to build too.
    if (IsLoad && formation && _builtOn.Get() != formation) IsLoad = false;
    if (!IsLoad && formation) {
        LoadordinaryNum = PlayeData::GetAddRoleLvl();
        // The count covers both kinds: with role level 5 and two elites, seven slots are made.
        // MakeStickman then uses up the two counters.
        LoadTeammate(0, LoadordinaryNum + LoadEliteNum, 0.5f, false);
        IsLoad = true;
    }
    // Recorded in each frame, also when the crowd was not rebuilt, so that a later change of
    // formation can be noticed.
    if (formation) _builtOn = formation;
    // Coins on their way to the counter raise it as they land; their reward is credited
    // when the last one is in.
    PlanManager* plan = PlanManager::Instance();
    SetText(GoldText, std::to_string(Saturating::Add(PlayeData::GetGold(), plan ? plan->LandedGold() : 0)));
    SetText(AddRoleLvl, std::to_string(PlayeData::GetAddRoleLvl()));
    SetText(AddGoldLvl, std::to_string(PlayeData::GetAddGoldLvl()) + "$");
    SetText(AddEliteLvl, std::to_string(PlayeData::GetAddEliteLvl()));
    int level = PlayeData::GetLevel();
    SetText(LevelText, LevelCaption());
    SetActive(TurntableBut, level > 2);
    SetActive(SignInBut, level > 1);
    UpAdsGoldshow();
}

// Runs each frame because gold can change while the screen is open. OnEnable makes the buttons
// interactable; for a level at its top, ShowTopLevel switches the button off again from here.
void MainPanel::UpAdsGoldshow() {
    int gold = PlayeData::GetGold();
    int role = PlayeData::GetAddRoleLvl();
    if (role == TopRoleLevel) {
        ShowTopLevel(AddRoleBut.Get(), RoleGold.Get(), RoleGoldAds);
    } else if (AddRoleBut && AddRoleBut->interactable) {
        ShowFaces(RoleGoldAds, gold < role * RoleUnitPrice);
    }
    // The gold upgrade has no top level here, so its faces are compared in every case; the
    // saturating product keeps a very high level from wrapping round to a cheap price.
    ShowFaces(GoldAds, gold < Saturating::Mul(PlayeData::GetAddGoldLvl(), GoldUnitPrice));
    if (PlayeData::GetAddEliteLvl() >= TopEliteLevel) {
        ShowTopLevel(AddEliteBut.Get(), EliteGold.Get(), EliteGoldAds);
    } else if (AddEliteBut && AddEliteBut->interactable) {
        ShowFaces(EliteGoldAds, gold < ElitePrice());
    }
}

// Entry 0 is the face for paying with gold and entry 1 the one for a video, so one hides as the
// other shows. A shorter list is accepted.
void MainPanel::ShowFaces(const std::vector<Ref<GameObject>>& faces, bool video) {
    if (faces.size() > 0) SetActive(faces[0], !video);
    if (faces.size() > 1) SetActive(faces[1], video);
}

void MainPanel::ShowTopLevel(Button* button, Text* price, const std::vector<Ref<GameObject>>& faces) {
    ShowFaces(faces, false);
    if (button) button->interactable = false;
    if (price) price->text = TopLevelWord();
}

// The list is indexed by the current level, so the entry read is the price of the step to the next
// one. A level outside the list gives 0 instead of reading past its end.
int MainPanel::ElitePrice() const {
    int level = PlayeData::GetAddEliteLvl();
    if (level < 0 || level >= int(EliteLvlConsume.size())) return 0;
    return EliteLvlConsume[size_t(level)];
}

void MainPanel::OnStartGame() {
    PlayButton();
    if (!RunStarter::StartRun()) return;
    Ostrel::data_statistics("关卡" + std::to_string(PlayeData::GetLevel()), "进入", 1);
}

void MainPanel::OnAdsRoleAdd() {
    ShowVideo(&MainPanel::AdsLoadCallback, ExtraVideo);
}

void MainPanel::AdsLoadCallback() {
    // The extra stickmen have to join before the run starts. No stored level changes, so they are
    // not part of the next crowd that is built.
    LoadTeammate(0, VideoExtraStickmen, 0, true);
    RunStarter::StartRun();
}

void MainPanel::ShowVideo(void (MainPanel::*callback)(), const std::string& type) {
    // The answer comes frames later; the screen may be gone by then (a scene change).
    Ref<MainPanel> self = this;
    Ostrel::show_video(
        [self, callback] {
            if (MainPanel* panel = self.Get()) (panel->*callback)();
        },
        type, nullptr);
}

// The gold is compared once, at the click. With a price of 100, a balance of 90 goes to the video
// and keeps its gold, while a balance of 100 pays and drops to 0. Either way the same callback
// does the upgrade, so it must not charge for it again.
void MainPanel::Buy(int price, void (MainPanel::*upgrade)(), const std::string& videoType) {
    int gold = PlayeData::GetGold();
    if (gold < price) {
        ShowVideo(upgrade, videoType);
        return;
    }
    PlayeData::SetGold(gold - price, 1);
    (this->*upgrade)();
}

void MainPanel::OnUpgradeRoleLvl() {
    PlayButton();
    int role = PlayeData::GetAddRoleLvl();
    if (role >= TopRoleLevel) return;
    Buy(role * RoleUnitPrice, &MainPanel::UpgradeRoleLvlCallback, RoleVideo);
}

void MainPanel::UpgradeRoleLvlCallback() {
    // A second answer to an old video must not lift the level past the top.
    int role = PlayeData::GetAddRoleLvl();
    if (role >= TopRoleLevel) return;
    role += 1;
    PlayeData::SetAddRoleLvl(role);
    if (role < TopRoleLevel) SetText(RoleGold, std::to_string(role * RoleUnitPrice));
    LoadTeammate(0, 1, 0, true);
}

void MainPanel::OnUpgradeGoldLvl() {
    PlayButton();
    Buy(Saturating::Mul(PlayeData::GetAddGoldLvl(), GoldUnitPrice), &MainPanel::UpgradeGoldLvlCallback,
        GoldVideo);
}

void MainPanel::UpgradeGoldLvlCallback() {
    int level = Saturating::Add(PlayeData::GetAddGoldLvl(), GoldLevelStep);
    PlayeData::SetAddGoldLvl(level);
    SetText(AddGold, std::to_string(Saturating::Mul(level, GoldUnitPrice)));
}

void MainPanel::OnUpgradeEliteLvl() {
    PlayButton();
    if (PlayeData::GetAddEliteLvl() >= TopEliteLevel) return;
    Buy(ElitePrice(), &MainPanel::UpgradeEliteLvlCallback, EliteVideo);
}

// Sells the same upgrade for gold alone: where OnUpgradeEliteLvl would offer a video, this refuses
// with a warning. It also refuses at the top level and past the end of the price list.
void MainPanel::UpgradeEliteLvl() {
    int level = PlayeData::GetAddEliteLvl();
    if (level >= TopEliteLevel || level >= int(EliteLvlConsume.size())) {
        Log::Warning(Log::Str("MainPanel on ", Name(), ": UpgradeEliteLvl called at elite level ", level,
                              ", the top; disable the elite control there"));
        return;
    }
    int price = ElitePrice();
    int gold = PlayeData::GetGold();
    if (gold < price) {
        Log::Warning(Log::Str("MainPanel on ", Name(), ": UpgradeEliteLvl called with ", gold,
                              " gold for a price of ", price,
                              "; enable the elite control only when it is paid"));
        return;
    }
    PlayeData::SetGold(gold - price, 1);
    UpgradeEliteLvlCallback();
}

void MainPanel::UpgradeEliteLvlCallback() {
    int level = PlayeData::GetAddEliteLvl();
    if (level >= TopEliteLevel) return;
    // Has to come before the two steps below: ElitePrice and AddElite both read the stored level,
    // so the label shows the next price and the elite is chosen for the new level.
    PlayeData::SetAddEliteLvl(level + 1);
    if (level + 1 < TopEliteLevel) SetText(EliteGold, std::to_string(ElitePrice()));
    AddElite();
}

// EliteLvel holds the elite level at which the newest elite joined. With 2 stored, level 2 adds an
// elite, levels 3 and 4 go to its gear, and level 5 is 3 away: the stored value moves to 5, now
// equals the level, and another elite joins. A level below the stored value takes the gear branch,
// which does nothing without an EliteObj.
void MainPanel::AddElite() {
    EliteLvel = PlayeData::GetEliteLvel();
    int level = PlayeData::GetAddEliteLvl();
    if (level == EliteLvel) {
        LoadTeammate(1, 1, 0, true);
    } else if (level - EliteLvel < 3) {
        // The newest elite may have died or gone with its level; then no one's gear rises.
        if (GameObject* elite = EliteObj.Get()) Gear(*elite, EquipmentLevl, true);
    } else {
        EliteLvel += 3;
        PlayeData::SetEliteLvel(EliteLvel);
        if (level == EliteLvel) LoadTeammate(1, 1, 0, true);
    }
}

void MainPanel::OnOpenSetPanel() {
    PlayButton();
    ShowScreen(&UIManger::SetPanel);
    GetGameObject().SetActive(false);
}

void MainPanel::OnOpenSkinPanel() {
    PlayButton();
    ShowScreen(&UIManger::SkinPanel);
    if (UIManger* ui = UIManger::Instance()) ui->IsSkin = true;
    GetGameObject().SetActive(false);
}

void MainPanel::OnSignIn() {
    PlayButton();
    if (AdsManger* ads = AdsManger::Instance()) ads->OnSignIn();
}

void MainPanel::OnTurntable() {
    PlayButton();
    if (AdsManger* ads = AdsManger::Instance()) ads->OnTurntable();
}

// Adds `count` stickmen. `type` matters only when `add` is true, where 1 means an elite; with
// `add` false, MakeStickman picks the kinds from the two counters. Without a formation or a game,
// or with a count of 0, nothing changes.
void MainPanel::LoadTeammate(int type, int count, float time, bool add) {
    GeneratePos* formation = GeneratePos::Instance();
    GameManger* game = GameManger::Instance();
    if (!formation || !game || count <= 0) return;
    for (int i = 0; i < count; ++i) {
        if (!formation->AddSlot(std::to_string(cubeindex))) return;  // no slot template: logged
        cubeindex += 1;
    }
    formation->OnLoad(count);
    game->IsAddEnd = true;
    AddPos.clear();
    AddObj.clear();
    Transform* root = formation->ParentObj.Get();
    for (int i = 0; i < count; ++i) {
        GameObject* stickman = MakeStickman(type, add, i);
        // Leaves the loop and not the method: IsAddEnd must still go back to false, and the
        // stickmen already made still need their seats.
        if (!stickman) break;  // the load error is logged
        game->TeammateList.push_back(stickman);
        // The newcomers take the front slots; the older stickmen move back to the last ones.
        const Ref<GameObject>& slot = formation->ObjList[size_t(i)];
        // An empty slot is stored as a null entry, so that AddPos[j] and AddObj[j] keep belonging
        // together.
        AddPos.push_back(slot ? &slot->GetTransform() : nullptr);
        AddObj.push_back(stickman->GetTransform());
        Transform& body = stickman->GetTransform();
        body.SetParent(root);
        if (root) body.SetPosition(root->Position());
    }
    game->IsAddEnd = false;
    SeatNewcomers(time);
    ReseatOlder(count);
}

GameObject* MainPanel::MakeStickman(int type, bool add, int i) {
    if (add)
        return type == 1 ? MakeElite(PlayeData::GetAddEliteLvl() >= TopEliteLevel ? TopGear : -1, true)
                         : MakeOrdinary();
    // Even turns prefer ordinary stickmen and odd turns elites, until one kind runs out. With five
    // ordinary ones and two elites the order is ordinary, elite, ordinary, elite, then three
    // ordinary.
    bool ordinary = i % 2 == 0 ? LoadordinaryNum > 0 : LoadEliteNum <= 0;
    if (ordinary) {
        LoadordinaryNum -= 1;
        return MakeOrdinary();
    }
    // The last elite made counts as the newest: it gets the gear worked out by CountElites, while
    // those before it get TopGear.
    bool newest = LoadEliteNum == 1;
    LoadEliteNum -= 1;
    return MakeElite(newest ? EquipmentLevl : TopGear, newest);
}

GameObject* MainPanel::MakeOrdinary() {
    return Instantiate(SkinLook::TemplatePath(PlayeData::GetChoiceRoleLock()));
}

// `gear` -1 keeps the template's own gear.
GameObject* MainPanel::MakeElite(int gear, bool newest) {
    GameObject* elite = Instantiate(ElitePath);
    if (!elite) return nullptr;
    if (gear >= 0) Gear(*elite, gear, false);
    if (newest) EliteObj = elite;
    return elite;
}

void MainPanel::SeatNewcomers(float time) {
    for (size_t j = 0; j < AddObj.size(); ++j) {
        Transform* body = AddObj[j].Get();
        Transform* slot = AddPos[j].Get();
        if (!body || !slot) continue;
        if (auto* unit = body->GetComponent<PlayerManger>()) unit->Follow = slot;
        body->SetParent(slot);
        if (time > 0)
            Tween::LocalMove(*body, Vec3::Zero(), time);
        else
            body->SetLocalPosition(Vec3::Zero());
        body->SetLocalEulerAngles(Vec3::Zero());
    }
}

void MainPanel::ReseatOlder(int count) {
    GameManger* game = GameManger::Instance();
    GeneratePos* formation = GeneratePos::Instance();
    // Newcomers were appended to TeammateList, so the older stickmen are its first entries. When
    // two join five, older is 7 - 2 = 5: entry 0 takes the last slot and entry 4 the fifth from
    // the end, which with seven slots leaves the first two to the newcomers.
    int older = int(game->TeammateList.size()) - count;
    auto slot = formation->ObjList.rbegin();
    for (int j = 0; j < older && slot != formation->ObjList.rend(); ++j, ++slot) {
        GameObject* stickman = game->TeammateList[size_t(j)].Get();
        if (!stickman || !*slot) continue;
        Transform& body = stickman->GetTransform();
        Transform& place = (*slot)->GetTransform();
        if (auto* unit = stickman->GetComponent<PlayerManger>()) unit->Follow = place;
        body.SetParent(&place);
        body.SetLocalPosition(Vec3::Zero());
        body.SetLocalEulerAngles(Vec3::Zero());
    }
}

void MainPanel::Describe(FieldVisitor& v) {
    v("GoldText", GoldText);
    v("AddRoleBut", AddRoleBut);
    v("AddGoldBut", AddGoldBut);
    v("AddRoleLvl", AddRoleLvl);
    v("AddGoldLvl", AddGoldLvl);
    v("RoleGold", RoleGold);
    v("AddGold", AddGold);
    v("EliteLvlConsume", EliteLvlConsume);
    v("RoleGoldAds", RoleGoldAds);
    v("GoldAds", GoldAds);
    v("AddPos", AddPos);
    v("AddObj", AddObj);
    v("LoadEliteNum", LoadEliteNum);
    v("LoadordinaryNum", LoadordinaryNum);
    v("IsLoad", IsLoad);
    v("EquipmentLevl", EquipmentLevl);
    v("EliteObj", EliteObj);
    v("EliteLvel", EliteLvel);
    v("En_SkinBut", En_SkinBut);
    v("Cn_SkinBut", Cn_SkinBut);
    v("SignInBut", SignInBut);
    v("TurntableBut", TurntableBut);
    v("StartGameBut", StartGameBut);
    v("AdsRoleAddBut", AdsRoleAddBut);
    v("cubeindex", cubeindex);
    v("AddEliteBut", AddEliteBut);
    v("AddEliteLvl", AddEliteLvl);
    v("EliteGold", EliteGold);
    v("EliteGoldAds", EliteGoldAds);
    v("LevelText", LevelText);
}

void MainPanel::DescribeMethods(MethodTable& table) {
    // The upgrade callbacks are left out of the table: they are reached by member pointer, through
    // Buy or after UpgradeEliteLvl has taken the gold, and not by name.
    table.Add("OnStartGame", &MainPanel::OnStartGame);
    table.Add("OnAdsRoleAdd", &MainPanel::OnAdsRoleAdd);
    table.Add("OnUpgradeRoleLvl", &MainPanel::OnUpgradeRoleLvl);
    table.Add("OnUpgradeGoldLvl", &MainPanel::OnUpgradeGoldLvl);
    table.Add("OnUpgradeEliteLvl", &MainPanel::OnUpgradeEliteLvl);
    table.Add("UpgradeEliteLvl", &MainPanel::UpgradeEliteLvl);
    table.Add("OnOpenSetPanel", &MainPanel::OnOpenSetPanel);
    table.Add("OnOpenSkinPanel", &MainPanel::OnOpenSkinPanel);
    table.Add("OnSignIn", &MainPanel::OnSignIn);
    table.Add("OnTurntable", &MainPanel::OnTurntable);
}
