/*
 * Registers the turn marker component, which holds level data and no behaviour.
 */
#include "crowd/LevelTurnDetection.h"

#include "platform/core/ComponentRegistry.h"

REGISTER_COMPONENT(LevelTurnDetection);
