#pragma once
#include <functional>
#include <string>

// The screens' road to the host: a rewarded video that reports its placement once it
// has paid out, statistics events and the privacy page. Holds no state of its own; each
// video request carries its action and label inside the action it hands to the bridge.
class Ostrel {
public:
    using Action = std::function<void()>;

    // `success` runs first, then the statistic ("视频", type, 1); a failure sends nothing.
    static void show_video(Action success, const std::string& type, Action fail);
    static void data_statistics(const std::string& event_id, const std::string& event_type, int count);
    static void show_privacy_agreement();
};
