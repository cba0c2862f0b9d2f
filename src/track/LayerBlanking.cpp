/*
 * Registers the marker under its name so level data can use it.
 */
#include "track/LayerBlanking.h"

#include "platform/core/ComponentRegistry.h"

REGISTER_COMPONENT(LayerBlanking);
