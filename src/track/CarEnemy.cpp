/*
 * Registers CarEnemy as a component; the class adds no behaviour.
 */
#include "track/CarEnemy.h"

#include "platform/core/ComponentRegistry.h"

REGISTER_COMPONENT(CarEnemy);
