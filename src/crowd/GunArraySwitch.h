#pragma once
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/time/Routine.h"

// A floor switch of the track: the first layer-8 collider to step on it sinks the button
// and makes every launch point fire a pooled "GunArrayBullet" every 0.2 s for OnEndTime
// seconds (plus the volley of the first wake-up after that). It works once.
class GunArraySwitch : public Behaviour {
public:
    static constexpr const char* BulletPath = "Velkarn/BulletS/GunArrayBullet";
    static constexpr float VolleySeconds = 0.2f;
    static constexpr int TriggerLayer = 8;

    Ref<Transform> SwitchBut;
    float OnEndTime = 0;
    std::vector<Ref<Transform>> LaunchPoint;
    int Type = 0;  // 1: the button sinks to local y -0.08, else to -0.215

    void CloseTrap();

    void Describe(FieldVisitor& v) override;
    void DescribeMethods(MethodTable& table) override;
    void OnTriggerEnter(Collider& other) override;

private:
    Routine Volleys();
    void Volley();

    bool IsOpen = false;
    bool End = false;
};
