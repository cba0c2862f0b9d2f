/*
 * Registers the component under its type name; it adds no behaviour.
 */
#include "enemies/EnemyBlast.h"

#include "platform/core/ComponentRegistry.h"

REGISTER_COMPONENT(EnemyBlast);
