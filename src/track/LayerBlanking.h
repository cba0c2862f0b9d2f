#pragma once
#include "platform/core/Behaviour.h"

// Marks an object that only stands on its layer, such as the layer-11 stops at a
// footbridge; it has no fields and does nothing.
class LayerBlanking : public Behaviour {};
