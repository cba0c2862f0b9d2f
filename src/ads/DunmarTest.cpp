/*
 * Turns debug button presses into calls on DunmarAdsManager. The method table leads the two banner
 * names to text versions, which parse a number and pass it to the int versions; the other buttons
 * go straight through.
 */
#include "ads/DunmarTest.h"

#include <charconv>

#include "ads/DunmarAdsManager.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/log/Log.h"

REGISTER_COMPONENT(DunmarTest);

namespace {
// A button wired without a number (or with text that is none) asks for banner 0.
int BannerNumber(const std::string& text) {
    // The 0 stands when from_chars fails, since it then leaves num untouched. Parsing stops at the
    // first character that does not fit: "12px" gives 12, while " 2" and "+2" give 0.
    int num = 0;
    std::from_chars(text.data(), text.data() + text.size(), num);
    return num;
}
}  // namespace

void DunmarTest::BtnEvent_ShowBanner(int num) {
    DunmarAdsManager::ShowBanner(num);
}

void DunmarTest::BtnEvent_CloseBanner(int num) {
    DunmarAdsManager::CloseBanner(num);
}

void DunmarTest::BtnEvent_ShowChaPing() {
    DunmarAdsManager::ShowChaPing();
}

void DunmarTest::BtnEvent_ShowVideo() {
    DunmarAdsManager::ShowVideo([] { Log::Info(RewardText); }, nullptr);
}

void DunmarTest::ShowBannerText(const std::string& num) {
    BtnEvent_ShowBanner(BannerNumber(num));
}

void DunmarTest::CloseBannerText(const std::string& num) {
    BtnEvent_CloseBanner(BannerNumber(num));
}

void DunmarTest::DescribeMethods(MethodTable& table) {
    table.Add("BtnEvent_ShowBanner", &DunmarTest::ShowBannerText);
    table.Add("BtnEvent_CloseBanner", &DunmarTest::CloseBannerText);
    table.Add("BtnEvent_ShowChaPing", &DunmarTest::BtnEvent_ShowChaPing);
    table.Add("BtnEvent_ShowVideo", &DunmarTest::BtnEvent_ShowVideo);
}
