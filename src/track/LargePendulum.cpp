#include "track/LargePendulum.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Transform.h"
#include "platform/time/Time.h"

REGISTER_COMPONENT(LargePendulum);

void LargePendulum::Describe(FieldVisitor& v) {
    v("Angle", Angle);
    v("Speed", Speed);
}

void LargePendulum::FixedUpdate() {
    float step = Speed * Time::DeltaTime();
    // Two tests in turn, so the step that reaches one end already starts back.
    if (!IsLeft) {
        z += step;
        if (z >= Angle) IsLeft = true;
    }
    if (IsLeft) {
        z -= step;
        if (z <= -Angle) IsLeft = false;
    }
    GetTransform().SetLocalEulerAngles({0, 0, z});
}
