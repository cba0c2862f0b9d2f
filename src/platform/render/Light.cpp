/*
 * Keeps the light listed with the RenderSystem while it is enabled.
 */
#include "platform/render/Light.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/render/RenderSystem.h"

REGISTER_COMPONENT(Light);

void Light::Describe(FieldVisitor& v) {
    v("color", color);
    v("intensity", intensity);
}

void Light::OnEnable() {
    RenderSystem::Current().AddLight(*this);
}

void Light::OnDisable() {
    // Find may give null; then there is no list to leave.
    if (RenderSystem* system = RenderSystem::Find()) system->RemoveLight(*this);
}
