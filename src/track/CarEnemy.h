#pragma once
#include "platform/core/Behaviour.h"

// Marks what belongs to a car's group (its carrier); it has no fields and does nothing.
class CarEnemy : public Behaviour {};
