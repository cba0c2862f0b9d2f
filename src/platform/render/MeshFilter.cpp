/*
 * Registers MeshFilter as a component; its behaviour is all in the header.
 */
#include "platform/render/MeshFilter.h"

#include "platform/core/ComponentRegistry.h"

REGISTER_COMPONENT(MeshFilter);
