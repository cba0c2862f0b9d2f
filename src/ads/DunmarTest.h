#pragma once
#include <string>

#include "platform/core/Behaviour.h"

// A debug panel whose buttons call the host bridge directly. Called by name, the banner
// methods read the banner number from the message text ("2"); a scene button sends no
// text, which asks for banner 0.
class DunmarTest : public Behaviour {
public:
    static constexpr const char* RewardText = "获取视频奖励";

    void BtnEvent_ShowBanner(int num);
    void BtnEvent_CloseBanner(int num);
    void BtnEvent_ShowChaPing();
    void BtnEvent_ShowVideo();

    void DescribeMethods(MethodTable& table) override;

private:
    void ShowBannerText(const std::string& num);
    void CloseBannerText(const std::string& num);
};
