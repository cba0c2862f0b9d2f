#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "platform/host/HostActivity.h"

// What the desktop host shows over the game while a call plays out; the window front end
// draws it, a headless run only reads it.
struct HostOverlay {
    std::string method;  // the call being played, e.g. the rewarded video's
    float secondsLeft = 0;
};

// The host of the desktop program: an answered call plays a simulated video for a couple
// of seconds of unscaled time (it goes on while the game is paused), then answers with
// its success callback, unless the player closes it early. Every call is logged and
// recorded; statistics go to their file as with any host.
class DesktopHost : public HostActivity {
public:
    static constexpr float DefaultVideoSeconds = 2.5f;

    explicit DesktopHost(float videoSeconds = DefaultVideoSeconds) : _videoSeconds(videoSeconds) {}

    void Call(const std::string& method, const std::vector<std::string>& args) override;

    // The video showing now, if any. A new answered call replaces the one showing.
    std::optional<HostOverlay> PendingOverlay() const;
    // The player closed the video: answered in the next frame, with the success callback when
    // it counts as watched, else with the failure one.
    void CloseOverlay(bool rewarded);
    float VideoSeconds() const { return _videoSeconds; }
    // With an overlay on screen the player closes the video: the end of the countdown
    // answers nothing, the overlay stays (0 seconds left) until CloseOverlay answers.
    void SetWaitForClose(bool wait) { _waitForClose = wait; }

private:
    struct Showing {
        std::string method;
        uint64_t letter = 0;  // the success answer waiting in the mailbox; 0 while waiting for a close
        double endsAt = 0;    // unscaled time
    };
    void Withdraw();

    float _videoSeconds;
    bool _waitForClose = false;
    std::string _line;  // the logged line of a call, its buffer kept between calls
    std::optional<Showing> _showing;
};
