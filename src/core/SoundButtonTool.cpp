/*
 * Registers the marker under its class name; it has no other code.
 */
#include "core/SoundButtonTool.h"

#include "platform/core/ComponentRegistry.h"

REGISTER_COMPONENT(SoundButtonTool);
