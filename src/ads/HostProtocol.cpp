/*
 * Teaches the current host the game's names and forwards calls to it, checking before each call in
 * case the host was swapped.
 */
#include "ads/HostProtocol.h"

#include "platform/app/AppSettings.h"
#include "platform/host/Host.h"

void HostProtocol::ConfigureCurrentHost() {
    HostActivity* host = Host::Current();
    // The answer object's name doubles as the mark of a configured host, so setup is not repeated.
    if (!host || host->AnswerObject() == AnswerObject) return;
    host->SetAnswerObject(AnswerObject);
    host->SetAnswer(VideoMethod, VideoSuccess, VideoFailure);
    const AppSettings* settings = AppSettings::Current();
    std::string file = settings && !settings->dataDir.empty() ? settings->dataDir + "/" + StatisticsFile : "";
    host->SetStatistics(StatisticsMethod, file);
}

void HostProtocol::Send(const std::string& method, const std::vector<std::string>& args) {
    ConfigureCurrentHost();
    Host::Call(method, args);
}
