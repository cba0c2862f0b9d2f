#pragma once
// The game's core pieces at a glance.
//
//   PlayeData::SetGold(PlayeData::GetGold() + 10, 0);   // stored at once; type 0 chimes
//   GameDataManager::SetIntArray("Velkarn_ArmsLock", {0, 1, 2});
//   EventUtil::AddListener(EventEnum::UpGold, *this, &Hud::UpGold);   // void UpGold(EventArg)
//   EventUtil::SendMessage(EventEnum::EndWinGold, 120);
//   if (AudioManager* audio = AudioManager::Instance()) audio->PlayButAudioClick();
#include "core/AudioManager.h"
#include "core/EventEnum.h"
#include "core/EventUtil.h"
#include "core/GameDataManager.h"
#include "core/PlayeData.h"
#include "core/SoundButtonTool.h"
