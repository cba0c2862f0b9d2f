/*
 * Registers the component, whose only described field is its `simulated` switch.
 */
#include "platform/ui/Rigidbody2D.h"

#include "platform/core/ComponentRegistry.h"

REGISTER_COMPONENT(Rigidbody2D);
