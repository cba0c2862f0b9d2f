/*
 * Wraps a video's success action so that a payout is followed by a statistics event, and forwards
 * statistics and the privacy request to the host through HostProtocol::Send.
 */
#include "ads/Ostrel.h"

#include "ads/DunmarAdsManager.h"
#include "ads/HostProtocol.h"
#include "platform/log/Log.h"

void Ostrel::show_video(Action success, const std::string& type, Action fail) {
    Action reported = [success = std::move(success), type] {
        if (success) success();
        data_statistics("视频", type, 1);
    };
    DunmarAdsManager::ShowVideo(std::move(reported), std::move(fail));
}

void Ostrel::data_statistics(const std::string& event_id, const std::string& event_type, int count) {
    Log::Info(Log::Str("report:", event_id, ":", event_type));
    // Arguments travel as strings, so a count of 1 is sent as "1".
    HostProtocol::Send("data_statistics", {event_id, event_type, std::to_string(count)});
}

void Ostrel::show_privacy_agreement() {
    Log::Info("show privacy agreement");
    HostProtocol::Send(HostProtocol::PrivacyMethod, {});
}
