#pragma once
#include "platform/core/Behaviour.h"

// Gift gold on the track: the first touch of the crowd (layer 19 or 8) pays 10 gold with
// the pickup sound, refreshes the gold counter (UpGold), bursts "Velkarn/Prop/GiftGoldEffect1"
// where it lay and removes the pickup.
class GiftGold : public Behaviour {
public:
    static constexpr int Gold = 10;
    static constexpr int CrowdLayer = 19;
    static constexpr int HelperLayer = 8;
    static constexpr const char* EffectPath = "Velkarn/Prop/GiftGoldEffect1";

    void LoadGold();

    void OnTriggerEnter(Collider& other) override;

private:
    bool _taken = false;  // the pickup lingers to the frame's end: a crowd pays it once
};
