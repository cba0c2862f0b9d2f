#pragma once
// A running engine with a scripted host that answers the bridge, the app settings the ads
// read (data folder, plan host) and the device pinned online; all undone afterwards.
#include <algorithm>
#include <string>
#include <vector>

#include "ads/Ads.h"
#include "game/GameFixture.h"
#include "platform/app/AppSettings.h"
#include "platform/app/Device.h"
#include "platform/host/Host.h"
#include "platform/log/Log.h"
#include "platform/time/Time.h"

class AdsFixture : public GameFixture {
protected:
    AdsFixture() {
        settings.dataDir = dataDir;
        AppSettings::SetCurrent(&settings);
        Host::SetCurrent(&host);
    }
    ~AdsFixture() override {
        Host::SetCurrent(nullptr);
        AppSettings::SetCurrent(nullptr);
        Device::Reset();
        DunmarAdsManager::ChannelName = "debug";
    }

    // The calls of `method` the host got, in order, as their argument lists.
    std::vector<std::vector<std::string>> CallsOf(const std::string& method) const {
        std::vector<std::vector<std::string>> found;
        for (const HostCall& call : host.Calls())
            if (call.method == method) found.push_back(call.args);
        return found;
    }
    std::vector<std::string> Methods() const {
        std::vector<std::string> methods;
        for (const HostCall& call : host.Calls()) methods.push_back(call.method);
        return methods;
    }

    AppSettings settings;
    ScriptedHost host{HostMode::Success};
};

inline int Occurrences(const std::string& text, const std::string& part) {
    int count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
        ++count;
    return count;
}
