#include "core/GameManger.h"

#include <string>
#include <utility>

#include "ads/DunmarAdsManager.h"
#include "core/AudioManager.h"
#include "core/CameraFollow.h"
#include "core/GameStateDump.h"
#include "core/LevelManger.h"
#include "core/PlayeData.h"
#include "core/UIManger.h"
#include "crowd/PlayerManger.h"
#include "platform/app/Device.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/resources/Resources.h"

REGISTER_COMPONENT(GameManger);

namespace {

// A stored integer that was never written reads 0.
void DefaultIfZero(int (*get)(), void (*set)(int), int value) {
    if (get() == 0) set(value);
}

// An array that was never written reads { 0 }; a stored array of length 1 cannot be told
// from that, so it is taken as never written too.
void DefaultIfSingle(std::vector<int> (*get)(), void (*set)(const std::vector<int>&),
                     const std::vector<int>& value) {
    if (get().size() == 1) set(value);
}

void SetPanelActive(Ref<GameObject> UIManger::*panel, bool active) {
    UIManger* ui = UIManger::Instance();
    if (!ui) return;
    if (GameObject* object = (ui->*panel).Get()) object->SetActive(active);
}

// Destroys at the end of the frame; the list is emptied first, so a stickman's or
// enemy's own callbacks that remove it from the list find nothing to walk.
void DestroyAll(std::vector<Ref<GameObject>>& objects) {
    std::vector<Ref<GameObject>> doomed = std::exchange(objects, {});
    for (const Ref<GameObject>& object : doomed)
        if (GameObject* live = object.Get()) Destroy(*live);
}

}  // namespace

GameManger* GameManger::Instance() {
    // Checked by type: a handle kept from an engine that has since gone may name a slot of
    // the current one.
    return dynamic_cast<GameManger*>(_instance.GetObject());
}

void GameManger::Awake() {
    if (!Instance()) {
        _instance = this;
        GameStateDump::Register();
    }
    ReadLanguage();
    WriteMissingDefaults(Fragment, ArmsAdsLock);
}

void GameManger::OnDestroy() {
    if (Instance() == this) _instance = nullptr;
}

void GameManger::ReadLanguage() {
    const std::string name = Device::LanguageName();
    bool chinese = name == "ChineseSimplified" || name == "ChineseTraditional" || name == "Chinese";
    isChineseVersionID = chinese ? 1 : 0;
}

void GameManger::WriteMissingDefaults(const std::vector<int>& fragments, const std::vector<int>& armsLock) {
    DefaultIfZero(PlayeData::GetLevel, PlayeData::SetLevel, 1);
    DefaultIfZero(PlayeData::GetAddRoleLvl, PlayeData::SetAddRoleLvl, 1);
    DefaultIfZero(PlayeData::GetAddGoldLvl, PlayeData::SetAddGoldLvl, 5);
    DefaultIfZero(PlayeData::GetAddEliteLvl, PlayeData::SetAddEliteLvl, 1);
    DefaultIfZero(PlayeData::GetEliteLvel, PlayeData::SetEliteLvel, 2);
    DefaultIfSingle(PlayeData::GetRoleLockFragment, PlayeData::SetRoleLockFragment, fragments);
    DefaultIfZero(PlayeData::GetAttackSpeedNum, PlayeData::SetAttackSpeedNum, 1);
    DefaultIfZero(PlayeData::GetAttackNum, PlayeData::SetAttackNum, 1);
    DefaultIfSingle(PlayeData::GetArmsAdsLock, PlayeData::SetArmsAdsLock, armsLock);
    DefaultIfSingle(PlayeData::GetArmsLock, PlayeData::SetArmsLock, armsLock);
}

void GameManger::Start() {
    std::vector<GameObject*> tagged = GameObject::FindGameObjectsWithTag("Enemy");
    enemys.assign(tagged.begin(), tagged.end());
    AudioManager* audio = AudioManager::Instance();
    if (audio) audio->IsCloseAudio = PlayeData::GetSonnd() != 0;
    IsCloseShock = PlayeData::GetShock() != 0;
    SetPanelActive(&UIManger::MainPanel, true);
    LoadLevel();
    if (audio) audio->BgAudioClick();
}

void GameManger::Update() {
    if (!IsGamePlay) return;
    if (TeammateList.empty()) ShowFailScreen();
    FindObjectsOfType(ha);
    if (ha.empty()) return;
    list.clear();
    for (PlayerManger* unit : ha) list.push_back(unit->GetGameObject());
}

void GameManger::ShowFailScreen() {
    SetPanelActive(&UIManger::BattlePanel, false);
    SetPanelActive(&UIManger::FailPanel, true);
    IsFail = true;
}

void GameManger::SetFin() {
    ShowFailScreen();
}

void GameManger::OnShock(int tm) {
    if (IsCloseShock) return;
    if (DunmarAdsManager* bridge = DunmarAdsManager::Instance()) bridge->CreateVibrator(tm);
}

void GameManger::SetDie() {
    std::vector<GameObject*> tagged = GameObject::FindGameObjectsWithTag("Enemy");
    enemys.assign(tagged.begin(), tagged.end());
    for (GameObject* enemy : tagged) Destroy(*enemy);
}

void GameManger::Onitialization() {
    DestroyAll(TeammateList);
    DestroyAll(EnemyList);
    IsFail = false;
    IsWin = false;
    IsGamePlay = false;
    IsGame = false;
    IsAddEnd = false;
    IsPropAms = false;
    AmsType = 0;
    LevelManger::IsLoad = false;
}

int GameManger::ChooseLevelNumber() {
    int stored = PlayeData::GetLevel();
    if (stored > LastLevel) return Engine::Current().GetRandom().Range(FirstRandomLevel, LastRandomLevel + 1);
    return stored;
}

void GameManger::LoadLevel() {
    CameraFollow::dir = 0;
    Onitialization();
    Levelnum = ChooseLevelNumber();
    // At once, not at the end of the frame: the old level's controller must be gone before
    // the new one registers as the level singleton.
    if (GameObject* old = LeveObj.Get()) DestroyImmediate(*old);
    LeveObj = nullptr;
    Levelgo.Reset();
    std::string error;  // a missing template is logged once by Resources, naming its file
    if (Levelgo.Assign(LevelPath + std::to_string(Levelnum), error))
        LeveObj = Instantiate(*Levelgo.Get(), Vector3(0, 0, 0), Quat::Identity());
    if (LevelManger* level = LevelManger::Instance()) {
        level->PlayerIsEnd = false;
        level->Wavenumber = 0;
        // The reset above would leave a level that starts east, west or south followed as
        // if it ran north: the camera takes the heading the leader starts on.
        if (level->PlayerPos) CameraFollow::FaceLevelStart(*level->PlayerPos);
    }
    SetPanelActive(&UIManger::LoadPanel, true);
}

void GameManger::Describe(FieldVisitor& v) {
    v("TeammateList", TeammateList);
    v("EnemyList", EnemyList);
    v("IsAddEnd", IsAddEnd);
    v("IsCloseShock", IsCloseShock);
    v("IsGamePlay", IsGamePlay);
    v("BulletType", BulletType);
    v("IsFail", IsFail);
    v("IsWin", IsWin);
    v("LeveObj", LeveObj);
    v("CloseSkinPanel", CloseSkinPanel);
    v("PropAms", PropAms);
    v("IsPropAms", IsPropAms);
    v("AmsType", AmsType);
    v("WinEffect", WinEffect);
    v("Fragment", Fragment);
    v("AttackNum", AttackNum);
    v("BulletPar", BulletPar);
    v("ObjTeammateList", ObjTeammateList);
    v("enemys", enemys);
    v("list", list);
    v("IsGame", IsGame);
}
