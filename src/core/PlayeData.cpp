#include "core/PlayeData.h"

#include "core/AudioManager.h"
#include "core/GameDataManager.h"
#include "platform/core/ComponentRegistry.h"

REGISTER_COMPONENT(PlayeData);

namespace {
const std::string LevelKey = "Velkarn_Level";
const std::string GoldKey = "Velkarn_Gold";
const std::string AddRoleLvlKey = "Velkarn_AddRoleLvl";
const std::string AddGoldLvlKey = "Velkarn_AddGoldLvl";
const std::string AddEliteLvlKey = "Velkarn_AddEliteLvl";
const std::string EliteLvelKey = "Velkarn_EliteLvel";
const std::string AttackSpeedNumKey = "Velkarn_AttackSpeedNum";
const std::string AttackNumKey = "Velkarn_AttackNum";
const std::string RoleSkinKey = "Velkarn_RoleSkin";
const std::string RoleLockFragmentKey = "Velkarn_RoleLockFragment";
const std::string ChoiceRoleLockKey = "Velkarn_ChoiceRoleLock";
const std::string ArmsLockKey = "Velkarn_ArmsLock";
const std::string ArmsAdsLockKey = "Velkarn_ArmsAdsLock";
const std::string ChoiceArmsLockKey = "Velkarn_ChoiceArmsLock";
const std::string UnlockingArmsKey = "Velkarn_UnlockingArms";
const std::string LockArmsSkinIdKey = "Velkarn_LockArmsSkinId";
const std::string RecommendRoleSkinIDKey = "RecommendRoleSkinID";  // older than the prefix
const std::string SonndKey = "Velkarn_Sonnd";
const std::string ShockKey = "Velkarn_Shock";
const std::string AdsCountDownKey = "Velkarn_AdsCountDown";
const std::string ShareKey = "Velkarn_Share";
const std::string SteeredKey = "Velkarn_Steered";
}  // namespace

int PlayeData::GetLevel() {
    return GameDataManager::GetInt(LevelKey);
}
void PlayeData::SetLevel(int value) {
    GameDataManager::SetInt(LevelKey, value);
}

int PlayeData::GetGold() {
    return GameDataManager::GetInt(GoldKey);
}
void PlayeData::SetGold(int value, int Type) {
    GameDataManager::SetInt(GoldKey, value);
    if (Type != 0) return;
    // Gold can be credited before the audio singleton exists (or after it went): the
    // balance matters, the chime does not.
    if (AudioManager* audio = AudioManager::Instance()) audio->GetGoldAudioClick();
}

int PlayeData::GetAddRoleLvl() {
    return GameDataManager::GetInt(AddRoleLvlKey);
}
void PlayeData::SetAddRoleLvl(int value) {
    GameDataManager::SetInt(AddRoleLvlKey, value);
}

int PlayeData::GetAddGoldLvl() {
    return GameDataManager::GetInt(AddGoldLvlKey);
}
void PlayeData::SetAddGoldLvl(int value) {
    GameDataManager::SetInt(AddGoldLvlKey, value);
}

int PlayeData::GetAddEliteLvl() {
    return GameDataManager::GetInt(AddEliteLvlKey);
}
void PlayeData::SetAddEliteLvl(int value) {
    GameDataManager::SetInt(AddEliteLvlKey, value);
}

int PlayeData::GetEliteLvel() {
    return GameDataManager::GetInt(EliteLvelKey);
}
void PlayeData::SetEliteLvel(int value) {
    GameDataManager::SetInt(EliteLvelKey, value);
}

int PlayeData::GetAttackSpeedNum() {
    return GameDataManager::GetInt(AttackSpeedNumKey);
}
void PlayeData::SetAttackSpeedNum(int value) {
    GameDataManager::SetInt(AttackSpeedNumKey, value);
}

int PlayeData::GetAttackNum() {
    return GameDataManager::GetInt(AttackNumKey);
}
void PlayeData::SetAttackNum(int value) {
    GameDataManager::SetInt(AttackNumKey, value);
}

std::vector<int> PlayeData::GetRoleLock() {
    return GameDataManager::GetIntArray(RoleSkinKey);
}
void PlayeData::SetRoleLock(const std::vector<int>& value) {
    GameDataManager::SetIntArray(RoleSkinKey, value);
}

std::vector<int> PlayeData::GetRoleLockFragment() {
    return GameDataManager::GetIntArray(RoleLockFragmentKey);
}
void PlayeData::SetRoleLockFragment(const std::vector<int>& value) {
    GameDataManager::SetIntArray(RoleLockFragmentKey, value);
}

int PlayeData::GetChoiceRoleLock() {
    return GameDataManager::GetInt(ChoiceRoleLockKey);
}
void PlayeData::SetChoiceRoleLock(int value) {
    GameDataManager::SetInt(ChoiceRoleLockKey, value);
}

std::vector<int> PlayeData::GetArmsLock() {
    return GameDataManager::GetIntArray(ArmsLockKey);
}
void PlayeData::SetArmsLock(const std::vector<int>& value) {
    GameDataManager::SetIntArray(ArmsLockKey, value);
}

std::vector<int> PlayeData::GetArmsAdsLock() {
    return GameDataManager::GetIntArray(ArmsAdsLockKey);
}
void PlayeData::SetArmsAdsLock(const std::vector<int>& value) {
    GameDataManager::SetIntArray(ArmsAdsLockKey, value);
}

int PlayeData::GetChoicePullLabelLock() {
    return GameDataManager::GetInt(ChoiceArmsLockKey);
}
void PlayeData::SetChoicePullLabelLock(int value) {
    GameDataManager::SetInt(ChoiceArmsLockKey, value);
}

float PlayeData::GetUnlockingArms() {
    return GameDataManager::GetFloat(UnlockingArmsKey);
}
void PlayeData::SetUnlockingArms(float value) {
    GameDataManager::SetFloat(UnlockingArmsKey, value);
}

int PlayeData::GetLockSkinId() {
    return GameDataManager::GetInt(LockArmsSkinIdKey);
}
void PlayeData::SetLockSkinId(int value) {
    GameDataManager::SetInt(LockArmsSkinIdKey, value);
}

int PlayeData::GetRecommendRoleSkinID() {
    return GameDataManager::GetInt(RecommendRoleSkinIDKey);
}
void PlayeData::SetRecommendRoleSkinID(int value) {
    GameDataManager::SetInt(RecommendRoleSkinIDKey, value);
}

int PlayeData::GetSonnd() {
    return GameDataManager::GetInt(SonndKey);
}
void PlayeData::SetSonnd(int value) {
    GameDataManager::SetInt(SonndKey, value);
}

int PlayeData::GetShock() {
    return GameDataManager::GetInt(ShockKey);
}
void PlayeData::SetShock(int value) {
    GameDataManager::SetInt(ShockKey, value);
}

std::string PlayeData::GetAdsCountDown() {
    return GameDataManager::GetString(AdsCountDownKey);
}
void PlayeData::SetAdsCountDown(const std::string& value) {
    GameDataManager::SetString(AdsCountDownKey, value);
}

int PlayeData::GetShare() {
    return GameDataManager::GetInt(ShareKey);
}
void PlayeData::SetShare(int value) {
    GameDataManager::SetInt(ShareKey, value);
}

int PlayeData::GetSteered() {
    return GameDataManager::GetInt(SteeredKey);
}
void PlayeData::SetSteered(int value) {
    GameDataManager::SetInt(SteeredKey, value);
}
