#include "crowd/SkinLook.h"

#include "platform/core/ComponentRegistry.h"

REGISTER_COMPONENT(SkinLook);

void SkinLook::Describe(FieldVisitor& v) {
    v("feature", feature);
}
