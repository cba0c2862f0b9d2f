#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/render/ParticleEffect.h"

// A hammer that slams down to one side for ever: down 90 degrees of local x in 0.3 s
// (Type 0 to +90 with the right effect, any other Type to -90 with the left), an impact
// effect where it lands, 0.2 s on the ground, 1.5 s to lift back, and again. The very
// first move only settles it upright, yet its end already shows the impact, 0.3 s in.
// The head kills by its "obstacle" trigger collider.
//
//   "components": [{"type": "Hammer", "Type": 0, "HammerObj": {"ref": "Pivot/Hammer"},
//                   "RightEffetc": {"ref": "RightEffect", "component": "ParticleEffect"}, ...}]
class Hammer : public Behaviour {
public:
    static constexpr float SlamSeconds = 0.3f;
    static constexpr float GroundSeconds = 0.2f;
    static constexpr float LiftSeconds = 1.5f;
    static constexpr float SlamDegrees = 90;

    int Type = 0;
    Ref<Transform> HammerObj;
    Ref<ParticleEffect> RightEffetc;
    Ref<ParticleEffect> LeftEffetc;
    Ref<Transform> RightEffetcPos;
    Ref<Transform> LeftEffetcPos;

    void InvokeHammer();

    void Describe(FieldVisitor& v) override;
    void DescribeMethods(MethodTable& table) override;
    void Start() override;

private:
    void Move();
    void OnMoveEnd();
    void PlayImpact();
    Vector3 SlamAngles() const;

    Vector3 HammerAng{0, 0, 0};
    float HammerTime = SlamSeconds;
};
