#include "track/Blade.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/time/Time.h"

REGISTER_COMPONENT(Blade);

void Blade::Describe(FieldVisitor& v) {
    v("Cylinder1", Cylinder1);
    v("Cylinder2", Cylinder2);
    v("Cylinder3", Cylinder3);
}

void Blade::DescribeMethods(MethodTable& table) {
    table.Add("InvokeTurnAround", &Blade::InvokeTurnAround);
}

void Blade::FixedUpdate() {
    Turn(Cylinder1, Speed, turnAround, degree);
    Turn(Cylinder2, Speed_1, turnAround_1, degree_1);
    // The slowest part sets the rhythm: the rest waits for it.
    if (Turn(Cylinder3, Speed_2, turnAround_2, degree_2)) Invoke("InvokeTurnAround", RestSeconds);
}

bool Blade::Turn(const Ref<GameObject>& part, float speed, bool& turning, float& turned) {
    if (!turning) return false;
    float step = speed * Time::DeltaTime();
    if (GameObject* object = part.Get())
        object->GetTransform().RotateAround(GetTransform().Position(), -GetTransform().Up(), step);
    turned += step;
    if (turned < 360) return false;
    // The next circle counts from its start again, whatever this step overshot.
    turning = false;
    turned = 0;
    return true;
}

void Blade::InvokeTurnAround() {
    turnAround = true;
    turnAround_1 = true;
    turnAround_2 = true;
}
