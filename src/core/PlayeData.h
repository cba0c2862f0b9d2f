#pragma once
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"

// The player's progress, one getter and setter per stored value, each on its fixed key
// ("Velkarn_" + name, but for RecommendRoleSkinID). Every getter reads the store and every
// setter writes it at once (GameDataManager's encodings). Absent values read 0, 0.0, ""
// or the array { 0 }.
//
// Also a scene component type with no behaviour of its own, so scenes may carry it.
class PlayeData : public Behaviour {
public:
    static int GetLevel();  // the level to play next, from 1
    static void SetLevel(int value);
    static int GetGold();
    // Type 0 is a gain and plays the gold sound; 1 (spending) and 2 (the end payout, which
    // has its own sound) write silently. The balance is not checked: buyers refuse first.
    static void SetGold(int value, int Type);
    static int GetAddRoleLvl();  // ordinary stickmen the crowd starts with
    static void SetAddRoleLvl(int value);
    static int GetAddGoldLvl();  // base gold of the money board, enemies and payout
    static void SetAddGoldLvl(int value);
    static int GetAddEliteLvl();  // elite upgrade level
    static void SetAddEliteLvl(int value);
    static int GetEliteLvel();  // elite level shown on the home screen
    static void SetEliteLvel(int value);
    static int GetAttackSpeedNum();
    static void SetAttackSpeedNum(int value);
    static int GetAttackNum();
    static void SetAttackNum(int value);
    static std::vector<int> GetRoleLock();  // character skins owned
    static void SetRoleLock(const std::vector<int>& value);
    static std::vector<int> GetRoleLockFragment();  // per character skin, fragments (3 = unlocked)
    static void SetRoleLockFragment(const std::vector<int>& value);
    static int GetChoiceRoleLock();  // character skin in use
    static void SetChoiceRoleLock(int value);
    static std::vector<int> GetArmsLock();  // weapon skins owned
    static void SetArmsLock(const std::vector<int>& value);
    static std::vector<int> GetArmsAdsLock();  // weapon skins unlocked for use
    static void SetArmsAdsLock(const std::vector<int>& value);
    static int GetChoicePullLabelLock();  // weapon skin in use
    static void SetChoicePullLabelLock(int value);
    static float GetUnlockingArms();  // progress of the weapon skin being unlocked
    static void SetUnlockingArms(float value);
    static int GetLockSkinId();  // weapon skin being unlocked, 0 for none
    static void SetLockSkinId(int value);
    static int GetRecommendRoleSkinID();  // recommended-skin offers made, up to 5
    static void SetRecommendRoleSkinID(int value);
    static int GetSonnd();  // 0 sound on, else muted
    static void SetSonnd(int value);
    static int GetShock();  // 0 vibration on, else off
    static void SetShock(int value);
    static std::string GetAdsCountDown();  // first launch, as local date-time text
    static void SetAdsCountDown(const std::string& value);
    static int GetShare();  // screenshot-share offers made today
    static void SetShare(int value);
    static int GetSteered();  // 1 once the player has steered a crowd: no more drag hint
    static void SetSteered(int value);
};
