#pragma once
#include "ads/ChestPanel.h"
#include "platform/time/Routine.h"

// The plain chest panel: one key, paid at once without coins; the caption counts the
// keys, the buttons come up together as soon as the key is gone, and a chest pressed
// without a key shows the notice for 1.5 s. More keys come from the same two videos.
//
//   box->Show([](int amount, GameObject* chest) { ... });
class RewardBox : public ChestPanel {
public:
    static constexpr int StartKeys = 1;
    static constexpr float NoticeSeconds = 1.5f;

    void Show(RewardAction _action);
    Routine ShowDelog();

private:
    void OpenChest(int chest) override;
    void KeysAdded() override;
    void VisibleButton(bool visible) override;
    void ShowKeys();
};
