#pragma once
#include "core/IControl.h"
#include "platform/core/Behaviour.h"

// One pooled shot sound: its audio source plays on activation; it goes back to the pool
// 0.5-1.5 s later and lowers the level controller's BulletNumberAudio, which the
// stickman raised when it fired.
class BulletAudio : public Behaviour, public IControl {
public:
    void Spawn(int type) override;
    void UnSpwan() override;
    void DeleteSelf();

    void DescribeMethods(MethodTable& table) override;
};
