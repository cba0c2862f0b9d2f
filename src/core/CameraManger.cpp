/*
 * Enters the rig marker in the component registry; nothing else runs here.
 */
#include "core/CameraManger.h"

#include "platform/core/ComponentRegistry.h"

REGISTER_COMPONENT(CameraManger);
