#pragma once
#include "platform/core/Behaviour.h"

// Marks the main camera's rig in the scene: the camera's showcase views are places in
// the rig, so the rig's own place frames them. It has no behaviour of its own.
class CameraManger : public Behaviour {};
