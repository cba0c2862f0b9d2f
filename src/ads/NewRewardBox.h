#pragma once
#include "ads/ChestPanel.h"
#include "platform/time/Routine.h"

// The chests after a win: two keys open two chests, each paying its amount once its
// coins land. With the keys gone the other chests take a video each, and back, one more
// key and three more keys (once an opening) come up 0.7 s later. The buttons swap places
// on the 4th to 6th, 10th to 12th ... opening. The Google flavour never opens it.
//
//   box->Show([](int amount, GameObject* chest) { ... }, [] { ... closed ... });
class NewRewardBox : public ChestPanel {
public:
    static constexpr int StartKeys = 2;
    static constexpr float ButtonDelay = 0.7f;

    void Show(RewardAction _action, Action _close);
    Routine ShowDelog();

private:
    void OpenChest(int chest) override;
    void KeysAdded() override;
    void Close() override;
    void VisibleButton(bool visible) override;
    Routine ShowLater(Ref<Button> button);
    void VideoChest(int chest);
    // A video whose answer belongs to this opening of a panel still showing.
    void AfterVideo(std::function<void(NewRewardBox&)> watched);
};
