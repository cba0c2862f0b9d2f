#pragma once
#include "platform/core/Behaviour.h"

// A camera object's marker in the scene; it has no behaviour of its own.
class CameraManger : public Behaviour {};
