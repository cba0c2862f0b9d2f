#pragma once
#include "platform/core/Behaviour.h"

// Marks the blast of a bomber in its template; the blast itself is a trigger tagged
// "Blast" that the stickmen react to, so this carries no fields and does nothing.
class EnemyBlast : public Behaviour {};
