#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

// Three saws circling the blade's post, each at its own speed (300, 250 and 200 degrees a
// second, about the post's down axis). Each stops once round its full circle; when the
// slowest is back, all three set off again 1 s later, so the faster two wait for it.
// The saws kill by their "obstacle" trigger colliders.
//
//   "components": [{"type": "Blade", "Cylinder1": {"ref": "Cylinder1"},
//                   "Cylinder2": {"ref": "Cylinder2"}, "Cylinder3": {"ref": "Cylinder3"}}]
class Blade : public Behaviour {
public:
    static constexpr float RestSeconds = 1;

    Ref<GameObject> Cylinder1;
    Ref<GameObject> Cylinder2;
    Ref<GameObject> Cylinder3;

    void InvokeTurnAround();

    void Describe(FieldVisitor& v) override;
    void DescribeMethods(MethodTable& table) override;
    void FixedUpdate() override;

private:
    // Turns one part on by its step; true when this step closed its circle.
    bool Turn(const Ref<GameObject>& part, float speed, bool& turning, float& turned);

    float Speed = 300;
    float Speed_1 = 250;
    float Speed_2 = 200;
    bool turnAround = true;
    bool turnAround_1 = true;
    bool turnAround_2 = true;
    float degree = 0;
    float degree_1 = 0;
    float degree_2 = 0;
};
