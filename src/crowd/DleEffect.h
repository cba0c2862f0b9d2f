#pragma once
#include "core/IControl.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

// The pooled puff where a stickman died, with its sound on the child dleAudio (left off
// while sound is muted); back to the pool after 1 s.
class DleEffect : public Behaviour, public IControl {
public:
    static constexpr float ShowSeconds = 1;

    Ref<GameObject> dleAudio;

    void Spawn(int type) override;
    void UnSpwan() override;
    void DeleteSelf();

    void Describe(FieldVisitor& v) override;
    void DescribeMethods(MethodTable& table) override;
};
