/*
 * Reads and writes the player's saved values straight through the store and keeps no copy here.
 * Reads go through StoredValue with limits, while setters hand their value to GameDataManager as
 * given, so a limit acts at the next read and not at the save. The methods are static and share
 * nothing but the store: adding to a balance or a list is a read, a change and a write made by the
 * caller.
 */
#include "core/PlayeData.h"

#include <climits>
#include "core/AudioManager.h"

#include "core/GameDataManager.h"
#include "core/StoredValue.h"
#include "platform/core/ComponentRegistry.h"

REGISTER_COMPONENT(PlayeData);

namespace {
// These strings are what saved progress is found by: change one, and the value stored under the
// old string is no longer read. Some differ from their method names, as GetRoleLock reads
// Velkarn_RoleSkin.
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

// The ranges the game can live with, each value's low end its start value where it has
// one, and what a value that is no number reads as (the start value again). Levels and
// gold have no top: their arithmetic saturates instead.
constexpr int TopUpgradeLevel = 20;   // role and elite levels
constexpr int CharacterSkins = 8;     // stickbase_0 ... stickbase_7
constexpr int Weapons = 10;           // every stickman carries models 0 ... 9
constexpr int WeaponSkins = 8;        // the skin screen's weapon cells 0 ... 7
constexpr int MostFragments = 3;      // three fragments own a character skin
constexpr size_t LongestIdList = 64;  // repeats are read past before they are left out
constexpr int MostRecommendOffers = 5;
constexpr float MostUnlockProgress = 100;  // the bar completes a weapon skin at 100
constexpr size_t LongestDateText = 64;
// Each range gives the lowest value, the highest and the fallback, so a level entry that is no
// number reads as level 1.
constexpr StoredValue::IntRange LevelRange{1, INT_MAX, 1};
constexpr StoredValue::IntRange GoldRange{0, INT_MAX, 0};
constexpr StoredValue::IntRange RoleLevelRange{1, TopUpgradeLevel, 1};
// The only range whose fallback is not its low end: a stored 0 is within range and stays distinct
// from the start value 5.
constexpr StoredValue::IntRange GoldLevelRange{0, INT_MAX, 5};  // 0 pays nothing, which is harmless
constexpr StoredValue::IntRange EliteUpgradeRange{1, TopUpgradeLevel, 1};
constexpr StoredValue::IntRange EliteThresholdRange{2, TopUpgradeLevel, 2};
constexpr StoredValue::IntRange AttackLevelRange{1, INT_MAX, 1};
// Ids count from 0, so the top is the count less one: 8 skins give 0 to 7. Raising CharacterSkins
// also lengthens StartFragments and the array length GetRoleLockFragment asks for, which must stay
// in step.
constexpr StoredValue::IntRange CharacterSkinRange{0, CharacterSkins - 1, 0};
constexpr StoredValue::IntRange WeaponRange{0, Weapons - 1, 0};
constexpr StoredValue::IntRange WeaponSkinRange{0, WeaponSkins - 1, 0};
constexpr StoredValue::IntRange FragmentRange{0, MostFragments, 0};
constexpr StoredValue::IntRange CounterRange{0, INT_MAX, 0};
constexpr StoredValue::IntRange RecommendRange{0, MostRecommendOffers, 0};
// The parentheses matter: they make eight zeros, one per character skin, where braces would make
// the two-entry list 8, 0.
const std::vector<int> StartFragments(CharacterSkins, 0);
const std::vector<int> StartWeapons{0, 1, 2};
}  // namespace

int PlayeData::GetLevel() {
    return StoredValue::Int(LevelKey, LevelRange);
}
void PlayeData::SetLevel(int value) {
    GameDataManager::SetInt(LevelKey, value);
}

int PlayeData::GetGold() {
    return StoredValue::Int(GoldKey, GoldRange);
}
void PlayeData::SetGold(int value, int Type) {
    // The value is the whole new balance, not the amount gained: with 100 in store, a gain of 50
    // is SetGold(150, 0). It is written before the sound is considered, so the early return for
    // other types skips only the chime.
    GameDataManager::SetInt(GoldKey, value);
    if (Type != 0) return;
    // Gold can be credited before the audio singleton exists (or after it went): the
    // balance matters, the chime does not.
    if (AudioManager* audio = AudioManager::Instance()) audio->GetGoldAudioClick();
}

int PlayeData::GetAddRoleLvl() {
    return StoredValue::Int(AddRoleLvlKey, RoleLevelRange);
}
void PlayeData::SetAddRoleLvl(int value) {
    GameDataManager::SetInt(AddRoleLvlKey, value);
}

int PlayeData::GetAddGoldLvl() {
    return StoredValue::Int(AddGoldLvlKey, GoldLevelRange);
}
void PlayeData::SetAddGoldLvl(int value) {
    GameDataManager::SetInt(AddGoldLvlKey, value);
}

int PlayeData::GetAddEliteLvl() {
    return StoredValue::Int(AddEliteLvlKey, EliteUpgradeRange);
}
void PlayeData::SetAddEliteLvl(int value) {
    GameDataManager::SetInt(AddEliteLvlKey, value);
}

int PlayeData::GetEliteLvel() {
    return StoredValue::Int(EliteLvelKey, EliteThresholdRange);
}
void PlayeData::SetEliteLvel(int value) {
    GameDataManager::SetInt(EliteLvelKey, value);
}

int PlayeData::GetAttackSpeedNum() {
    return StoredValue::Int(AttackSpeedNumKey, AttackLevelRange);
}
void PlayeData::SetAttackSpeedNum(int value) {
    GameDataManager::SetInt(AttackSpeedNumKey, value);
}

int PlayeData::GetAttackNum() {
    return StoredValue::Int(AttackNumKey, AttackLevelRange);
}
void PlayeData::SetAttackNum(int value) {
    GameDataManager::SetInt(AttackNumKey, value);
}

std::vector<int> PlayeData::GetRoleLock() {
    // The fallback owns skin 0, which is also the fallback of GetChoiceRoleLock, so the two agree
    // at the start. The list is a copy: to add skin 3 to { 0 }, append it and pass { 0, 3 } to
    // SetRoleLock.
    return StoredValue::IdList(RoleSkinKey, LongestIdList, CharacterSkinRange, {0});
}
void PlayeData::SetRoleLock(const std::vector<int>& value) {
    GameDataManager::SetIntArray(RoleSkinKey, value);
}

std::vector<int> PlayeData::GetRoleLockFragment() {
    // The position in this array is the skin id, so order and length carry meaning, unlike in the
    // owned list. A count of 3 does not change GetRoleLock by itself, since ownership is stored
    // under another key.
    return StoredValue::IntArrayOfLength(RoleLockFragmentKey, CharacterSkins, FragmentRange, StartFragments);
}
void PlayeData::SetRoleLockFragment(const std::vector<int>& value) {
    GameDataManager::SetIntArray(RoleLockFragmentKey, value);
}

int PlayeData::GetChoiceRoleLock() {
    return StoredValue::Int(ChoiceRoleLockKey, CharacterSkinRange);
}
void PlayeData::SetChoiceRoleLock(int value) {
    GameDataManager::SetInt(ChoiceRoleLockKey, value);
}

std::vector<int> PlayeData::GetArmsLock() {
    // Owned and unlocked weapons both fall back to 0, 1 and 2 but live under separate keys, so a
    // change to one list leaves the other as it was.
    return StoredValue::IntArray(ArmsLockKey, Weapons, WeaponRange, StartWeapons);
}
void PlayeData::SetArmsLock(const std::vector<int>& value) {
    GameDataManager::SetIntArray(ArmsLockKey, value);
}

std::vector<int> PlayeData::GetArmsAdsLock() {
    return StoredValue::IntArray(ArmsAdsLockKey, Weapons, WeaponRange, StartWeapons);
}
void PlayeData::SetArmsAdsLock(const std::vector<int>& value) {
    GameDataManager::SetIntArray(ArmsAdsLockKey, value);
}

int PlayeData::GetChoicePullLabelLock() {
    return StoredValue::Int(ChoiceArmsLockKey, WeaponSkinRange);
}
void PlayeData::SetChoicePullLabelLock(int value) {
    GameDataManager::SetInt(ChoiceArmsLockKey, value);
}

float PlayeData::GetUnlockingArms() {
    return StoredValue::Float(UnlockingArmsKey, 0, MostUnlockProgress, 0);
}
void PlayeData::SetUnlockingArms(float value) {
    GameDataManager::SetFloat(UnlockingArmsKey, value);
}

int PlayeData::GetLockSkinId() {
    // 0 can stand for none because weapon 0 is among the start weapons and has no need of
    // unlocking.
    return StoredValue::Int(LockArmsSkinIdKey, WeaponSkinRange);
}
void PlayeData::SetLockSkinId(int value) {
    GameDataManager::SetInt(LockArmsSkinIdKey, value);
}

int PlayeData::GetRecommendRoleSkinID() {
    return StoredValue::Int(RecommendRoleSkinIDKey, RecommendRange);
}
void PlayeData::SetRecommendRoleSkinID(int value) {
    GameDataManager::SetInt(RecommendRoleSkinIDKey, value);
}

int PlayeData::GetSonnd() {
    // Here and in GetShock 0 means on, while in GetSteered 1 means done, so the three switches
    // cannot be tested alike.
    return StoredValue::Switch(SonndKey);
}
void PlayeData::SetSonnd(int value) {
    GameDataManager::SetInt(SonndKey, value);
}

int PlayeData::GetShock() {
    return StoredValue::Switch(ShockKey);
}
void PlayeData::SetShock(int value) {
    GameDataManager::SetInt(ShockKey, value);
}

std::string PlayeData::GetAdsCountDown() {
    return StoredValue::Text(AdsCountDownKey, LongestDateText);
}
void PlayeData::SetAdsCountDown(const std::string& value) {
    GameDataManager::SetString(AdsCountDownKey, value);
}

int PlayeData::GetShare() {
    return StoredValue::Int(ShareKey, CounterRange);
}
void PlayeData::SetShare(int value) {
    GameDataManager::SetInt(ShareKey, value);
}

int PlayeData::GetSteered() {
    return StoredValue::Switch(SteeredKey);
}
void PlayeData::SetSteered(int value) {
    GameDataManager::SetInt(SteeredKey, value);
}
