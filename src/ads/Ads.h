#pragma once
// Ads, the host bridge and the remote plan, at a glance.
//
//   Ostrel::show_video([] { Credit(); }, "看视频加5人", nullptr);   // video, then its statistic
//   Ostrel::data_statistics("关卡3", "进入", 1);
//   DunmarAdsManager::ShowVideo(onSuccess, onFail);    // one global pair of slots
//   DunmarAdsManager::Instance()->CreateVibrator(30);
//   PlanManager::Instance()->GetMoreAd(PlanManager::MORE_GameEnd, false, nullptr, nullptr);
//
// DunmarAdsManager  calls the host by method name ("ShowVideo", "ShowChaPing", "ShowBanner",
//                   "VisableBanner", "OppoMoreGame", "OutGame", "createVibrator"); the host
//                   answers the object "DunmarAdsManager" (VideoRewardCallBack,
//                   VideoRewardFail, SendChannelInfo). Each answer runs its slot once.
// HostProtocol      teaches the current host those names and the statistics call
//                   ("data_statistics" -> <data folder>/statistics.jsonl).
// Ostrel            the screens' facade: show_video, data_statistics, show_privacy_agreement.
// AppNetwork        offline notice: time scale 0 while it shows (checks at 30 s, then 20 s).
// DunmarTest        debug buttons straight into the bridge.
// PlanManager       caps per feature (MoreAD, fetched once from --plan-host), grants counted
//                   in the store under "MOREAD" + number; interstitials, coin fly-in, tips,
//                   screenshot, the button-sound hook, ad-button display by AdType.
// PlanBody          how a plan text is read; ADUtil::ADUtilBeta the on/off flag.
// AdsStateDump      "plan" and "host" sections of the state dump.
#include "ads/ADUtilBeta.h"
#include "ads/AdsStateDump.h"
#include "ads/AppNetwork.h"
#include "ads/DunmarAdsManager.h"
#include "ads/DunmarTest.h"
#include "ads/HostProtocol.h"
#include "ads/Ostrel.h"
#include "ads/PlanBody.h"
#include "ads/PlanManager.h"
