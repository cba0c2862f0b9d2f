#pragma once
#include <string>
#include <vector>

#include "platform/core/Core.h"
#include "platform/time/Time.h"

// The scene object a host answers, as a game's bridge would be: notes every callback with
// its frame and whether that frame's Update had run yet.
class HostBridge : public Behaviour {
public:
    struct Heard {
        std::string method;
        std::string text;
        long long frame;
        bool afterUpdate;
    };
    std::vector<Heard> heard;
    long long lastUpdate = -1;

    void Update() override { lastUpdate = Time::FrameCount(); }
    void DescribeMethods(MethodTable& table) override {
        table.Add("VideoWatched", &HostBridge::VideoWatched);
        table.Add("VideoSkipped", &HostBridge::VideoSkipped);
        table.Add("ChannelIs", &HostBridge::ChannelIs);
    }
    void VideoWatched(const std::string& text) { Note("VideoWatched", text); }
    void VideoSkipped(const std::string& text) { Note("VideoSkipped", text); }
    void ChannelIs(const std::string& text) { Note("ChannelIs", text); }

    std::vector<long long> FramesOf(const std::string& method) const {
        std::vector<long long> frames;
        for (const Heard& h : heard)
            if (h.method == method) frames.push_back(h.frame);
        return frames;
    }

private:
    void Note(const std::string& method, const std::string& text) {
        long long frame = Time::FrameCount();
        heard.push_back({method, text, frame, lastUpdate == frame});
    }
};

// The protocol the host tests configure, in the shape a game gives it.
template <typename H>
void ConfigureForTests(H& host) {
    host.SetAnswerObject("HostBridge");
    host.SetAnswer("PlayVideo", "VideoWatched", "VideoSkipped");
}
