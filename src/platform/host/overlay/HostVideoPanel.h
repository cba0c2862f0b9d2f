#pragma once
#include "platform/core/Behaviour.h"
#include "platform/host/overlay/HostOverlayTexts.h"

class Image;
class Text;
class DesktopHost;

// The simulated rewarded video: a dark screen with a play mark and a progress bar that
// counts down the desktop host's video seconds (on unscaled time), with "Skip" (the
// video's failure answer) while it runs and "Close" once it has run out (the success
// answer). Objects: HostVideo (the panel; takes every tap), HostVideoCountdown,
// HostVideoSkip, HostVideoClose.
class HostVideoPanel : public Behaviour {
public:
    static HostVideoPanel& Open(Transform& parent, const HostOverlayTexts& texts);

    // The countdown has run out and Close is offered.
    bool Finished() const { return _finished; }

    void Update() override;

private:
    void Build(const HostOverlayTexts& texts);
    void Skip();
    void Close();
    void Dismiss();
    static DesktopHost* Host();

    const HostOverlayTexts* _texts = nullptr;
    Ref<Text> _countdown;
    Ref<Image> _progress;
    Ref<GameObject> _skip;
    Ref<GameObject> _close;
    bool _finished = false;
};
